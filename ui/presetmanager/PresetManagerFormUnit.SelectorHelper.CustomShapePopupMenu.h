#pragma once
// The custom shapes' menu: the view style, rename, delete, the preset manager and import;
// custom shapes are neither captured, edited, offered as commands nor exported.

#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.BasePopupMenu.h"

class TPresetManagerCustomShapePopupMenu : public TPresetManagerBasePopupMenu {
  Q_OBJECT

public:
  TPresetManagerCustomShapePopupMenu(IPresetManagerSelectorHelper& selectorHelper, TPresetMenuServices services);

protected:
  void CreateItems() override;
  void UpdateItems() override;
};
