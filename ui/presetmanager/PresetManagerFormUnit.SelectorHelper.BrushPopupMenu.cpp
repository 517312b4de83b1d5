/*
 * Builds the popup menu of the brush selector and keeps its entries' enabled and checked states in
 * line with the active variant and category. The constructor creates the entries once; their click
 * handlers store no ids but ask the brush library for the active one when they run. UpdateItems
 * addresses the same entries by their string names, so a name must be spelled alike in both
 * methods. List styles take another path: a click sets them on the brush combo box and stores the
 * outcome through FSelectorHelper, from where UpdateItems reads it back for the check marks.
 */
#include "ui/presetmanager/PresetManagerFormUnit.SelectorHelper.BrushPopupMenu.h"

#include "ui/controls/OVT.FMX.BrushSelector.h"

TPresetManagerBrushPopupMenu::TPresetManagerBrushPopupMenu(IPresetManagerSelectorHelper &selectorHelper,
                                                           TPresetMenuServices services)
    : TPresetManagerBasePopupMenu(selectorHelper, std::move(services)) {
  // Has to be called from this constructor, since a virtual call made in the base constructor
  // would not reach this override. The services parameter is already moved from here, so the items
  // work through FServices.
  CreateItems();
}

QUuid TPresetManagerBrushPopupMenu::ActiveVariant() const { return FServices.Presets->Brushes()->GetActiveVariant(); }

QUuid TPresetManagerBrushPopupMenu::ActiveCategory() const { return FServices.Presets->Brushes()->GetActiveCategory(); }

// Stores the style the combo box reports after the change, not the one asked for, so the
// remembered value matches the box even if it settles on another. Detailed for Variant, for
// example, goes through SetVariantStyle, and the answer of VariantStyle is what SetStyle receives.
void TPresetManagerBrushPopupMenu::ListStyleClick(TPresetManagerSelector selector, TOVTPresetViewStyle style) {
  TOVTPresetViewStyle shown = style;
  // The cast gives null when there is no popup component or it is of another type; the requested
  // style is then stored unchanged.
  if (auto *brushSelector = qobject_cast<TOVTBrushSelector *>(PopupComponent())) {
    TOVTBrushComboBox &box = *brushSelector->ComboBox();
    if (selector == TPresetManagerSelector::Category) {
      box.SetCategoryStyle(style);
      shown = box.CategoryStyle();
    } else {
      // Any selector but Category ends up here, so callers should pass Category or Variant only.
      box.SetVariantStyle(style);
      shown = box.VariantStyle();
    }
  }
  FSelectorHelper.SetStyle(selector, int32_t(shown));
}

void TPresetManagerBrushPopupMenu::CreateItems() {
  // A plain pointer that keeps nothing alive: the restore-all handler uses it long after this
  // method has returned, so FServices must go on holding the same helper.
  IPresetManagerBrushesHelper *brushes = FServices.BrushHelper.get();
  // Turns a helper method taking one id into a click handler. The inner lambdas copy operation and
  // onVariant because the locals of CreateItems are gone by the time of a click. The id is looked
  // up inside Execute: Delete Category passes false, so DeleteCategory gets whatever
  // ActiveCategory returns at that moment.
  const auto run = [this](void (IPresetManagerBrushesHelper::*operation)(const QUuid &), bool onVariant) {
    return [this, operation, onVariant] {
      Execute([this, operation, onVariant] {
        (FServices.BrushHelper.get()->*operation)(onVariant ? ActiveVariant() : ActiveCategory());
      });
    };
  };
  NewMenuItem(QStringLiteral("MenuBrushCapture"), QStringLiteral("Capture Brush..."),
              [this] { Execute([this] { FServices.CapturedHelper->Capture(); }); });
  NewSeparator(QStringLiteral("MenuBrushSeparator1"));
  NewMenuItem(QStringLiteral("MenuBrushSaveVariant"), QStringLiteral("Save Variant..."),
              run(&IPresetManagerBrushesHelper::SaveVariantAs, true));
  NewMenuItem(QStringLiteral("MenuBrushRenameVariant"), QStringLiteral("Rename Variant..."),
              run(&IPresetManagerBrushesHelper::RenameVariant, true));
  NewMenuItem(QStringLiteral("MenuBrushDeleteVariant"), QStringLiteral("Delete Variant"),
              run(&IPresetManagerBrushesHelper::DeleteVariant, true));
  NewMenuItem(QStringLiteral("MenuBrushSetDefaultVariant"), QStringLiteral("Set Default Variant"),
              run(&IPresetManagerBrushesHelper::SetDefaultVariant, true));
  NewMenuItem(QStringLiteral("MenuBrushVariantAsCommand"), QStringLiteral("Variant as Command..."),
              [this] { AsCommandClick(TCustomPaletteAction::SelectBrush); });
  NewSeparator(QStringLiteral("MenuBrushSeparator2"));
  NewMenuItem(QStringLiteral("MenuBrushRenameCategory"), QStringLiteral("Rename Category..."),
              run(&IPresetManagerBrushesHelper::RenameCategory, false));
  NewMenuItem(QStringLiteral("MenuBrushDeleteCategory"), QStringLiteral("Delete Category"),
              run(&IPresetManagerBrushesHelper::DeleteCategory, false));
  NewSeparator(QStringLiteral("MenuBrushSeparator3"));
  // Selector and value are captured by copy for the same reason as in run.
  const auto style = [this](TPresetManagerSelector selector, TOVTPresetViewStyle value) {
    return [this, selector, value] { ListStyleClick(selector, value); };
  };
  // A braced list is evaluated left to right, so the child items are created in the order written,
  // and before NewSubMenu itself runs.
  NewSubMenu(QStringLiteral("MenuBrushCategoryView"), QStringLiteral("Category View"),
             {NewMenuItem(QStringLiteral("MenuBrushCategoryListStyle"), QStringLiteral("List"),
                          style(TPresetManagerSelector::Category, TOVTPresetViewStyle::List)),
              NewMenuItem(QStringLiteral("MenuBrushCategoryIconStyle"), QStringLiteral("Thumbnail"),
                          style(TPresetManagerSelector::Category, TOVTPresetViewStyle::Icons))});
  NewSubMenu(QStringLiteral("MenuBrushVariantView"), QStringLiteral("Variant View"),
             {NewMenuItem(QStringLiteral("MenuBrushVariantListStyle"), QStringLiteral("List"),
                          style(TPresetManagerSelector::Variant, TOVTPresetViewStyle::List)),
              NewMenuItem(QStringLiteral("MenuBrushVariantIconStyle"), QStringLiteral("Thumbnail"),
                          style(TPresetManagerSelector::Variant, TOVTPresetViewStyle::Icons)),
              NewMenuItem(QStringLiteral("MenuBrushVariantDetailedStyle"), QStringLiteral("Stroke Thumbnail"),
                          style(TPresetManagerSelector::Variant, TOVTPresetViewStyle::Detailed))});
  NewSeparator(QStringLiteral("MenuBrushSeparator4"));
  NewMenuItem(QStringLiteral("MenuBrushRestoreDefaultVariant"), QStringLiteral("Restore Default Variant"),
              run(&IPresetManagerBrushesHelper::RestoreDefaultVariant, true));
  // Takes no id, so it does not fit the method pointer type of run and needs its own lambda.
  NewMenuItem(QStringLiteral("MenuBrushRestoreAllDefaultVariants"), QStringLiteral("Restore All Default Variants"),
              [this, brushes] { Execute([brushes] { brushes->RestoreAllDefaultVariants(); }); });
  NewSeparator(QStringLiteral("MenuBrushSeparator5"));
  NewMenuItem(QStringLiteral("MenuBrushManager"), QStringLiteral("Preset Manager..."), [this] { ManagerClick(); });
  NewSeparator(QStringLiteral("MenuBrushSeparator6"));
  NewMenuItem(QStringLiteral("MenuBrushImport"), QStringLiteral("Import Brush..."), [this] { ImportClick(); });
  NewMenuItem(QStringLiteral("MenuBrushExport"), QStringLiteral("Export Brush..."),
              [this] { ExportClick(TPresetsExporterPreset::Brush, ActiveVariant()); });
}

// Both ids are read once at the top, so all checks in one pass judge the same variant and
// category.
void TPresetManagerBrushPopupMenu::UpdateItems() {
  IPresetManagerBrushesHelper &brushes = *FServices.BrushHelper;
  const QUuid variant = ActiveVariant();
  const QUuid category = ActiveCategory();
  SetEnabled(QStringLiteral("MenuBrushCapture"), FServices.CapturedHelper->CanCapture());
  SetEnabled(QStringLiteral("MenuBrushRenameVariant"), brushes.CanRename(variant));
  SetEnabled(QStringLiteral("MenuBrushDeleteVariant"), brushes.CanDelete(variant));
  // Setting the default is gated by CanSave; there is no separate check for it.
  SetEnabled(QStringLiteral("MenuBrushSetDefaultVariant"), brushes.CanSave(variant));
  SetEnabled(QStringLiteral("MenuBrushRenameCategory"), brushes.CanRename(category));
  SetEnabled(QStringLiteral("MenuBrushDeleteCategory"), brushes.CanDelete(category));
  UpdateServiceItems(QStringLiteral("MenuBrushVariantAsCommand"), QStringLiteral("MenuBrushManager"));
  // Category view has two entries, so anything that is not List ticks Thumbnail, a stored Detailed
  // included.
  const bool categoryList =
      FSelectorHelper.GetStyle(TPresetManagerSelector::Category) == int32_t(TOVTPresetViewStyle::List);
  SetChecked(QStringLiteral("MenuBrushCategoryListStyle"), categoryList);
  SetChecked(QStringLiteral("MenuBrushCategoryIconStyle"), !categoryList);
  // Three entries need exact comparisons: a stored number matching none of the three styles leaves
  // all of them unticked.
  const int32_t variantStyle = FSelectorHelper.GetStyle(TPresetManagerSelector::Variant);
  SetChecked(QStringLiteral("MenuBrushVariantListStyle"), variantStyle == int32_t(TOVTPresetViewStyle::List));
  SetChecked(QStringLiteral("MenuBrushVariantIconStyle"), variantStyle == int32_t(TOVTPresetViewStyle::Icons));
  SetChecked(QStringLiteral("MenuBrushVariantDetailedStyle"), variantStyle == int32_t(TOVTPresetViewStyle::Detailed));
}
