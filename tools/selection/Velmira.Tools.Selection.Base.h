#pragma once
// What the selection tool's parts share: the selection tools' services and input, and the
// tool's settings.

#include "tools/selection/Velmira.Tools.Selection.Settings.h"
#include "tools/selection/Velmira.Tools.Selection.Shared.h"

class TSelectionToolBase : public TSelectionToolsBase {
public:
  using TSelectionToolsBase::TSelectionToolsBase;

  // Settings back to their defaults.
  void Initialize() override { FSettings = TSelectionToolSettings(); }
  TZTKSelectionAddMode ModeSetting() const override { return FSettings.FMode; }

  TSelectionToolSettings& Settings() { return FSettings; }
  const TSelectionToolSettings& Settings() const { return FSettings; }

protected:
  void LoadSettings(const TSessionValues& values) override;
  void SaveSettings(TSessionValues& values) const override;

  TSelectionToolSettings FSettings;
};
