#include "ui/dialogs/plugin/PluginFormUnit.ValueControl.h"

void PluginValueChanged(const TPluginValueState& state) {
  if (state.Quiet)
    return;
  if (const TPluginClickHandler handler = state.ChangedHandler)
    InvokePluginHandler("Failed to invoke changed event handler", handler);
}
