#pragma once
// Frees the frames of removed palettes a few seconds after their removal rather than at once,
// so that nothing still running for a palette (a menu, a drag) finds its frame gone.

#include "ui/controls/OVT.FMX.DockFrame.h"

#include <QTimer>

#include <memory>
#include <mutex>
#include <vector>

class TPalettesReleaseTimer : public QTimer {
  Q_OBJECT

public:
  static constexpr int ReleaseDelay = 3000;

  explicit TPalettesReleaseTimer(QObject* parent = nullptr);
  // Frees every frame still waiting.
  ~TPalettesReleaseTimer() override;

  // Takes the frame over and frees it ReleaseDelay ms after the last call, with every frame
  // handed over before.
  void ReleaseFrame(std::unique_ptr<TOVTDockFrame> frame);
  // Frees every waiting frame now.
  void ForceRelease();
  int WaitingCount() const;

private:
  mutable std::mutex FLock;
  std::vector<std::unique_ptr<TOVTDockFrame>> FFrames;

  // The timer's event: when the list is busy elsewhere it tries again a period later.
  void ReleaseWaiting();
};
