#pragma once
// The gradients' menu: capture and map, the view style, edit and save, rename, delete, as a
// command, the preset manager, import and export.

#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.BasePopupMenu.h"

class TPresetManagerGradientPopupMenu : public TPresetManagerBasePopupMenu {
  Q_OBJECT

public:
  TPresetManagerGradientPopupMenu(IPresetManagerSelectorHelper& selectorHelper, TPresetMenuServices services);

protected:
  void CreateItems() override;
  void UpdateItems() override;
};
