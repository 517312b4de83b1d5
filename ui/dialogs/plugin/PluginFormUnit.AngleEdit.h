#pragma once
// The angle dial of a plug-in's dialog, 28 x 30. A SetValue that changes the angle calls the
// changed handler on the caller's thread.

#include "ui/controls/OVT.FMX.ArcDial.h"
#include "ui/dialogs/plugin/PluginFormUnit.ValueControl.h"

class TPluginAngleEdit final : public TPluginValueControl<IPluginAngleEdit, TOVTArcDial> {
public:
  TPluginAngleEdit();
  void SetValue(float degrees) override;
  float GetValue() override;
  void SetMin(double value) override;
  void SetMax(double value) override;
};
