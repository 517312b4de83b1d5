// The View and Help menus over real documents: which items a document, its guides and its
// impasto enable, the show/hide captions and checked marks, and the Help items while the menus
// are blocked.

#include "ui/mainwindow/menus/MainformUnit.MenuHelper.ViewItem.h"

#include "commands/Velmira.Command.ShowGrid.h"
#include "commands/Velmira.Command.ShowWebsite.h"
#include "tests/support/Velmira.FailureKit.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/mainwindow/menus/MenuDocumentKit.h"
#include "ui/mainwindow/MainformUnit.MenuTree.h"
#include "ui/mainwindow/menus/MainformUnit.MenuHelper.HelpItem.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.About.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.CheckForUpdates.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ClearGuides.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.GetSupport.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.OnlineHelp.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHideGrid.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHideGuides.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ShowHideImpasto.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.SystemInformation.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ToggleLockGuides.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ToggleSnapToBounds.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ZoomIn.h"
#include "ui/mainwindow/menus/Velmira.MenuCommand.ZoomOut.h"

#include <QWidget>

namespace {

using namespace MenuCommands;
using L = TMenuKitLayer;

// Fixture that hangs nine top menus on one plain widget and finds their items by object name.
// Tests that need the whole section build it themselves after registering their commands; others
// drive single commands directly.
struct ViewAndHelpMenus : MenuDocumentTest {
  void SetUp() override {
    MenuDocumentTest::SetUp();
    // The loop variable is a reference to the pointer, so the array's own slots are filled. Window
    // is the parent and deletes the menus.
    for (QMenu*& menu : Menus)
      menu = new QMenu(&Window);
    // The array is positional and counted from zero: slot 6 is the View menu and slot 8 the Help
    // menu. The other seven stay unnamed.
    Menus[6]->setObjectName(QStringLiteral("MenuView"));
    Menus[8]->setObjectName(QStringLiteral("MenuHelp"));
    CreateMenuTree(Menus);
  }
  void TearDown() override {
    // Drops the fixture's reference to the command factory while the base fixture's services are
    // still up, since the registered commands were given Status and Factory.
    Commands.reset();
    MenuDocumentTest::TearDown();
  }
  // The search goes through submenus too. It gives null for an unknown name and callers
  // dereference the result at once, so the name must match an existing action exactly.
  QAction* Item(const char* name) { return Window.findChild<QAction*>(QString::fromLatin1(name)); }

  QWidget Window;
  std::array<QMenu*, 9> Menus{};
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TMapMenuCommandFactory> Commands = std::make_shared<TMapMenuCommandFactory>();
  // Member initializers run before SetUp, so Factory, Documents, Localization, Dialogs and Status
  // must already be set when the base fixture's constructor ends.
  std::shared_ptr<TMenuHelperPlugin> Plugins =
      std::make_shared<TMenuHelperPlugin>(Factory, std::make_shared<TFormatsPluginHost>(),
                                          std::make_shared<TPluginMenuItems>(), Documents, Localization, Dialogs, Status);
};

TEST_F(ViewAndHelpMenus, ViewItemsCaptionsAndMarksFollowTheDocument) {
  // Each command is registered under its class name as a string, and that is the key by which the
  // section asks for it. No zoom command is added, which the check on MenuViewZoomIn relies on.
  Commands->Add<TShowHideGridCommand>("TShowHideGridCommand", Status, Factory);
  Commands->Add<TShowHideGuidesCommand>("TShowHideGuidesCommand", Status, Factory);
  Commands->Add<TShowHideImpastoCommand>("TShowHideImpastoCommand", Status, Factory);
  Commands->Add<TToggleSnapToBoundsCommand>("TToggleSnapToBoundsCommand", Status, Factory, Preferences);
  Commands->Add<TToggleLockGuidesCommand>("TToggleLockGuidesCommand", Status, Factory);
  Commands->Add<TClearGuidesCommand>("TClearGuidesCommand", Status, Factory);
  TMenuHelperViewItem section(Commands, Plugins, Status, Localization, Preferences);
  section.Initialize(&Window);
  // Read before the first section.Update, so the separator must already be hidden once Initialize
  // returns.
  EXPECT_FALSE(Item("MenuSeparator36")->isVisible());
  // Without a tool the zoom items run nothing.
  EXPECT_FALSE(Item("MenuViewZoomIn")->isEnabled());
  // Set once for every row. The snap mark is still expected off in the row without a document, so
  // the mark needs both the preference and an open document.
  Preferences->SetValue(TPreferencesEntry::SnapToBounds, TVariantValue(true));

  // One row per situation, filled by position, so a new field has to be added at the same place in
  // each row. Everything up to Locked is put into the document or the menus, and everything from
  // Grid on is what the items must then show.
  const struct {
    const char* Name;
    TMenuKitDocument Document;
    bool Blocked, Guide, GuidesShown, GridShown, Impasto, ImpastoLit, Locked;
    // Expected enabled states. Grid also stands for the snap item and Guides for the clear item,
    // because each pair has the same condition: a document for the first, at least one guide for
    // the second.
    bool Grid, Guides, ImpastoItem;
    // A caption says Hide only if the thing exists and is shown. With GuidesShown set but no guide
    // the caption stays "Show Guides", and with ImpastoLit set but no impasto it stays "Show
    // Impasto".
    const char* GridText;
    const char* GuidesText;
    const char* ImpastoText;
    // Expected check marks. In the blocked row the items are disabled, yet both marks and the Hide
    // captions are still expected, so blocking must not stop them from following the document.
    bool Snap, LockMark;
  } cases[] = {
      {"no document", {}, false, false, false, false, false, false, false, false, false, false, "Show Grid",
       "Show Guides", "Show Impasto", false, false},
      {"grid shown", {L::Pixel}, false, false, false, true, false, false, false, true, false, false, "Hide Grid",
       "Show Guides", "Show Impasto", true, false},
      {"guides shown without a guide", {L::Pixel}, false, false, true, false, false, false, false, true, false, false,
       "Show Grid", "Show Guides", "Show Impasto", true, false},
      {"a guide shown, locked", {L::Pixel}, false, true, true, false, false, false, true, true, true, false,
       "Show Grid", "Hide Guides", "Show Impasto", true, true},
      {"lighting on without impasto", {L::Pixel}, false, false, false, false, false, true, false, true, false, false,
       "Show Grid", "Show Guides", "Show Impasto", true, false},
      {"impasto lit", {L::Pixel}, false, false, false, false, true, true, false, true, false, true, "Show Grid",
       "Show Guides", "Hide Impasto", true, false},
      {"impasto unlit", {L::Pixel}, false, false, false, false, true, false, false, true, false, true, "Show Grid",
       "Show Guides", "Show Impasto", true, false},
      {"menus blocked", {L::Pixel}, true, true, true, true, true, true, true, false, false, false, "Hide Grid",
       "Hide Guides", "Hide Impasto", true, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Name);
    // The row without a document gets null here and skips the setup, so its other flags would have
    // no effect.
    if (TDocumentData* data = Open(c.Document)) {
      if (c.Guide)
        data->Grid().AddGuide(5, TZTKGuideOrientation::Horizontal);
      // Starts empty for each row, so the set holds exactly the flags of that row. For "grid
      // shown" it is the grid alone.
      TZTKGridElements shown;
      if (c.GuidesShown)
        shown.Include(TZTKGridElement::Guides);
      if (c.GridShown)
        shown.Include(TZTKGridElement::Grid);
      data->Grid().SetElements(shown);
      data->Grid().SetGuidesLocked(c.Locked);
      // Having impasto belongs to the active layer, while its visibility belongs to the document.
      // The two are set apart so that a row can have either one without the other.
      if (c.Impasto)
        data->Layer().Active()->AddImpasto();
      data->Data().Impasto().SetVisible(c.ImpastoLit);
    }
    Interaction->Blocked = c.Blocked;
    // The order matters: the document and the blocked flag are changed first, then Status takes in
    // the new state, and then the section brings its items up to date.
    Status->Update();
    section.Update();
    EXPECT_EQ(Item("MenuViewShowHideGrid")->isEnabled(), c.Grid);
    EXPECT_EQ(Item("MenuViewShowHideGuides")->isEnabled(), c.Guides);
    EXPECT_EQ(Item("MenuViewClearGuides")->isEnabled(), c.Guides);
    EXPECT_EQ(Item("MenuViewShowHideImpasto")->isEnabled(), c.ImpastoItem);
    EXPECT_EQ(Item("MenuViewSnap")->isEnabled(), c.Grid);
    EXPECT_EQ(Item("MenuViewShowHideGrid")->text(), QString::fromLatin1(c.GridText));
    EXPECT_EQ(Item("MenuViewShowHideGuides")->text(), QString::fromLatin1(c.GuidesText));
    EXPECT_EQ(Item("MenuViewShowHideImpasto")->text(), QString::fromLatin1(c.ImpastoText));
    // No row touches a perspective grid, so this caption is the same throughout.
    EXPECT_EQ(Item("MenuViewShowHidePersGrid")->text(), QStringLiteral("Show Perspective Grid"));
    EXPECT_EQ(Item("MenuViewSnap")->isChecked(), c.Snap);
    EXPECT_EQ(Item("MenuViewLockGuides")->isChecked(), c.LockMark);
  }
}

// Executes the commands without a menu section and looks at the actions they start. Grid and
// guides go through the action factory, while snapping changes a preference.
TEST_F(ViewAndHelpMenus, ViewItemsRunTogglesAndSnapFlipsThePreference) {
  TShowHideGridCommand grid{Status, Factory};
  TShowHideGuidesCommand guides{Status, Factory};
  TToggleSnapToBoundsCommand snap{Status, Factory, Preferences};
  TDocumentData* data = Open({L::Pixel});
  // Without a guide the guides item is disabled, as the table above shows, so the document needs
  // one before that command can run.
  data->Grid().AddGuide(5, TZTKGuideOrientation::Vertical);
  ASSERT_EQ(Runs(grid), QStringList{QStringLiteral("ShowGrid")});
  // Both items start the same ShowGrid action. The element set in the parameter is what tells them
  // apart, so checking the action name alone would not notice a mix-up.
  EXPECT_EQ(Parameter<TShowGridCommandParameter>().FElements, TZTKGridElements{TZTKGridElement::Grid});
  EXPECT_EQ(Parameter<TShowGridCommandParameter>().FAction, TShowGridAction::Toggle);
  ASSERT_EQ(Runs(guides), QStringList{QStringLiteral("ShowGrid")});
  EXPECT_EQ(Parameter<TShowGridCommandParameter>().FElements, TZTKGridElements{TZTKGridElement::Guides});
  // Nothing has been stored yet, so this pins the default: snapping is off. Two flips then lead
  // from off to on and back to off.
  EXPECT_FALSE(TToggleSnapToBoundsCommand::SnapToBounds(*Preferences));
  snap.Execute();
  EXPECT_TRUE(TToggleSnapToBoundsCommand::SnapToBounds(*Preferences));
  snap.Execute();
  EXPECT_FALSE(TToggleSnapToBoundsCommand::SnapToBounds(*Preferences));
  // The two actions come from the grid and guides commands. The two snap executions add none.
  EXPECT_EQ(Factory->Actions.size(), 2u);
}

// A zoom tool that counts its steps.
class TCountingZoomTool : public TOneTool, public IZoomTool {
public:
  TZoomToolDirection GetDirection() const override { return {}; }
  void SetDirection(TZoomToolDirection) override {}
  void ActualPixels() override {}
  void FitOnScreen() override {}
  void PrintSize() override {}
  void ZoomTo(float) override {}
  void ZoomIn(TPoint) override {}
  void ZoomOut(TPoint) override {}
  // Steps is a net count, up for in and down for out. The overloads that take a point leave it
  // alone, so a command calling those would be noticed by a wrong total.
  void ZoomIn() override { ++Steps; }
  void ZoomOut() override { --Steps; }
  int Steps = 0;
};

TEST_F(ViewAndHelpMenus, ZoomItemsDriveTheZoomToolWhileItIsRegistered) {
  auto tools = std::make_shared<TOneToolRegistry>();
  // Both commands are built before the zoom tool exists and share the registry. They must look the
  // tool up when asked, since one remembered from construction would miss the later swap.
  TZoomInCommand zoomIn{Status, Factory, tools};
  TZoomOutCommand zoomOut{Status, Factory, tools};
  Open({L::Pixel});
  // The registry's one tool is no zoom tool.
  EXPECT_FALSE(Enabled(zoomIn));
  auto zoom = std::make_shared<TCountingZoomTool>();
  tools->Tool = zoom;
  EXPECT_TRUE(Enabled(zoomIn));
  zoomIn.Execute();
  zoomIn.Execute();
  zoomOut.Execute();
  // Two steps in and one out: 2 - 1 = 1.
  EXPECT_EQ(zoom->Steps, 1);
  // Each of the three executions also passes through the action factory, besides moving the tool.
  EXPECT_EQ(Factory->Actions.size(), 3u);
  // The zoom tool is still registered, so the missing document alone is what disables the item.
  Open({});
  EXPECT_FALSE(Enabled(zoomOut));
}

TEST_F(ViewAndHelpMenus, HelpItemsNeedOnlyUnlockedMenus) {
  TOnlineHelpCommand help{Status, Factory};
  TGetSupportCommand support{Status, Factory};
  TSystemInformationCommand information{Status, Factory};
  TAboutCommand about{Status, Factory};
  // Goes through all four combinations to show that the document has no influence and the blocked
  // flag decides alone.
  for (const bool document : {false, true}) {
    for (const bool blocked : {false, true}) {
      // Gives each combination its own number from 0 to 3: a document with unblocked menus is 1 *
      // 2 + 0 = 2.
      SCOPED_TRACE(document * 2 + blocked);
      Open(document ? TMenuKitDocument{L::Pixel} : TMenuKitDocument{});
      Interaction->Blocked = blocked;
      // The list type is spelled out because the four pointers have different types, from which no
      // common element type would be deduced.
      for (IMenuCommand* command : std::initializer_list<IMenuCommand*>{&help, &support, &information, &about})
        EXPECT_EQ(Enabled(*command), !blocked);
    }
  }
  Open({});
  ASSERT_EQ(Runs(help), QStringList{QStringLiteral("ShowWebsite")});
  // Online help and support start the same ShowWebsite action, so the site in the parameter has to
  // be checked as well.
  EXPECT_EQ(Parameter<TShowWebsiteCommandParameter>().FSite, TShowWebsiteSite::OnlineHelp);
  ASSERT_EQ(Runs(support), QStringList{QStringLiteral("ShowWebsite")});
  EXPECT_EQ(Parameter<TShowWebsiteCommandParameter>().FSite, TShowWebsiteSite::Support);
  EXPECT_EQ(Runs(information), QStringList{QStringLiteral("ShowSystemInformation")});
  EXPECT_EQ(Runs(about), QStringList{QStringLiteral("ShowAbout")});

  // Nothing was added to Commands in this test, so the section is built over an empty command
  // factory.
  TMenuHelperHelpItem section(Commands, Plugins, Status);
  section.Initialize(&Window);
  Status->Update();
  section.Update();
  // No plug-in has an About entry; Check for Updates waits for the updater.
  EXPECT_FALSE(Window.findChild<QMenu*>(QStringLiteral("MenuHelpAboutPlugins"))->menuAction()->isEnabled());
  EXPECT_FALSE(Item("MenuHelpCheckForUpdates")->isEnabled());
}

// An updater that only answers whether it is busy.
class TBusyUpdater : public IProductUpdater {
public:
  void Initialize() override {}
  bool LoadSession(const QMap<QString, QString>*) override { return true; }
  bool SaveSession(QMap<QString, QString>*) override { return true; }
  void CheckScheduled() override {}
  TProductUpdaterInstallResult Install() override { return TProductUpdaterInstallResult::Error; }
  bool IsBusy() override { return Busy; }
  bool HasUpdate() override { return false; }
  // Public so that a test can change it between two calls; IsBusy reads it afresh each time.
  bool Busy = false;
};

TEST_F(ViewAndHelpMenus, CheckForUpdatesWaitsWhileTheUpdaterIsBusyOrTheMenusAreLocked) {
  auto updater = std::make_shared<TBusyUpdater>();
  TCheckForUpdatesCommand check{Status, Factory, updater};
  Open({});
  for (const bool busy : {false, true})
    for (const bool blocked : {false, true}) {
      // Numbered as in the Help test: busy with unblocked menus is 1 * 2 + 0 = 2.
      SCOPED_TRACE(busy * 2 + blocked);
      updater->Busy = busy;
      Interaction->Blocked = blocked;
      // Enabled in one of the four combinations, when the updater is idle and the menus are
      // unblocked. Either condition is enough to disable the item.
      EXPECT_EQ(Enabled(check), !busy && !blocked);
    }
  // The loop ends with both flags set, so both are cleared before the command is run.
  Interaction->Blocked = false;
  updater->Busy = false;
  EXPECT_EQ(Runs(check), QStringList{QStringLiteral("CheckForUpdates")});
  // A check that starts while the menu shows the item enabled stops the click.
  updater->Busy = true;
  EXPECT_TRUE(Runs(check).isEmpty());
  // A null updater is accepted and leaves the item disabled. The menus are unblocked at this
  // point, so nothing else accounts for it.
  TCheckForUpdatesCommand withoutUpdater{Status, Factory, nullptr};
  EXPECT_FALSE(Enabled(withoutUpdater));
}

} // namespace
