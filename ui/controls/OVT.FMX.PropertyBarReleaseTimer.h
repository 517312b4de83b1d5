#pragma once
// Frees objects about two seconds after the last of them was handed over, so that a floating
// property-bar window whose mouse handler released it returns from that handler first. Every
// hand-over restarts the wait.

#include <QObject>
#include <QTimer>

#include <memory>
#include <mutex>
#include <vector>

class TOVTPropertyBarReleaseTimer : public QTimer {
  Q_OBJECT

public:
  static constexpr int Delay = 2000; // ms

  explicit TOVTPropertyBarReleaseTimer(QObject* parent = nullptr);
  ~TOVTPropertyBarReleaseTimer() override;

  void ReleaseObject(std::unique_ptr<QObject> object);
  // The timer's work: frees every waiting object in order. Skips a round (the timer stays on)
  // when the list is busy.
  void ReleaseObjects();
  size_t PendingCount();

private:
  std::vector<std::unique_ptr<QObject>> FObjects;
  std::mutex FLock;
};
