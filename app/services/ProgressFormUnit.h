#pragma once
// The progress window: a text with a bar, or with an activity indicator when the work has no
// steps. It stays on top, shows the hourglass and cannot be closed by the user. Its position
// is read from a shared counter that any thread may store into; the window's timer reads it.

#include <QDialog>
#include <QString>

#include <atomic>
#include <cstdint>
#include <memory>

class QLabel;
class QProgressBar;
class QTimer;

class TProgressForm : public QDialog {
  Q_OBJECT

public:
  static constexpr int ClientWidth = 400, ClientHeight = 64;
  static constexpr int IndicatorWidth = 30, IndicatorMargin = 8;
  static constexpr int TimerInterval = 500;

  TProgressForm(std::shared_ptr<std::atomic<int32_t>> position, const QString& title, QWidget* parent = nullptr);
  ~TProgressForm() override;

  int32_t Steps() const;
  // The bar's range 0 .. steps; 0 steps shows the activity indicator beside the text.
  void SetSteps(int32_t steps);
  void SetText(const QString& text);
  void SetStep(int32_t step) { FPosition->store(step, std::memory_order_relaxed); }
  // Moves the bar to the stored position (the timer's step).
  void UpdateProgress();

  QLabel* Label1 = nullptr;
  QProgressBar* ProgressBar = nullptr;
  QProgressBar* AniIndicator = nullptr;
  QTimer* UpdateProgressTimer = nullptr;

protected:
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void reject() override;

private:
  std::shared_ptr<std::atomic<int32_t>> FPosition;
};
