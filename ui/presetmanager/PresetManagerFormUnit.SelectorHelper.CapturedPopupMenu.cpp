/*
 * Builds the menu for captured brushes and refreshes it against the active captured item. The
 * handlers either call CapturedHelper inside Execute or hand over to shared actions of the base
 * class, such as StyleClick and ManagerClick. Creation and refresh are tied together only by the
 * item names, so renaming an entry means changing both methods.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.CapturedPopupMenu.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"

TPresetManagerCapturedPopupMenu::TPresetManagerCapturedPopupMenu(IPresetManagerSelectorHelper &selectorHelper,
                                                                 TPresetMenuServices services)
    : TPresetManagerBasePopupMenu(selectorHelper, std::move(services)) {
  // The override can be reached from here but not from the base constructor, where virtual calls
  // stay at the base level.
  CreateItems();
}

// The handlers capture only this, so the menu must outlive any click on its items.
void TPresetManagerCapturedPopupMenu::CreateItems() {
  NewMenuItem(QStringLiteral("MenuCapturedCapture"), QStringLiteral("Capture Brush..."),
              [this] { Execute([this] { FServices.CapturedHelper->Capture(); }); });
  // Editing passes just the preset kind and no id, unlike Rename and Delete below.
  NewMenuItem(QStringLiteral("MenuCapturedEdit"), QStringLiteral("Edit Captured"),
              [this] { EditPreset(TEditPresetPreset::Captured); });
  NewMenuItem(QStringLiteral("MenuCapturedGenerate"), QStringLiteral("Generate Captured..."),
              [this] { Execute([this] { FServices.CapturedHelper->Generate(); }); });
  NewSeparator(QStringLiteral("MenuCapturedSeparator1"));
  NewMenuItem(QStringLiteral("MenuCapturedListStyle"), QStringLiteral("List"),
              [this] { StyleClick(TPresetManagerSelector::Captured, TOVTPresetViewStyle::List); });
  NewMenuItem(QStringLiteral("MenuCapturedIconStyle"), QStringLiteral("Thumbnail"),
              [this] { StyleClick(TPresetManagerSelector::Captured, TOVTPresetViewStyle::Icons); });
  NewSeparator(QStringLiteral("MenuCapturedSeparator2"));
  // The active item is asked for inside Execute, not when the menu is built, so the handler
  // follows a selection that changed in between.
  NewMenuItem(QStringLiteral("MenuCapturedRename"), QStringLiteral("Rename Captured..."), [this] {
    Execute([this] { FServices.CapturedHelper->Rename(FServices.Presets->Captured()->GetActiveItem()); });
  });
  NewMenuItem(QStringLiteral("MenuCapturedDelete"), QStringLiteral("Delete Captured"), [this] {
    Execute([this] { FServices.CapturedHelper->Delete(FServices.Presets->Captured()->GetActiveItem()); });
  });
  NewMenuItem(QStringLiteral("MenuCapturedAsCommand"), QStringLiteral("Captured as Command..."),
              [this] { AsCommandClick(TCustomPaletteAction::SelectCaptured); });
  NewSeparator(QStringLiteral("MenuCapturedSeparator3"));
  NewMenuItem(QStringLiteral("MenuCapturedManager"), QStringLiteral("Preset Manager..."), [this] { ManagerClick(); });
  NewSeparator(QStringLiteral("MenuCapturedSeparator4"));
  NewMenuItem(QStringLiteral("MenuCapturedImport"), QStringLiteral("Import Captured..."), [this] { ImportClick(); });
  // Export looks up the id itself and passes it on with the kind, without wrapping the call in
  // Execute here.
  NewMenuItem(QStringLiteral("MenuCapturedExport"), QStringLiteral("Export Captured..."), [this] {
    ExportClick(TPresetsExporterPreset::Captured, FServices.Presets->Captured()->GetActiveItem());
  });
}

// Rename and Delete are judged by the same id, read once, while CanCapture takes none and so does
// not depend on the active item.
void TPresetManagerCapturedPopupMenu::UpdateItems() {
  const QUuid active = FServices.Presets->Captured()->GetActiveItem();
  SetEnabled(QStringLiteral("MenuCapturedCapture"), FServices.CapturedHelper->CanCapture());
  UpdateStyleItems(TPresetManagerSelector::Captured, QStringLiteral("MenuCapturedListStyle"),
                   QStringLiteral("MenuCapturedIconStyle"));
  SetEnabled(QStringLiteral("MenuCapturedRename"), FServices.CapturedHelper->CanRename(active));
  SetEnabled(QStringLiteral("MenuCapturedDelete"), FServices.CapturedHelper->CanDelete(active));
  UpdateServiceItems(QStringLiteral("MenuCapturedAsCommand"), QStringLiteral("MenuCapturedManager"));
}
