#pragma once
// The sliders of a plug-in's dialog, 145 wide: the plain track bar, whose value moves without
// steps over its range, and the track-bar edit, a slider for whole numbers with a number field
// 30 wide. Widget work runs on the main thread, the caller waiting; the changed handler runs
// inside the user's input on the main thread, and on the caller's thread once a SetValue or
// SetRange has changed the value.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/controls/OVT.FMX.TrackBar.h"
#include "ui/controls/OVT.FMX.TrackBarEdit.h"

#include <QPointer>

// What a slider's events read; shared with them, so that they never reach a freed adaptor.
struct TPluginTrackbarState;

// The steps of the plain bar's slider over its range.
inline constexpr int PluginTrackbarSteps = 10000;

template <class TInterface, class TWidget>
class TPluginSliderControl : public TInterface {
public:
  QObject* AsObject() override;
  void Release() override;
  void SetLocation(QPoint point) override;
  QPoint GetLocation() override;
  void SetSize(QSize size) override;
  QSize GetSize() override;
  void SetEnabled(bool value) override;
  bool GetEnabled() override;
  void SetVisible(bool value) override;
  bool GetVisible() override;
  void SetChangedHandler(TPluginClickHandler handler) override;

  TWidget* Widget() const { return FWidget.data(); }

protected:
  TPluginSliderControl();
  ~TPluginSliderControl() override;
  template <class TWork>
  void OnWidget(TWork&& work);
  // Runs `change` on the widget with its events quiet; the handler runs afterwards, here, when
  // `value` read a different number after it.
  template <class TChange, class TValue>
  void Change(TChange&& change, TValue&& value);

  QPointer<TWidget> FWidget;
  std::shared_ptr<TPluginTrackbarState> FState;
};

class TPluginTrackbar final : public TPluginSliderControl<IPluginTrackbar, TOVTTrackBar> {
public:
  TPluginTrackbar();
  void SetValue(int32_t value) override;
  int32_t GetValue() override;
  void SetRange(int32_t min, int32_t max) override;
  // The continuous value, as the user left it.
  double Value();
};

class TPluginTrackbarEdit final : public TPluginSliderControl<IPluginTrackbarEdit, TOVTTrackBarEdit> {
public:
  TPluginTrackbarEdit();
  void SetValue(int32_t value) override;
  int32_t GetValue() override;
  void SetRange(int32_t min, int32_t max) override;
};
