#pragma once
// The number field of a plug-in's dialog, 45 wide, with a drop-down slider: whole numbers or
// floating-point numbers (two decimals). A SetValue or SetRange that changes the value calls
// the changed handler on the caller's thread.

#include "ui/controls/OVT.FMX.ComboTrackBar.h"
#include "ui/dialogs/plugin/PluginFormUnit.ValueControl.h"

class TPluginSpinEdit final : public TPluginValueControl<IPluginSpinEdit, TOVTComboTrackBar> {
public:
  TPluginSpinEdit();
  void SetValueType(TPluginSpinValueType type) override;
  void SetValue(float value) override;
  float GetValue() override;
  void SetRange(float min, float max) override;
};
