/*
 * Builds the menu for custom shapes, the shortest of these preset menus, and refreshes it for the
 * active shape. Rename and Delete go through CustomShapeHelper inside Execute, the remaining
 * actions through base class methods; item names link the entries to their later refresh.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.CustomShapePopupMenu.h"

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"

TPresetManagerCustomShapePopupMenu::TPresetManagerCustomShapePopupMenu(IPresetManagerSelectorHelper &selectorHelper,
                                                                       TPresetMenuServices services)
    : TPresetManagerBasePopupMenu(selectorHelper, std::move(services)) {
  // Runs after the base constructor has taken over the services, and from this class, so that the
  // override below is the one called.
  CreateItems();
}

void TPresetManagerCustomShapePopupMenu::CreateItems() {
  NewMenuItem(QStringLiteral("MenuCustomShapeListStyle"), QStringLiteral("List"),
              [this] { StyleClick(TPresetManagerSelector::CustomShape, TOVTPresetViewStyle::List); });
  NewMenuItem(QStringLiteral("MenuCustomShapeIconStyle"), QStringLiteral("Thumbnail"),
              [this] { StyleClick(TPresetManagerSelector::CustomShape, TOVTPresetViewStyle::Icons); });
  NewSeparator(QStringLiteral("MenuCustomShapeSeparator1"));
  // Handler and refresh each fetch the active shape on their own: the id tested by CanRename in
  // UpdateItems is not carried over to the click, which uses the shape active by then.
  NewMenuItem(QStringLiteral("MenuCustomShapeRename"), QStringLiteral("Rename Custom Shape..."), [this] {
    Execute([this] { FServices.CustomShapeHelper->Rename(FServices.Presets->CustomShape()->GetActiveItem()); });
  });
  NewMenuItem(QStringLiteral("MenuCustomShapeDelete"), QStringLiteral("Delete Custom Shape"), [this] {
    Execute([this] { FServices.CustomShapeHelper->Delete(FServices.Presets->CustomShape()->GetActiveItem()); });
  });
  NewSeparator(QStringLiteral("MenuCustomShapeSeparator2"));
  NewMenuItem(QStringLiteral("MenuCustomShapeManager"), QStringLiteral("Preset Manager..."),
              [this] { ManagerClick(); });
  NewSeparator(QStringLiteral("MenuCustomShapeSeparator3"));
  NewMenuItem(QStringLiteral("MenuCustomShapeImport"), QStringLiteral("Import Custom Shape..."),
              [this] { ImportClick(); });
}

void TPresetManagerCustomShapePopupMenu::UpdateItems() {
  const QUuid active = FServices.Presets->CustomShape()->GetActiveItem();
  UpdateStyleItems(TPresetManagerSelector::CustomShape, QStringLiteral("MenuCustomShapeListStyle"),
                   QStringLiteral("MenuCustomShapeIconStyle"));
  SetEnabled(QStringLiteral("MenuCustomShapeRename"), FServices.CustomShapeHelper->CanRename(active));
  SetEnabled(QStringLiteral("MenuCustomShapeDelete"), FServices.CustomShapeHelper->CanDelete(active));
  // The first argument is where the other menus name their as-command entry. This menu creates
  // none, so there is no name to give; the second still has to match the manager item above.
  UpdateServiceItems(QString(), QStringLiteral("MenuCustomShapeManager"));
}
