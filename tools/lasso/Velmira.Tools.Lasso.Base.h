#pragma once
// What the lasso tool's parts share: the selection tools' services, the tool's settings, and
// the end of a gesture that its sub-handlers call.

#include "tools/lasso/Velmira.Tools.Lasso.Settings.h"
#include "tools/selection/Velmira.Tools.Selection.Shared.h"

class TLassoToolBase : public TSelectionToolsBase {
public:
  using TSelectionToolsBase::TSelectionToolsBase;

  // Settings back to their defaults.
  void Initialize() override { FSettings = TLassoToolSettings(); }
  TZTKSelectionAddMode ModeSetting() const override { return FSettings.FMode; }

  TLassoToolSettings& Settings() { return FSettings; }
  const TLassoToolSettings& Settings() const { return FSettings; }

  // The gesture is over: the tool is free, no sub-handler is active and no input is open.
  virtual void ResetToolInUse() = 0;

protected:
  void LoadSettings(const TSessionValues& values) override;
  void SaveSettings(TSessionValues& values) const override;

  TLassoToolSettings FSettings;
};
