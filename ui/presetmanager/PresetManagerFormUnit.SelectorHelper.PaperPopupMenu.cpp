/*
 * Builds the paper menu and refreshes it for the active paper. PaperHelper carries out capture,
 * saving, renaming and deleting inside Execute; the base class handles editing, view styles,
 * commands, the manager, import and export. The active paper is read anew by the handlers that
 * need an id, and once per refresh for the enabled states.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.PaperPopupMenu.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"

TPresetManagerPaperPopupMenu::TPresetManagerPaperPopupMenu(IPresetManagerSelectorHelper &selectorHelper,
                                                           TPresetMenuServices services)
    : TPresetManagerBasePopupMenu(selectorHelper, std::move(services)) {
  // The base part, FServices included, is ready at this point, and the virtual call resolves to
  // the paper version.
  CreateItems();
}

void TPresetManagerPaperPopupMenu::CreateItems() {
  NewMenuItem(QStringLiteral("MenuPaperCapture"), QStringLiteral("Capture Paper..."),
              [this] { Execute([this] { FServices.PaperHelper->Capture(); }); });
  // EditPreset is told only that a paper is meant; SaveAs next to it is given the active paper's
  // id.
  NewMenuItem(QStringLiteral("MenuPaperEdit"), QStringLiteral("Edit Paper"),
              [this] { EditPreset(TEditPresetPreset::Paper); });
  NewMenuItem(QStringLiteral("MenuPaperSave"), QStringLiteral("Save Paper..."), [this] {
    Execute([this] { FServices.PaperHelper->SaveAs(FServices.Presets->Paper()->GetActiveItem()); });
  });
  NewSeparator(QStringLiteral("MenuPaperSeparator1"));
  // The two styles exclude each other, and UpdateStyleItems is given both names so that it can
  // handle them as a pair.
  NewMenuItem(QStringLiteral("MenuPaperListStyle"), QStringLiteral("List"),
              [this] { StyleClick(TPresetManagerSelector::Paper, TOVTPresetViewStyle::List); });
  NewMenuItem(QStringLiteral("MenuPaperIconStyle"), QStringLiteral("Thumbnail"),
              [this] { StyleClick(TPresetManagerSelector::Paper, TOVTPresetViewStyle::Icons); });
  NewSeparator(QStringLiteral("MenuPaperSeparator2"));
  NewMenuItem(QStringLiteral("MenuPaperRename"), QStringLiteral("Rename Paper..."), [this] {
    Execute([this] { FServices.PaperHelper->Rename(FServices.Presets->Paper()->GetActiveItem()); });
  });
  NewMenuItem(QStringLiteral("MenuPaperDelete"), QStringLiteral("Delete Paper"), [this] {
    Execute([this] { FServices.PaperHelper->Delete(FServices.Presets->Paper()->GetActiveItem()); });
  });
  NewMenuItem(QStringLiteral("MenuPaperAsCommand"), QStringLiteral("Paper as Command..."),
              [this] { AsCommandClick(TCustomPaletteAction::SelectPaper); });
  NewSeparator(QStringLiteral("MenuPaperSeparator3"));
  NewMenuItem(QStringLiteral("MenuPaperManager"), QStringLiteral("Preset Manager..."), [this] { ManagerClick(); });
  NewSeparator(QStringLiteral("MenuPaperSeparator4"));
  NewMenuItem(QStringLiteral("MenuPaperImport"), QStringLiteral("Import Paper..."), [this] { ImportClick(); });
  // The id is read as the argument is built, so the paper exported is the one active at the click.
  NewMenuItem(QStringLiteral("MenuPaperExport"), QStringLiteral("Export Paper..."),
              [this] { ExportClick(TPresetsExporterPreset::Paper, FServices.Presets->Paper()->GetActiveItem()); });
}

// Names are plain strings the compiler cannot check against CreateItems, so a misspelled one would
// still build.
void TPresetManagerPaperPopupMenu::UpdateItems() {
  const QUuid active = FServices.Presets->Paper()->GetActiveItem();
  SetEnabled(QStringLiteral("MenuPaperCapture"), FServices.PaperHelper->CanCapture());
  UpdateStyleItems(TPresetManagerSelector::Paper, QStringLiteral("MenuPaperListStyle"),
                   QStringLiteral("MenuPaperIconStyle"));
  SetEnabled(QStringLiteral("MenuPaperRename"), FServices.PaperHelper->CanRename(active));
  SetEnabled(QStringLiteral("MenuPaperDelete"), FServices.PaperHelper->CanDelete(active));
  UpdateServiceItems(QStringLiteral("MenuPaperAsCommand"), QStringLiteral("MenuPaperManager"));
}
