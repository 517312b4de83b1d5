#pragma once
// The captured brushes' menu: capture, edit and generate, the view style, rename, delete, as a
// command, the preset manager, import and export.

#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.BasePopupMenu.h"

class TPresetManagerCapturedPopupMenu : public TPresetManagerBasePopupMenu {
  Q_OBJECT

public:
  TPresetManagerCapturedPopupMenu(IPresetManagerSelectorHelper& selectorHelper, TPresetMenuServices services);

protected:
  void CreateItems() override;
  void UpdateItems() override;
};
