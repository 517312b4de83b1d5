#pragma once
// What the magic wand tool's parts share: the selection tools' services and input, and the
// tool's settings.

#include "tools/magicwand/Velmira.Tools.MagicWand.Settings.h"
#include "tools/selection/Velmira.Tools.Selection.Shared.h"

class TMagicWandToolBase : public TSelectionToolsBase {
public:
  using TSelectionToolsBase::TSelectionToolsBase;

  // Settings back to their defaults.
  void Initialize() override { FSettings = TMagicWandToolSettings(); }
  TZTKSelectionAddMode ModeSetting() const override { return FSettings.FMode; }

  TMagicWandToolSettings& Settings() { return FSettings; }
  const TMagicWandToolSettings& Settings() const { return FSettings; }

protected:
  void LoadSettings(const TSessionValues& values) override;
  void SaveSettings(TSessionValues& values) const override;

  TMagicWandToolSettings FSettings;
};
