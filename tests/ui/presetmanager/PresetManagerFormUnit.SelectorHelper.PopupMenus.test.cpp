/*
 * Checks the popup menus that the selector helper hands out for the preset pickers: their rows,
 * which items are enabled or checked, and where a click ends up. MenuPopup prepares a menu for
 * showing and refreshes its states from the helpers' answers, so a test sets Allowed first, calls
 * MenuPopup and then clicks. Clicks are judged by the call lists of the test kit's helpers, by the
 * recorded commands, or by the style of an attached picker. The recorded ids also show which
 * preset a menu took, the active one of its library.
 */
#include "tests/ui/presetmanager/PresetManagerFormUnit.SelectorHelper.TestKit.h"
#include "ui/controls/OVT.FMX.BrushSelector.h"
#include "ui/controls/OVT.FMX.PresetComboBox.h"

#include <QMenu>

#include <gtest/gtest.h>

namespace SelectorHelperTests {

// One row of a menu as the user sees it: the item's name, and its caption ("-" a separator).
struct TRow {
  const char *Name;
  const char *Caption;
};

// Holds the steps the tests share: fetching a menu, comparing its rows, listing its enabled items
// and clicking one. Clicks go by object name, so a translated caption does not matter to them.
class PresetPopupMenus : public TSelectorHelperTest {
protected:
  // The first call creates the helper, so a test that changes the offered services does it before
  // calling this.
  TPresetManagerBasePopupMenu &Menu(S selector) { return *Helper().PopupMenu(selector); }

  static void ExpectRows(const QMenu &menu, std::initializer_list<TRow> rows) {
    const QList<QAction *> actions = menu.actions();
    // Stops here on a mismatch, since the loop below would otherwise index past the end of a menu
    // that is too short. The ASSERT returns from this function only; the calling test goes on.
    ASSERT_EQ(actions.size(), qsizetype(rows.size()));
    qsizetype i = 0;
    for (const TRow &row : rows) {
      QAction *action = actions[i++];
      EXPECT_EQ(action->objectName(), QLatin1String(row.Name));
      if (QLatin1String(row.Caption) == QLatin1String("-"))
        EXPECT_TRUE(action->isSeparator()) << row.Name;
      else
        EXPECT_EQ(action->text(), QString::fromUtf8(row.Caption)) << row.Name;
    }
  }
  // The names of the items of the menu itself that are enabled, separators left out.
  static QStringList Enabled(const QMenu &menu) {
    QStringList names;
    for (QAction *action : menu.actions())
      if (!action->isSeparator() && action->isEnabled())
        names << action->objectName();
    return names;
  }
  static void Click(TPresetManagerBasePopupMenu &menu, const char *name) {
    // Item gives null for a name the menu lacks. The ASSERT then ends Click, not the test around
    // it.
    TOVTMenuItem *item = menu.Item(QLatin1String(name));
    ASSERT_NE(item, nullptr) << name;
    // trigger() does nothing on a disabled QAction, so a click respects the states that the last
    // MenuPopup left.
    item->trigger();
  }
  // The id comes from the name alone, so one made through the captured library's type also matches
  // First and Second in the other kinds' libraries.
  QString Id(const char *name) const { return TKitLibrary<ICapturedLibrary>::IdOf(QLatin1String(name)).toString(); }
};

TEST_F(PresetPopupMenus, TheCapturedMenuOffersTheActiveCapturedBrush) {
  TPresetManagerBasePopupMenu &menu = Menu(S::Captured);
  ExpectRows(menu, {{"MenuCapturedCapture", "Capture Brush..."},
                    {"MenuCapturedEdit", "Edit Captured"},
                    {"MenuCapturedGenerate", "Generate Captured..."},
                    {"MenuCapturedSeparator1", "-"},
                    {"MenuCapturedListStyle", "List"},
                    {"MenuCapturedIconStyle", "Thumbnail"},
                    {"MenuCapturedSeparator2", "-"},
                    {"MenuCapturedRename", "Rename Captured..."},
                    {"MenuCapturedDelete", "Delete Captured"},
                    {"MenuCapturedAsCommand", "Captured as Command..."},
                    {"MenuCapturedSeparator3", "-"},
                    {"MenuCapturedManager", "Preset Manager..."},
                    {"MenuCapturedSeparator4", "-"},
                    {"MenuCapturedImport", "Import Captured..."},
                    {"MenuCapturedExport", "Export Captured..."}});
  // The only captured brush cannot be deleted; nothing to capture from.
  Captured->Allowed = {{QStringLiteral("CanDelete"), false}, {QStringLiteral("CanCapture"), false}};
  menu.MenuPopup();
  // Of the eleven items that are not separators, Capture and Delete drop out and nine remain.
  EXPECT_EQ(Enabled(menu), (QStringList{"MenuCapturedEdit", "MenuCapturedGenerate", "MenuCapturedListStyle",
                                        "MenuCapturedIconStyle", "MenuCapturedRename", "MenuCapturedAsCommand",
                                        "MenuCapturedManager", "MenuCapturedImport", "MenuCapturedExport"}));
  // Disabled items do nothing; with everything allowed, each works on the active brush.
  Click(menu, "MenuCapturedDelete");
  EXPECT_TRUE(Captured->Calls.isEmpty());
  Captured->Allowed.clear();
  menu.MenuPopup();
  // Second becomes active after the menu was shown, and Rename and Delete below still carry its
  // id: the active brush is read at the click, not at the showing.
  Presets->CapturedLibrary->Active = TKitLibrary<ICapturedLibrary>::IdOf(QStringLiteral("Second"));
  for (const char *item : {"MenuCapturedCapture", "MenuCapturedGenerate", "MenuCapturedRename", "MenuCapturedDelete"})
    Click(menu, item);
  // Capture() and Generate() take no id, so their entries are bare.
  EXPECT_EQ(Captured->Calls, (QStringList{"Capture", "Generate", "Rename:" + Id("Second"), "Delete:" + Id("Second")}));
  Click(menu, "MenuCapturedExport");
  Click(menu, "MenuCapturedImport");
  EXPECT_EQ(
      ImportExport->Calls,
      (QStringList{QStringLiteral("ExportPreset:%1:%2").arg(int(TPresetsExporterPreset::Captured)).arg(Id("Second")),
                   "ImportPresets"}));
  Click(menu, "MenuCapturedAsCommand");
  // What the palettes get is the general action SelectCaptured; the id of the active brush is not
  // part of it.
  EXPECT_EQ(CustomPalettes->Added, std::vector<TCustomPaletteAction>{TCustomPaletteAction::SelectCaptured});
  // Edit opens the active brush's pixels as a new document.
  Click(menu, "MenuCapturedEdit");
  ASSERT_EQ(Commands->Calls.size(), 1u);
  EXPECT_EQ(Commands->Calls[0].Name, QStringLiteral("EditPreset"));
  // The command keeps its parameter under a base type. A null result here would mean that Edit
  // passed another kind of parameter.
  const auto edit = std::dynamic_pointer_cast<TEditPresetCommandParameter>(Commands->Calls[0].Parameter);
  ASSERT_TRUE(edit);
  EXPECT_EQ(edit->FPreset, TEditPresetPreset::Captured);
  EXPECT_EQ(edit->FID.toString(), Id("Second"));
  EXPECT_TRUE(edit->FName.startsWith(QStringLiteral("Untitled ")));
  EXPECT_TRUE(Commands->Calls[0].Options.Contains(TCommandOption::IgnoreBlockedUserInteraction));
  // Without an active brush Edit does nothing.
  Presets->CapturedLibrary->Active = QUuid();
  // MenuPopup is not called in between, so the item is still enabled from the last showing and the
  // null id has to be caught by the click itself.
  Click(menu, "MenuCapturedEdit");
  EXPECT_EQ(Commands->Calls.size(), 1u);
}

TEST_F(PresetPopupMenus, ThePaperMenuSavesTheActivePaperAndRemembersTheBoxesStyle) {
  TPresetManagerBasePopupMenu &menu = Menu(S::Paper);
  ExpectRows(menu, {{"MenuPaperCapture", "Capture Paper..."},
                    {"MenuPaperEdit", "Edit Paper"},
                    {"MenuPaperSave", "Save Paper..."},
                    {"MenuPaperSeparator1", "-"},
                    {"MenuPaperListStyle", "List"},
                    {"MenuPaperIconStyle", "Thumbnail"},
                    {"MenuPaperSeparator2", "-"},
                    {"MenuPaperRename", "Rename Paper..."},
                    {"MenuPaperDelete", "Delete Paper"},
                    {"MenuPaperAsCommand", "Paper as Command..."},
                    {"MenuPaperSeparator3", "-"},
                    {"MenuPaperManager", "Preset Manager..."},
                    {"MenuPaperSeparator4", "-"},
                    {"MenuPaperImport", "Import Paper..."},
                    {"MenuPaperExport", "Export Paper..."}});
  // The checks follow the remembered style, not the box's own.
  TOVTPresetComboBox box;
  box.SetStyle(TOVTPresetViewStyle::Icons);
  // Attaches the box so that the style items have a picker to act on. It shows Icons while the
  // remembered style is List, and so the two sources can be told apart.
  menu.SetPopupComponent(&box);
  menu.MenuPopup();
  EXPECT_TRUE(menu.Item(QStringLiteral("MenuPaperListStyle"))->isChecked());
  EXPECT_FALSE(menu.Item(QStringLiteral("MenuPaperIconStyle"))->isChecked());
  // The box already shows Icons, so this click changes just the remembered style. The List click
  // further down is the one that proves that the box is set too.
  Click(menu, "MenuPaperIconStyle");
  EXPECT_EQ(box.Style(), TOVTPresetViewStyle::Icons);
  EXPECT_EQ(Helper().GetStyle(S::Paper), int32_t(TOVTPresetViewStyle::Icons));
  // The checks are read after another showing, when the menu takes them from the remembered style.
  menu.MenuPopup();
  EXPECT_FALSE(menu.Item(QStringLiteral("MenuPaperListStyle"))->isChecked());
  EXPECT_TRUE(menu.Item(QStringLiteral("MenuPaperIconStyle"))->isChecked());
  Click(menu, "MenuPaperListStyle");
  EXPECT_EQ(box.Style(), TOVTPresetViewStyle::List);
  Click(menu, "MenuPaperSave");
  Click(menu, "MenuPaperExport");
  // The single entry also tells that neither the export nor the style items reached the paper
  // helper.
  EXPECT_EQ(Paper->Calls, QStringList{"SaveAs:" + Id("First")});
  EXPECT_EQ(ImportExport->Calls,
            QStringList{QStringLiteral("ExportPreset:%1:%2").arg(int(TPresetsExporterPreset::Paper)).arg(Id("First"))});
  // Style items act at once, outside the command factory: nothing was refused or recorded.
  EXPECT_TRUE(Commands->Calls.empty());
}

TEST_F(PresetPopupMenus, TheImagestampMenuCapturesOnlyWhenTheHelperCan) {
  TPresetManagerBasePopupMenu &menu = Menu(S::Imagestamp);
  ExpectRows(menu, {{"MenuImagestampCapture", "Capture Imagestamp..."},
                    {"MenuImagestampEdit", "Edit Imagestamp"},
                    {"MenuImagestampSeparator1", "-"},
                    {"MenuImagestampListStyle", "List"},
                    {"MenuImagestampIconStyle", "Thumbnail"},
                    {"MenuImagestampSeparator2", "-"},
                    {"MenuImagestampRename", "Rename Imagestamp..."},
                    {"MenuImagestampDelete", "Delete Imagestamp"},
                    {"MenuImagestampAsCommand", "Imagestamp as Command..."},
                    {"MenuImagestampSeparator3", "-"},
                    {"MenuImagestampManager", "Preset Manager..."},
                    {"MenuImagestampSeparator4", "-"},
                    {"MenuImagestampImport", "Import Imagestamp..."},
                    {"MenuImagestampExport", "Export Imagestamp..."}});
  // Two questions are denied; those that are not in the map still answer true.
  Imagestamp->Allowed = {{QStringLiteral("CanCapture"), false}, {QStringLiteral("CanRename"), false}};
  menu.MenuPopup();
  EXPECT_FALSE(menu.Item(QStringLiteral("MenuImagestampCapture"))->isEnabled());
  EXPECT_FALSE(menu.Item(QStringLiteral("MenuImagestampRename"))->isEnabled());
  Imagestamp->Allowed.clear();
  // Clearing Allowed changes the answers, and the menu asks for them again when it is shown.
  menu.MenuPopup();
  EXPECT_TRUE(menu.Item(QStringLiteral("MenuImagestampCapture"))->isEnabled());
  Click(menu, "MenuImagestampCapture");
  EXPECT_EQ(Imagestamp->Calls, QStringList{"Capture"});
}

TEST_F(PresetPopupMenus, TheGradientMenuMapsEditsAndExportsTheActiveGradient) {
  TPresetManagerBasePopupMenu &menu = Menu(S::Gradient);
  ExpectRows(menu, {{"MenuGradientCapture", "Capture Gradient..."},
                    {"MenuGradientMap", "Map Gradient"},
                    {"MenuGradientSeparator1", "-"},
                    {"MenuGradientListStyle", "List"},
                    {"MenuGradientIconStyle", "Thumbnail"},
                    {"MenuGradientSeparator2", "-"},
                    {"MenuGradientEdit", "Edit Gradient..."},
                    {"MenuGradientSave", "Save Gradient..."},
                    {"MenuGradientSeparator3", "-"},
                    {"MenuGradientRename", "Rename Gradient..."},
                    {"MenuGradientDelete", "Delete Gradient"},
                    {"MenuGradientAsCommand", "Gradient as Command..."},
                    {"MenuGradientSeparator4", "-"},
                    {"MenuGradientManager", "Preset Manager..."},
                    {"MenuGradientSeparator5", "-"},
                    {"MenuGradientImport", "Import Gradient..."},
                    {"MenuGradientExport", "Export Gradient..."}});
  // Without a document: no capture, no map; the others keep their own rules.
  Gradient->Allowed = {{QStringLiteral("CanCapture"), false}, {QStringLiteral("CanMap"), false}};
  menu.MenuPopup();
  EXPECT_FALSE(menu.Item(QStringLiteral("MenuGradientCapture"))->isEnabled());
  EXPECT_FALSE(menu.Item(QStringLiteral("MenuGradientMap"))->isEnabled());
  EXPECT_TRUE(menu.Item(QStringLiteral("MenuGradientEdit"))->isEnabled());
  Gradient->Allowed.clear();
  menu.MenuPopup();
  // The clicks come in another order than the rows, and the recorded calls follow the clicks.
  // Capture stands last and without an id, while the other three carry the active gradient.
  for (const char *item : {"MenuGradientMap", "MenuGradientEdit", "MenuGradientSave", "MenuGradientCapture"})
    Click(menu, item);
  EXPECT_EQ(Gradient->Calls,
            (QStringList{"Map:" + Id("First"), "Edit:" + Id("First"), "SaveAs:" + Id("First"), "Capture"}));
  Click(menu, "MenuGradientExport");
  EXPECT_EQ(
      ImportExport->Calls,
      QStringList{QStringLiteral("ExportPreset:%1:%2").arg(int(TPresetsExporterPreset::Gradient)).arg(Id("First"))});
}

TEST_F(PresetPopupMenus, TheCustomShapeMenuHasNoCaptureEditCommandOrExport) {
  TPresetManagerBasePopupMenu &menu = Menu(S::CustomShape);
  ExpectRows(menu, {{"MenuCustomShapeListStyle", "List"},
                    {"MenuCustomShapeIconStyle", "Thumbnail"},
                    {"MenuCustomShapeSeparator1", "-"},
                    {"MenuCustomShapeRename", "Rename Custom Shape..."},
                    {"MenuCustomShapeDelete", "Delete Custom Shape"},
                    {"MenuCustomShapeSeparator2", "-"},
                    {"MenuCustomShapeManager", "Preset Manager..."},
                    {"MenuCustomShapeSeparator3", "-"},
                    {"MenuCustomShapeImport", "Import Custom Shape..."}});
  // Item answers null for the missing export row, which is why Click asserts on its result.
  EXPECT_EQ(menu.Item(QStringLiteral("MenuCustomShapeExport")), nullptr);
  CustomShape->Allowed = {{QStringLiteral("CanDelete"), false}};
  menu.MenuPopup();
  // Six items that are not separators, less the denied Delete, leave five.
  EXPECT_EQ(Enabled(menu), (QStringList{"MenuCustomShapeListStyle", "MenuCustomShapeIconStyle", "MenuCustomShapeRename",
                                        "MenuCustomShapeManager", "MenuCustomShapeImport"}));
  Click(menu, "MenuCustomShapeRename");
  EXPECT_EQ(CustomShape->Calls, QStringList{"Rename:" + Id("First")});
}

TEST_F(PresetPopupMenus, TheBrushMenuWorksOnTheActiveVariantAndCategory) {
  // The menu fetched for the variant selector also has items for the active category, so two ids
  // are in play here where the other menus have one.
  TPresetManagerBasePopupMenu &menu = Menu(S::Variant);
  ExpectRows(menu, {{"MenuBrushCapture", "Capture Brush..."},
                    {"MenuBrushSeparator1", "-"},
                    {"MenuBrushSaveVariant", "Save Variant..."},
                    {"MenuBrushRenameVariant", "Rename Variant..."},
                    {"MenuBrushDeleteVariant", "Delete Variant"},
                    {"MenuBrushSetDefaultVariant", "Set Default Variant"},
                    {"MenuBrushVariantAsCommand", "Variant as Command..."},
                    {"MenuBrushSeparator2", "-"},
                    {"MenuBrushRenameCategory", "Rename Category..."},
                    {"MenuBrushDeleteCategory", "Delete Category"},
                    {"MenuBrushSeparator3", "-"},
                    {"MenuBrushCategoryView", "Category View"},
                    {"MenuBrushVariantView", "Variant View"},
                    {"MenuBrushSeparator4", "-"},
                    {"MenuBrushRestoreDefaultVariant", "Restore Default Variant"},
                    {"MenuBrushRestoreAllDefaultVariants", "Restore All Default Variants"},
                    {"MenuBrushSeparator5", "-"},
                    {"MenuBrushManager", "Preset Manager..."},
                    {"MenuBrushSeparator6", "-"},
                    {"MenuBrushImport", "Import Brush..."},
                    {"MenuBrushExport", "Export Brush..."}});
  // The submenus are menus of their own; ExpectRows on the outer menu has compared no more than
  // their captions.
  ExpectRows(*menu.Item(QStringLiteral("MenuBrushCategoryView"))->menu(),
             {{"MenuBrushCategoryListStyle", "List"}, {"MenuBrushCategoryIconStyle", "Thumbnail"}});
  // Strich-Vorschau is the one caption that the kit's localization changes, which shows that
  // captions pass through it.
  ExpectRows(*menu.Item(QStringLiteral("MenuBrushVariantView"))->menu(),
             {{"MenuBrushVariantListStyle", "List"},
              {"MenuBrushVariantIconStyle", "Thumbnail"},
              {"MenuBrushVariantDetailedStyle", "Strich-Vorschau"}});
  // The category's only variant stays; the only category stays.
  Brushes->Allowed = {{QStringLiteral("CanDelete:variant"), false},
                      {QStringLiteral("CanDelete:category"), false},
                      {QStringLiteral("CanSave"), false}};
  menu.MenuPopup();
  EXPECT_FALSE(menu.Item(QStringLiteral("MenuBrushDeleteVariant"))->isEnabled());
  EXPECT_FALSE(menu.Item(QStringLiteral("MenuBrushDeleteCategory"))->isEnabled());
  EXPECT_FALSE(menu.Item(QStringLiteral("MenuBrushSetDefaultVariant"))->isEnabled());
  // CanRename:category is not in the map and answers true, although the same category may not be
  // deleted.
  EXPECT_TRUE(menu.Item(QStringLiteral("MenuBrushRenameCategory"))->isEnabled());
  // The default variant style, Detailed, checks Stroke Thumbnail; the category list is List.
  EXPECT_TRUE(menu.Item(QStringLiteral("MenuBrushVariantDetailedStyle"))->isChecked());
  EXPECT_FALSE(menu.Item(QStringLiteral("MenuBrushVariantListStyle"))->isChecked());
  EXPECT_TRUE(menu.Item(QStringLiteral("MenuBrushCategoryListStyle"))->isChecked());
  Brushes->Allowed.clear();
  menu.MenuPopup();
  TOVTBrushSelector selector;
  // From here on the style items have a picker to act on, whose combo box keeps one style for
  // variants and another for categories.
  menu.SetPopupComponent(&selector);
  EXPECT_TRUE(menu.Item(QStringLiteral("MenuBrushVariantIconStyle"))->isEnabled());
  EXPECT_TRUE(menu.Item(QStringLiteral("MenuBrushVariantView"))->isEnabled());
  Click(menu, "MenuBrushVariantIconStyle");
  Click(menu, "MenuBrushCategoryIconStyle");
  EXPECT_EQ(selector.ComboBox()->VariantStyle(), TOVTPresetViewStyle::Icons);
  EXPECT_EQ(selector.ComboBox()->CategoryStyle(), TOVTPresetViewStyle::Icons);
  // The helper remembers the two styles apart, under S::Variant and S::Category, so one click must
  // not overwrite the other's value.
  EXPECT_EQ(Helper().GetStyle(S::Variant), int32_t(TOVTPresetViewStyle::Icons));
  EXPECT_EQ(Helper().GetStyle(S::Category), int32_t(TOVTPresetViewStyle::Icons));
  // The ids are taken from the library that the menus are given. They differ, so a call that went
  // to the wrong one would show in the list below.
  const QString variant = Presets->BrushLibrary->Variant.toString();
  const QString category = Presets->BrushLibrary->Category.toString();
  for (const char *item :
       {"MenuBrushSaveVariant", "MenuBrushRenameVariant", "MenuBrushRenameCategory", "MenuBrushDeleteCategory",
        "MenuBrushRestoreDefaultVariant", "MenuBrushRestoreAllDefaultVariants"})
    Click(menu, item);
  // Three of these calls take the variant, two take the category, and restoring all takes no id.
  EXPECT_EQ(Brushes->Calls, (QStringList{"SaveVariantAs:" + variant, "RenameVariant:" + variant,
                                         "RenameCategory:" + category, "DeleteCategory:" + category,
                                         "RestoreDefaultVariant:" + variant, "RestoreAllDefaultVariants"}));
  Click(menu, "MenuBrushExport");
  // A brush is exported by the id of its variant, not by that of its category.
  EXPECT_EQ(ImportExport->Calls,
            QStringList{QStringLiteral("ExportPreset:%1:%2").arg(int(TPresetsExporterPreset::Brush)).arg(variant)});
  Click(menu, "MenuBrushCapture");
  // Capture in the brush menu lands at the captured helper, the same one that the captured menu
  // uses.
  EXPECT_EQ(Captured->Calls, QStringList{"Capture"});
}

TEST_F(PresetPopupMenus, WithoutThePresetManagerOrCustomPalettesTheirItemsAreDisabled) {
  // Both flags are set before Menu creates the helper, so the services it asks for already lack
  // the manager and the palettes.
  PresetManagerRegistered = false;
  WithCustomPalettes = false;
  for (S selector : {S::Captured, S::Paper, S::Imagestamp, S::Gradient, S::CustomShape, S::Variant}) {
    TPresetManagerBasePopupMenu &menu = Menu(selector);
    menu.MenuPopup();
    for (const QString &item : Enabled(menu)) {
      // The end of the name is compared because the rest differs between menus: MenuPaperAsCommand
      // and MenuBrushVariantAsCommand both end in AsCommand. The custom shape menu has no such
      // item and passes that check as it is.
      EXPECT_FALSE(item.endsWith(QLatin1String("Manager"))) << item.toStdString();
      EXPECT_FALSE(item.endsWith(QLatin1String("AsCommand"))) << item.toStdString();
    }
  }
}

TEST_F(PresetPopupMenus, ThePresetManagerItemRunsItsCommandByName) {
  TPresetManagerBasePopupMenu &menu = Menu(S::Gradient);
  menu.MenuPopup();
  // The counterpart of the test above: with the custom palettes present, the item is enabled.
  EXPECT_TRUE(menu.Item(QStringLiteral("MenuGradientAsCommand"))->isEnabled());
  Click(menu, "MenuGradientManager");
  ASSERT_EQ(Commands->Calls.size(), 1u);
  EXPECT_EQ(Commands->Calls[0].Name, QStringLiteral("ShowPresetManager"));
  // Unlike EditPreset, this command gets neither a parameter nor an option.
  EXPECT_EQ(Commands->Calls[0].Parameter, nullptr);
  EXPECT_TRUE(Commands->Calls[0].Options.IsEmpty());
}

TEST_F(PresetPopupMenus, WhileAToolIsInUseEveryItemIsDisabled) {
  // Allowed is empty in every helper, so all their questions are answered with yes. That nothing
  // is enabled is therefore due to the busy tool alone.
  Tools->Busy = true;
  for (S selector : {S::Captured, S::Paper, S::Imagestamp, S::Gradient, S::CustomShape, S::Variant}) {
    TPresetManagerBasePopupMenu &menu = Menu(selector);
    menu.MenuPopup();
    EXPECT_TRUE(Enabled(menu).isEmpty()) << int(selector);
  }
  // The next showing after the stroke sets the states anew.
  Tools->Busy = false;
  // The next line fetches the menu anew and reads the state set here, which works because the
  // helper returns the same menu for the same selector.
  Menu(S::Paper).MenuPopup();
  EXPECT_TRUE(Menu(S::Paper).Item(QStringLiteral("MenuPaperExport"))->isEnabled());
}

TEST_F(PresetPopupMenus, AnItemClosesThePickersOpenDropDownFirst) {
  TPresetManagerBasePopupMenu &menu = Menu(S::Paper);
  TOVTPresetComboBox box;
  box.show();
  box.DropDown(TOVTPlacement::Bottom);
  // Without this check, a box that had not opened at all would pass the test below.
  ASSERT_TRUE(box.DropDownOpen());
  menu.SetPopupComponent(&box);
  // The menu was not shown in this test, so Rename works with the state it has had since its
  // creation.
  Click(menu, "MenuPaperRename");
  EXPECT_FALSE(box.DropDownOpen());
  EXPECT_EQ(Paper->Calls, QStringList{"Rename:" + Id("First")});
}

} // namespace SelectorHelperTests
