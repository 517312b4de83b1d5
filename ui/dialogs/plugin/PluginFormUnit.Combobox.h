#pragma once
// The drop-down list of a plug-in's dialog, 145 wide, showing 10 rows at once and widening its
// list to the widest text. A SetItemIndex that changes the selection calls the changed handler
// on the caller's thread.

#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/dialogs/plugin/PluginFormUnit.ValueControl.h"

class TPluginCombobox final : public TPluginValueControl<IPluginCombobox, TOVTComboBox> {
public:
  TPluginCombobox();
  void SetItemIndex(int32_t index) override;
  int32_t GetItemIndex() override;
  void AddItem(const QString& text) override;
  QString GetItem(int32_t index) override;
  int32_t GetItemCount() override;
};
