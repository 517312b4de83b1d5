/*
 * Separates the wanted state from the window that shows it. Show and Hide only record visibility,
 * text, steps and start time under FLock, then have ApplyState run on the main thread to create,
 * update, show or retire the form. ApplyState works from a fresh copy of that state, so an extra
 * or late call does no harm. A retired form leaves FForm at once, and the next Show gets a new
 * one.
 */
#include "app/services/ProgressFormUnit.Progress.h"

#include "app/services/ProgressFormUnit.h"
#include "app/settings/Velmira.FormHelper.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"

#include <QProgressBar>
#include <QTimer>

#include <utility>

TProgress::TProgress(std::shared_ptr<ILocalization> localization, TProgressClock clock)
    : FLocalization(std::move(localization)),
      FClock(clock ? std::move(clock) : TProgressClock([] { return std::chrono::steady_clock::now(); })) {}

TProgress::~TProgress() {
  // A QPointer is null once its form is gone, and deleting null does nothing, so forms already
  // destroyed by their timer are skipped.
  for (const QPointer<TProgressForm>& form : FHiddenForms)
    delete form.data();
  delete FForm.data();
}

bool TProgress::Show(const QString& text, int32_t steps) {
  TLog<TProgress>::Info("Showing");
  {
    std::lock_guard lock(FLock);
    // A Show during running progress changes only text and steps. Start time and position stay, so
    // ShowDelay still counts from the first call.
    if (!FVisible.load(std::memory_order_relaxed)) {
      TLog<TProgress>::Info("Showing form");
      FVisible.store(true, std::memory_order_release);
      FPosition->store(0, std::memory_order_relaxed);
      FShownAt = FClock();
    } else {
      TLog<TProgress>::Info("Updating form");
    }
    FText = text;
    FSteps = steps;
  }
  // Called after the lock is released: ApplyState takes the same non-recursive mutex and would
  // deadlock.
  TMainThread::Synchronize([this] { ApplyState(); });
  return true;
}

bool TProgress::Hide() {
  TLog<TProgress>::Info("Hiding");
  bool wasVisible;
  {
    std::lock_guard lock(FLock);
    // Tested and cleared under one lock, so of two concurrent Hides only one answers true.
    wasVisible = FVisible.load(std::memory_order_relaxed);
    if (wasVisible) {
      TLog<TProgress>::Info("Hiding form");
      FVisible.store(false, std::memory_order_release);
    }
  }
  if (wasVisible)
    TMainThread::Synchronize([this] { ApplyState(); });
  return wasVisible;
}

void TProgress::Update(int32_t step) { FPosition->store(step, std::memory_order_relaxed); }

// One plain store, no locked instruction: a command's worker may report at any rate. The
// position is shared with Update, so a step after Update(n) shows n + 1.
void TProgress::Step() {
  FPosition->store(FPosition->load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
}

TProgressForm* TProgress::Form() const { return FForm; }

// Already true during ShowDelay, before the window is on screen.
bool TProgress::Visible() { return FVisible.load(std::memory_order_acquire); }

void TProgress::ApplyState() {
  std::unique_lock lock(FLock);
  const bool visible = FVisible.load(std::memory_order_relaxed);
  const QString text = FText;
  const int32_t steps = FSteps;
  const auto shownAt = FShownAt;
  // Released before the widgets are touched, so that their event handlers do not run under FLock.
  lock.unlock();

  if (!visible) {
    if (!FForm)
      return;
    QPointer<TProgressForm> form = FForm;
    FForm = nullptr;
    form->SetStep(form->Steps());
    form->hide();
    // Drops entries whose form has been destroyed, or the list would grow with each run.
    std::erase_if(FHiddenForms, [](const QPointer<TProgressForm>& hidden) { return hidden.isNull(); });
    FHiddenForms.push_back(form);
    // The form is the timer's context, so deleting it earlier cancels the call.
    QTimer::singleShot(DestroyDelay, form, [form] { delete form.data(); });
    return;
  }
  if (!FForm) {
    const QString title = FLocalization ? FLocalization->TranslateText(QStringLiteral("Progress")) : QStringLiteral("Progress");
    FForm = new TProgressForm(FPosition, title);
  }
  // isHidden tells the bar's own setting; isVisible would be false until the window is shown.
  if (FForm->Steps() != steps || FForm->ProgressBar->isHidden() != (steps == 0))
    FForm->SetSteps(steps);
  FForm->SetText(text);
  if (FForm->isVisible())
    return;
  // Rounded up, since 0.4 ms left would otherwise become 0 and show the window early.
  const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(shownAt + ShowDelay - FClock());
  if (remaining.count() <= 0) {
    TFormHelper::CenterForm(*FForm);
    FForm->show();
  } else {
    if (!FTimers)
      FTimers = std::make_unique<QObject>();
    // The timer shows nothing by itself but runs ApplyState again: after a Hide it finds no form
    // and returns, after a newer Show it waits for the remaining time.
    QTimer::singleShot(remaining, FTimers.get(), [this] { ApplyState(); });
  }
}

void RegisterProgressTypes() { TTypesRegistry::Add<IProgress, TProgress>().AsSingleton(); }
