#pragma once
// The brush selector's menu: capture, the active variant's save, rename, delete, default and
// command, the active category's rename and delete, the view styles of both lists, the
// defaults' restoring, the preset manager, import and export.

#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.BasePopupMenu.h"

class TPresetManagerBrushPopupMenu : public TPresetManagerBasePopupMenu {
  Q_OBJECT

public:
  TPresetManagerBrushPopupMenu(IPresetManagerSelectorHelper& selectorHelper, TPresetMenuServices services);

protected:
  void CreateItems() override;
  void UpdateItems() override;

private:
  QUuid ActiveVariant() const;
  QUuid ActiveCategory() const;
  // The category or variant list of the brush selector in the style, remembered under the kind.
  void ListStyleClick(TPresetManagerSelector selector, TOVTPresetViewStyle style);
};
