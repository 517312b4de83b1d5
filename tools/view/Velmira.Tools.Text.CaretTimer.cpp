/*
 * Runs the caret's clock on a QTimer. Each timeout looks up OnTimer afresh, so the callback can be
 * replaced or cleared at any time.
 */
#include "tools/view/Velmira.Tools.Text.CaretTimer.h"

#include <QTimer>

TTextToolQtCaretTimer::TTextToolQtCaretTimer() : FTimer(std::make_unique<QTimer>()) {
  QObject::connect(FTimer.get(), &QTimer::timeout, [this] {
    if (OnTimer)
      OnTimer();
  });
}

// Defined here because unique_ptr needs the complete QTimer type to delete it.
TTextToolQtCaretTimer::~TTextToolQtCaretTimer() = default;

void TTextToolQtCaretTimer::SetInterval(int32_t value) { FTimer->setInterval(value); }

int32_t TTextToolQtCaretTimer::Interval() const { return FTimer->interval(); }

void TTextToolQtCaretTimer::SetEnabled(bool value) {
  if (value)
    FTimer->start();
  else
    FTimer->stop();
}

bool TTextToolQtCaretTimer::Enabled() const { return FTimer->isActive(); }
