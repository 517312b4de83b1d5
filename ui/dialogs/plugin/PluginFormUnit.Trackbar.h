#pragma once
// The sliders of a plug-in's dialog, 145 wide: the plain track bar, whose value moves without
// steps over its range, and the track-bar edit, a slider for whole numbers with a number field
// 30 wide. A SetValue or SetRange that changes the value calls the changed handler on the
// caller's thread.

#include "ui/controls/OVT.FMX.TrackBar.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"
#include "ui/dialogs/plugin/PluginFormUnit.ValueControl.h"

// The steps of the plain bar's slider over its range.
inline constexpr int PluginTrackbarSteps = 10000;

class TPluginTrackbar final : public TPluginValueControl<IPluginTrackbar, TOVTTrackBar> {
public:
  TPluginTrackbar();
  void SetValue(int32_t value) override;
  int32_t GetValue() override;
  void SetRange(int32_t min, int32_t max) override;
  // The continuous value, as the user left it.
  double Value();
};

class TPluginTrackbarEdit final : public TPluginValueControl<IPluginTrackbarEdit, TOVTTrackBarEdit> {
public:
  TPluginTrackbarEdit();
  void SetValue(int32_t value) override;
  int32_t GetValue() override;
  void SetRange(int32_t min, int32_t max) override;
};
