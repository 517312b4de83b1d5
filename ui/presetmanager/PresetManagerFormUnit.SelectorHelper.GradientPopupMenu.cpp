/*
 * Builds the gradient menu and refreshes it for the active gradient. Besides the usual preset
 * actions it offers Map, and editing goes through GradientHelper with an id instead of the base
 * class's EditPreset. Item handlers fetch the active gradient when clicked, so the menu can be
 * built once and still act on later selections. UpdateItems finds the entries again by name.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.GradientPopupMenu.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"

TPresetManagerGradientPopupMenu::TPresetManagerGradientPopupMenu(IPresetManagerSelectorHelper &selectorHelper,
                                                                 TPresetMenuServices services)
    : TPresetManagerBasePopupMenu(selectorHelper, std::move(services)) {
  // Creating the items belongs in this constructor: during the base constructor the object is not
  // yet a gradient menu, and its override would not be chosen.
  CreateItems();
}

void TPresetManagerGradientPopupMenu::CreateItems() {
  NewMenuItem(QStringLiteral("MenuGradientCapture"), QStringLiteral("Capture Gradient..."),
              [this] { Execute([this] { FServices.GradientHelper->Capture(); }); });
  // Map receives the active gradient at click time, whereas CanMap in UpdateItems takes no id, so
  // the entry's enabled state is not tied to a particular gradient by this call.
  NewMenuItem(QStringLiteral("MenuGradientMap"), QStringLiteral("Map Gradient"), [this] {
    Execute([this] { FServices.GradientHelper->Map(FServices.Presets->Gradient()->GetActiveItem()); });
  });
  NewSeparator(QStringLiteral("MenuGradientSeparator1"));
  NewMenuItem(QStringLiteral("MenuGradientListStyle"), QStringLiteral("List"),
              [this] { StyleClick(TPresetManagerSelector::Gradient, TOVTPresetViewStyle::List); });
  NewMenuItem(QStringLiteral("MenuGradientIconStyle"), QStringLiteral("Thumbnail"),
              [this] { StyleClick(TPresetManagerSelector::Gradient, TOVTPresetViewStyle::Icons); });
  NewSeparator(QStringLiteral("MenuGradientSeparator2"));
  // The library is queried within the function given to Execute, so the id is as fresh as the call
  // that uses it. Save, Rename and Delete follow the same pattern.
  NewMenuItem(QStringLiteral("MenuGradientEdit"), QStringLiteral("Edit Gradient..."), [this] {
    Execute([this] { FServices.GradientHelper->Edit(FServices.Presets->Gradient()->GetActiveItem()); });
  });
  NewMenuItem(QStringLiteral("MenuGradientSave"), QStringLiteral("Save Gradient..."), [this] {
    Execute([this] { FServices.GradientHelper->SaveAs(FServices.Presets->Gradient()->GetActiveItem()); });
  });
  NewSeparator(QStringLiteral("MenuGradientSeparator3"));
  NewMenuItem(QStringLiteral("MenuGradientRename"), QStringLiteral("Rename Gradient..."), [this] {
    Execute([this] { FServices.GradientHelper->Rename(FServices.Presets->Gradient()->GetActiveItem()); });
  });
  NewMenuItem(QStringLiteral("MenuGradientDelete"), QStringLiteral("Delete Gradient"), [this] {
    Execute([this] { FServices.GradientHelper->Delete(FServices.Presets->Gradient()->GetActiveItem()); });
  });
  NewMenuItem(QStringLiteral("MenuGradientAsCommand"), QStringLiteral("Gradient as Command..."),
              [this] { AsCommandClick(TCustomPaletteAction::SelectGradient); });
  NewSeparator(QStringLiteral("MenuGradientSeparator4"));
  NewMenuItem(QStringLiteral("MenuGradientManager"), QStringLiteral("Preset Manager..."), [this] { ManagerClick(); });
  NewSeparator(QStringLiteral("MenuGradientSeparator5"));
  NewMenuItem(QStringLiteral("MenuGradientImport"), QStringLiteral("Import Gradient..."), [this] { ImportClick(); });
  // Kind and id must belong together: the exporter is told Gradient, so the id has to come from
  // the gradient library.
  NewMenuItem(QStringLiteral("MenuGradientExport"), QStringLiteral("Export Gradient..."), [this] {
    ExportClick(TPresetsExporterPreset::Gradient, FServices.Presets->Gradient()->GetActiveItem());
  });
}

// Edit and Save are not touched here; only the entries named below have their state set by this
// method.
void TPresetManagerGradientPopupMenu::UpdateItems() {
  const QUuid active = FServices.Presets->Gradient()->GetActiveItem();
  SetEnabled(QStringLiteral("MenuGradientCapture"), FServices.GradientHelper->CanCapture());
  SetEnabled(QStringLiteral("MenuGradientMap"), FServices.GradientHelper->CanMap());
  UpdateStyleItems(TPresetManagerSelector::Gradient, QStringLiteral("MenuGradientListStyle"),
                   QStringLiteral("MenuGradientIconStyle"));
  SetEnabled(QStringLiteral("MenuGradientRename"), FServices.GradientHelper->CanRename(active));
  SetEnabled(QStringLiteral("MenuGradientDelete"), FServices.GradientHelper->CanDelete(active));
  UpdateServiceItems(QStringLiteral("MenuGradientAsCommand"), QStringLiteral("MenuGradientManager"));
}
