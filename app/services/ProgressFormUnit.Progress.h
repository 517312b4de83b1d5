#pragma once
// The progress service. Show starts (or retitles) progress; the window comes on screen only
// when the work still runs ShowDelay after it started, so quick work never flashes a window.
// Hide ends it; the window is destroyed DestroyDelay later.
//
// Any thread may call every member. Show and Hide change the state under a lock and then hand
// over to the main thread, outside the lock, a step that makes the window match the latest
// state: a Hide that meets a concurrent Show is never lost, and the last call wins. Update and
// Step only store the position, which the window's timer reads; Step expects one reporting
// thread at a time.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <QObject>
#include <QPointer>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

class TProgressForm;

using TProgressClock = std::function<std::chrono::steady_clock::time_point()>;

class TProgress : public IProgress {
public:
  static constexpr std::chrono::milliseconds ShowDelay{1500};
  static constexpr std::chrono::milliseconds DestroyDelay{500};

  using Inject = TInject<ILocalization>;

  explicit TProgress(std::shared_ptr<ILocalization> localization, TProgressClock clock = {});
  // Destroys the window at once; call on the main thread.
  ~TProgress() override;

  bool Show(const QString& text, int32_t steps) override;
  // True when progress was shown.
  bool Hide() override;
  void Update(int32_t step) override;
  void Step() override;
  bool Visible() override;

  // Main thread: makes the window match the state, showing it once ShowDelay has passed.
  void ApplyState();
  // The window while progress runs (not necessarily on screen yet); main thread.
  TProgressForm* Form() const;

private:
  std::shared_ptr<ILocalization> FLocalization;
  TProgressClock FClock;
  std::mutex FLock;
  std::atomic<bool> FVisible{false};
  QString FText;
  int32_t FSteps = 0;
  std::chrono::steady_clock::time_point FShownAt;
  std::shared_ptr<std::atomic<int32_t>> FPosition = std::make_shared<std::atomic<int32_t>>(0);
  QPointer<TProgressForm> FForm;
  // Hidden windows waiting for their destruction; those still waiting go with the service.
  std::vector<QPointer<TProgressForm>> FHiddenForms;
  // Owns the delayed-show timers, so that none outlives the service; made on the main thread.
  std::unique_ptr<QObject> FTimers;
};

void RegisterProgressTypes();
