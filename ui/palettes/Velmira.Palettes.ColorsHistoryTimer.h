#pragma once
// Adds the colour a drag ended at to the colour history: started by every edit of the active
// colour, it checks every 250 ms whether a mouse button is still down and fires once none has
// been down for a whole interval, so a drag through many colours leaves one history colour,
// 250 ms or more after the button came up. The clock and the button state can be replaced.

#include <QObject>
#include <QTimer>

#include <chrono>
#include <functional>

class TColorsHistoryTimer : public QObject {
  Q_OBJECT

public:
  using TClock = std::function<std::chrono::steady_clock::time_point()>;
  using TMouseButtons = std::function<Qt::MouseButtons()>;
  static constexpr std::chrono::milliseconds Interval{250};

  explicit TColorsHistoryTimer(std::function<void()> onElapsed, QObject* parent = nullptr);

  void SetClock(TClock clock) { FClock = std::move(clock); }
  void SetMouseButtons(TMouseButtons buttons) { FMouseButtons = std::move(buttons); }

  // Starts the checks, or counts the wait anew from now when they run.
  void Start();
  void Stop();
  bool IsActive() const { return FActive; }
  // One check; the running timer calls it every interval.
  void Tick();

private:
  bool ButtonDown() const;

  std::function<void()> FOnElapsed;
  TClock FClock;
  TMouseButtons FMouseButtons;
  QTimer FTimer;
  bool FActive = false;
  // Since when no button has been seen down; only while FUpSeen.
  bool FUpSeen = false;
  std::chrono::steady_clock::time_point FUpSince;
};
