/*
 * Polls the mouse buttons and calls back once after they have stayed up for a full interval. Start
 * arms it, Tick moves the wait along, and Stop ends it.
 */
#include "ui/palettes/Velmira.Palettes.ColorsHistoryTimer.h"

#include <QGuiApplication>

TColorsHistoryTimer::TColorsHistoryTimer(std::function<void()> onElapsed, QObject* parent)
    : QObject(parent), FOnElapsed(std::move(onElapsed)), FClock([] { return std::chrono::steady_clock::now(); }),
      FMouseButtons([] { return QGuiApplication::mouseButtons(); }) {
  FTimer.setInterval(Interval);
  connect(&FTimer, &QTimer::timeout, this, &TColorsHistoryTimer::Tick);
}

bool TColorsHistoryTimer::ButtonDown() const {
  return (FMouseButtons() & (Qt::LeftButton | Qt::RightButton | Qt::MiddleButton)) != 0;
}

void TColorsHistoryTimer::Start() {
  FActive = true;
  FUpSeen = !ButtonDown();
  FUpSince = FClock();
  if (!FTimer.isActive())
    FTimer.start();
}

void TColorsHistoryTimer::Stop() {
  FActive = false;
  FTimer.stop();
}

void TColorsHistoryTimer::Tick() {
  if (!FActive)
    return;
  const auto now = FClock();
  if (ButtonDown()) {
    FUpSeen = false;
    return;
  }
  // The button came up at some moment up to now: wait a whole interval from here.
  if (!FUpSeen) {
    FUpSeen = true;
    FUpSince = now;
    return;
  }
  // With the button seen up first at 500 ms, the check at 750 ms passes; one at 745 ms waits for
  // another tick.
  if (now - FUpSince < Interval)
    return;
  // Stopped before the callback, so that the callback may call Start again.
  Stop();
  FOnElapsed();
}
