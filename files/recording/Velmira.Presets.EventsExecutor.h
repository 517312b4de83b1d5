#pragma once
// Adds the presets a recording carries to the local libraries, under their own identifiers,
// before the recorded items that use them run. Items whose data cannot make a preset are
// refused with a warning and stay in the played list.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Events.h"
#include "core/contracts/Velmira.Interfaces.RecordingPresets.h"

#include <memory>

class TPresetEventsExecutor : public IEventsExecutor {
public:
  using Inject = TInject<IRecordingPresets>;
  explicit TPresetEventsExecutor(std::shared_ptr<IRecordingPresets> presets);

  TEventsExecutorOptions GetOptions() override { return {TEventsExecutorOption::ReleaseItemAfterExecute}; }
  bool CanExecute(TEventsItem& item) override;
  bool Execute(const std::shared_ptr<TEventsItem>& item) override;

private:
  std::shared_ptr<IRecordingPresets> FPresets;
};
