/*
 * Builds the image stamp menu and refreshes it for the active stamp. Capture, Rename and Delete
 * run in ImagestampHelper through Execute, while editing, styles, commands, import and export use
 * base class methods told which kind they serve. That kind is given as a value of a different enum
 * for each purpose, so a menu copied from this one needs every such value changed.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.ImagestampPopupMenu.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"

TPresetManagerImagestampPopupMenu::TPresetManagerImagestampPopupMenu(IPresetManagerSelectorHelper &selectorHelper,
                                                                     TPresetMenuServices services)
    : TPresetManagerBasePopupMenu(selectorHelper, std::move(services)) {
  // Called at this level because the base constructor cannot dispatch to an override of a class
  // not yet constructed.
  CreateItems();
}

void TPresetManagerImagestampPopupMenu::CreateItems() {
  NewMenuItem(QStringLiteral("MenuImagestampCapture"), QStringLiteral("Capture Imagestamp..."),
              [this] { Execute([this] { FServices.ImagestampHelper->Capture(); }); });
  NewMenuItem(QStringLiteral("MenuImagestampEdit"), QStringLiteral("Edit Imagestamp"),
              [this] { EditPreset(TEditPresetPreset::Imagestamp); });
  NewSeparator(QStringLiteral("MenuImagestampSeparator1"));
  // Both style entries pass the Imagestamp selector, which must be the one UpdateStyleItems
  // receives below, or the check marks would follow another list's style.
  NewMenuItem(QStringLiteral("MenuImagestampListStyle"), QStringLiteral("List"),
              [this] { StyleClick(TPresetManagerSelector::Imagestamp, TOVTPresetViewStyle::List); });
  NewMenuItem(QStringLiteral("MenuImagestampIconStyle"), QStringLiteral("Thumbnail"),
              [this] { StyleClick(TPresetManagerSelector::Imagestamp, TOVTPresetViewStyle::Icons); });
  NewSeparator(QStringLiteral("MenuImagestampSeparator2"));
  // Nothing is remembered from the last refresh: the stamp active at the click is renamed, even if
  // another was active when the entry was enabled.
  NewMenuItem(QStringLiteral("MenuImagestampRename"), QStringLiteral("Rename Imagestamp..."), [this] {
    Execute([this] { FServices.ImagestampHelper->Rename(FServices.Presets->Imagestamp()->GetActiveItem()); });
  });
  NewMenuItem(QStringLiteral("MenuImagestampDelete"), QStringLiteral("Delete Imagestamp"), [this] {
    Execute([this] { FServices.ImagestampHelper->Delete(FServices.Presets->Imagestamp()->GetActiveItem()); });
  });
  NewMenuItem(QStringLiteral("MenuImagestampAsCommand"), QStringLiteral("Imagestamp as Command..."),
              [this] { AsCommandClick(TCustomPaletteAction::SelectImagestamp); });
  NewSeparator(QStringLiteral("MenuImagestampSeparator3"));
  NewMenuItem(QStringLiteral("MenuImagestampManager"), QStringLiteral("Preset Manager..."), [this] { ManagerClick(); });
  NewSeparator(QStringLiteral("MenuImagestampSeparator4"));
  NewMenuItem(QStringLiteral("MenuImagestampImport"), QStringLiteral("Import Imagestamp..."),
              [this] { ImportClick(); });
  NewMenuItem(QStringLiteral("MenuImagestampExport"), QStringLiteral("Export Imagestamp..."), [this] {
    ExportClick(TPresetsExporterPreset::Imagestamp, FServices.Presets->Imagestamp()->GetActiveItem());
  });
}

void TPresetManagerImagestampPopupMenu::UpdateItems() {
  const QUuid active = FServices.Presets->Imagestamp()->GetActiveItem();
  SetEnabled(QStringLiteral("MenuImagestampCapture"), FServices.ImagestampHelper->CanCapture());
  UpdateStyleItems(TPresetManagerSelector::Imagestamp, QStringLiteral("MenuImagestampListStyle"),
                   QStringLiteral("MenuImagestampIconStyle"));
  // These two depend on the active stamp, so the states hold only until the selection changes and
  // the method has to run again.
  SetEnabled(QStringLiteral("MenuImagestampRename"), FServices.ImagestampHelper->CanRename(active));
  SetEnabled(QStringLiteral("MenuImagestampDelete"), FServices.ImagestampHelper->CanDelete(active));
  UpdateServiceItems(QStringLiteral("MenuImagestampAsCommand"), QStringLiteral("MenuImagestampManager"));
}
