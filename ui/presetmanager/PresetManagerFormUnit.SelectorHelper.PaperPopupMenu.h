#pragma once
// The papers' menu: capture, edit and save, the view style, rename, delete, as a command, the
// preset manager, import and export.

#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.BasePopupMenu.h"

class TPresetManagerPaperPopupMenu : public TPresetManagerBasePopupMenu {
  Q_OBJECT

public:
  TPresetManagerPaperPopupMenu(IPresetManagerSelectorHelper& selectorHelper, TPresetMenuServices services);

protected:
  void CreateItems() override;
  void UpdateItems() override;
};
