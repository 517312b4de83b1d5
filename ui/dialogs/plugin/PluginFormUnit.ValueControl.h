#pragma once
// What the value controls of a plug-in's dialog share (sliders, number fields): the changed
// handler runs inside the user's input on the main thread, and on the caller's thread once a
// setter of the adaptor has changed the value.

#include "plugins/dialogs/Velmira.PluginHost.DlgMgrBlock.Controls.h"
#include "ui/dialogs/plugin/PluginFormUnit.WidgetControl.h"

#include <memory>

// What a control's events read; shared with them, so that they never reach a freed adaptor.
struct TPluginValueState {
  TPluginClickHandler ChangedHandler;
  // Set while the adaptor changes the widget: its events then call nothing.
  bool Quiet = false;
  // The plain track bar's range and continuous value.
  double Min = 0, Max = 100, Value = 0;
};

// Calls the changed handler for an event of the widget, unless the adaptor is changing it.
void PluginValueChanged(const TPluginValueState& state);

template <class TInterface, class TWidget>
class TPluginValueControl : public TPluginWidgetControl<TInterface, TWidget> {
public:
  void SetChangedHandler(TPluginClickHandler handler) override {
    OnWidget([&](TWidget&) { FState->ChangedHandler = std::move(handler); });
  }

protected:
  using TPluginWidgetControl<TInterface, TWidget>::OnWidget;
  using TPluginWidgetControl<TInterface, TWidget>::FWidget;

  // Runs `change` on the widget with its events quiet; the handler runs afterwards, here, when
  // `value` read a different number after it.
  template <class TChange, class TValue>
  void Change(TChange&& change, TValue&& value) {
    TPluginClickHandler handler;
    OnWidget([&](TWidget& w) {
      const auto before = value(w);
      FState->Quiet = true;
      try {
        change(w);
      } catch (...) {
        FState->Quiet = false;
        throw;
      }
      FState->Quiet = false;
      if (value(w) != before)
        handler = FState->ChangedHandler;
    });
    if (handler)
      InvokePluginHandler("Failed to invoke changed event handler", handler);
  }

  std::shared_ptr<TPluginValueState> FState = std::make_shared<TPluginValueState>();
};
