/*
 * Shows one of two hand-placed layouts, a bar or a busy indicator, chosen by SetSteps from the
 * step count. Callers do not move the bar; they store into the shared counter, and UpdateProgress
 * copies it over at each timer tick. That timer runs only between the show and hide events.
 * Closing and Escape are swallowed, so the window goes away only when its owner hides or deletes
 * it.
 */
#include "app/services/ProgressFormUnit.h"

#include "app/settings/Velmira.FormHelper.h"
#include "core/Core.Logging.h"

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>

#include <utility>

TProgressForm::TProgressForm(std::shared_ptr<std::atomic<int32_t>> position, const QString& title, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint |
                          Qt::MSWindowsFixedSizeDialogHint),
      FPosition(std::move(position)) {
  setObjectName(QStringLiteral("ProgressForm"));
  setWindowTitle(title);
  setFixedSize(ClientWidth, ClientHeight);
  setCursor(Qt::WaitCursor);
  Label1 = new QLabel(this);
  ProgressBar = new QProgressBar(this);
  ProgressBar->setTextVisible(false);
  ProgressBar->setGeometry(8, 32, ClientWidth - 16, 20);
  // An indicator with an empty range runs Qt's busy animation.
  AniIndicator = new QProgressBar(this);
  AniIndicator->setRange(0, 0);
  AniIndicator->setTextVisible(false);
  // Centred vertically: (64 - 30) / 2 puts it 17 pixels from the top.
  AniIndicator->setGeometry(IndicatorMargin, (ClientHeight - IndicatorWidth) / 2, IndicatorWidth, IndicatorWidth);
  UpdateProgressTimer = new QTimer(this);
  UpdateProgressTimer->setInterval(TimerInterval);
  connect(UpdateProgressTimer, &QTimer::timeout, this, &TProgressForm::UpdateProgress);
  // The counter is shared, so making a window also resets the position its owner sees.
  FPosition->store(0, std::memory_order_relaxed);
  // Puts the bar layout in force until the owner gives its own number.
  SetSteps(100);
}

TProgressForm::~TProgressForm() = default;

// The bar's maximum is the only place the step count is kept.
int32_t TProgressForm::Steps() const { return ProgressBar->maximum(); }

void TProgressForm::SetSteps(int32_t steps) {
  ProgressBar->setRange(0, steps);
  if (steps != 0) {
    Label1->setGeometry(8, 10, ClientWidth - 16, Label1->sizeHint().height());
    ProgressBar->setVisible(true);
    AniIndicator->setVisible(false);
  } else {
    // The text starts at 46, right of the indicator, and is 346 wide, ending at 392 to leave the
    // same 8 pixel margin as the bar.
    Label1->setGeometry(IndicatorWidth + 16, 23, ClientWidth - IndicatorWidth - 24, Label1->sizeHint().height());
    ProgressBar->setVisible(false);
    AniIndicator->setVisible(true);
  }
}

void TProgressForm::SetText(const QString& text) { Label1->setText(text); }

void TProgressForm::UpdateProgress() {
  // In the indicator layout there is no position to show.
  if (ProgressBar->isHidden())
    return;
  // The counter may run past the range: 120 of 100 steps shows as 100. The stored value itself is
  // not changed.
  ProgressBar->setValue(std::clamp(FPosition->load(std::memory_order_relaxed), 0, ProgressBar->maximum()));
  TLog<TProgressForm>::Info("Progress %f", double(ProgressBar->value()));
}

void TProgressForm::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  TLog<TProgressForm>::Info("Enabling timer");
  // Without this call the bar would show an old position until the first tick, 500 ms later.
  UpdateProgress();
  UpdateProgressTimer->start();
}

void TProgressForm::hideEvent(QHideEvent* event) {
  TLog<TProgressForm>::Info("Disabling timer");
  UpdateProgressTimer->stop();
  QDialog::hideEvent(event);
}

// An ignored close event keeps the window open.
void TProgressForm::closeEvent(QCloseEvent* event) { event->ignore(); }

// Escape must not close it either.
void TProgressForm::reject() {}
