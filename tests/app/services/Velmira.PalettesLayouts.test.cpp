// The palettes as the real main window lays them out at start and keeps them at its close,
// through the real registry, dock area, session file and layout library with the
// installation's standard layout.

#include "tests/Velmira.TestPaths.h"
#include "app/services/Velmira.PalettesLayouts.h"

#include "app/settings/Velmira.SessionStore.h"
#include "core/Velmira.Application.h"
#include "core/Velmira.StandardResources.h"
#include "tests/app/TestApplication.h"
#include "tests/app/startup/IsolatedFolders.h"
#include "tests/core/Core.Logging.Installed.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/ui/mainwindow/MainFormServicesKit.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/docking/OVT.FMX.DockArea.h"
#include "ui/docking/Velmira.Palettes.h"
#include "ui/docking/Velmira.PalettesLayoutLibrary.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/mainwindow/MainformUnit.PalettesHelper.h"
#include "ui/mainwindow/MainformUnit.Session.h"
#include "ui/mainwindow/MainformUnit.h"

#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// The program log's lines while it lives; the main window's kit has a TLogLines of its own.
class TLayoutRunLog {
public:
  // The handler captures this and may run on whichever thread logs, so FLock guards FLines on both
  // the writing and the reading side.
  TLayoutRunLog() {
    FInstalled.Log().SetOnNewMsg([this](const TLogMsg& msg) {
      std::lock_guard lock(FLock);
      FLines.append(msg.Msg);
    });
  }
  // Members go in reverse order, so FLines and FLock die before FInstalled. Detaching the handler
  // first keeps a late message from writing to a destroyed list.
  ~TLayoutRunLog() { FInstalled.Log().SetOnNewMsg({}); }
  // Gives back a copy made under the lock, so a test can filter it while further messages arrive.
  QStringList Lines() const {
    std::lock_guard lock(FLock);
    return FLines;
  }

private:
  TInstalledLog FInstalled;
  mutable std::mutex FLock;
  QStringList FLines;
};

// A dock frame with no content that is its own palette. The one string serves as id and window
// title, and both session methods answer false, so the frame itself keeps nothing between runs.
class TLayoutRunFrame : public TOVTDockFrame, public IPalette {
public:
  TLayoutRunFrame(TOVTDockFrameStyle style, const QString& id) : TOVTDockFrame(style, id) { setWindowTitle(id); }
  QString ID() const override { return Ident(); }
  QString GetTitle() const override { return windowTitle(); }
  TPaletteKind GetKind() const override { return TPaletteKind::Default; }
  bool LoadSession(const TSessionValues*) override { return false; }
  bool SaveSession(TSessionValues*) override { return false; }
};

// The palettes the program has today: the buttons and options bars, the tools and four palettes.
class TLayoutRunFactory : public IDefaultPalettesFactory, public ICustomPalettesFactory {
public:
  std::unique_ptr<TOVTDockFrame> CreateNew(const QString&, const TCustomPaletteCommand&) override { return nullptr; }
  // One class stands in for both factories. With Custom false it makes six frames, two property
  // bars, one toolbar and three palettes; with Custom true the list is empty, so no id reaches the
  // registry twice.
  std::vector<std::unique_ptr<TOVTDockFrame>> CreateAll() override {
    std::vector<std::unique_ptr<TOVTDockFrame>> frames;
    if (!Custom) {
      frames.push_back(std::make_unique<TLayoutRunFrame>(TOVTDockFrameStyle::PropertyBar, "buttons"));
      frames.push_back(std::make_unique<TLayoutRunFrame>(TOVTDockFrameStyle::PropertyBar, "options"));
      frames.push_back(std::make_unique<TLayoutRunFrame>(TOVTDockFrameStyle::ToolBar, "tools"));
      for (const char* id : {"colors", "layers", "history"})
        frames.push_back(std::make_unique<TLayoutRunFrame>(TOVTDockFrameStyle::Palette, id));
    }
    return frames;
  }
  bool Custom = false;
};

class TLayoutRunGuard : public IPalettesGuard {
public:
  void SendToBack() override {}
  void BringToFront() override {}
};

// The run loads its presets from this folder and also names it to the library as the standard one,
// so both must come from the same place.
QString StandardLayoutsFolder() { return QStringLiteral(VELMIRA_TEST_DATA "/../../data/Standard/Palettes Layouts"); }

// One run of the program as far as the palettes go: the session read as SessionInit reads it,
// the main window made and shown, and at the close the session written as SessionRelease does.
class TLayoutRun {
public:
  // The order matters: presets, then the stored session, then the registry, and the window last,
  // because the window lays out the palettes from what the library holds by then.
  TLayoutRun() {
    Library->LoadPresets(StandardLayoutsFolder());
    Library->LoadPresets(GetUserPalettesLayoutsPath());
    TSessionStore session;
    // When the file does not load or lacks the section, LoadSession is not called and the library
    // has just its presets to offer, as on a first start.
    if (session.LoadFrom(GetSessionFileName())) {
      if (const auto values = session.ReadSection(TSessionSection::PalettesLayout))
        Library->LoadSession(*values);
    }
    // Set before the window exists, so the helper already finds the value when the window first
    // uses it.
    Preferences->SetValue(TPreferencesEntry::SavePalettesLayout, true);
    Palettes->Initialize();
    Form = new TMainForm(Services.Container, [](QWidget&) {}, 0ms);
    Form->resize(1280, 800);
    Form->show();
    // The wait keeps the event loop running, so work the window puts off until after show() is
    // done before a test looks at the palettes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Form->IsReady(); }));
  }
  // The window goes before the services it uses, which are members and die after this body. If it
  // is already gone, the QPointer gives null and the delete does nothing.
  ~TLayoutRun() { delete Form.data(); }

  // Closes the window and writes the session.
  void Close() {
    // The window closes before the library is asked for its values, so what the window keeps at
    // its close is part of what is written. A failed ASSERT leaves only Close, not the calling
    // test.
    ASSERT_TRUE(Form->close());
    QDir().mkpath(GetUserDataPath());
    TSessionStore session;
    ASSERT_TRUE(session.CreateEmpty(GetSessionFileName()));
    TSessionValues layout;
    Library->SaveSession(layout);
    session.WriteSection(TSessionSection::PalettesLayout, layout);
    ASSERT_TRUE(session.SaveTo(GetSessionFileName()));
  }

  TFireDockControlPanel* Panel(const char* id) const { return Palettes->DockPanel(QString::fromLatin1(id)); }

  // The declaration order below is also the order of construction: Palettes takes Messenger and
  // both factories, and Services takes Palettes, Library and Preferences. Moving a member above
  // one it uses would hand over an empty pointer.
  std::shared_ptr<TLayoutRunFactory> Factory = std::make_shared<TLayoutRunFactory>();
  std::shared_ptr<TLayoutRunFactory> Customs = [] {
    auto customs = std::make_shared<TLayoutRunFactory>();
    customs->Custom = true;
    return customs;
  }();
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TPalettes> Palettes =
      std::make_shared<TPalettes>(Messenger, Factory, Customs, std::make_shared<TLayoutRunGuard>());
  std::shared_ptr<TPalettesLayoutLibrary> Library = std::make_shared<TPalettesLayoutLibrary>(
      std::make_shared<TStandardResources>(), StandardLayoutsFolder(), GetUserPalettesLayoutsPath(), "0.1");
  std::shared_ptr<TStandInPreferences> Preferences = std::make_shared<TStandInPreferences>();
  TMainFormServices Services{nullptr, std::make_shared<TPalettesHelper>(Palettes, Library, Preferences)};
  QPointer<TMainForm> Form;
};

class PalettesLayoutRun : public TEngineTest {
protected:
  // The placement is static and outlives a single test, so it is reset on both sides. Maximized is
  // turned off so that the 1280 by 800 size given in TLayoutRun holds.
  void SetUp() override {
    TestApplication();
    TEngineTest::SetUp();
    TMainFormSession::ResetPlacement();
    TMainFormSession::Placement().Maximized = false;
  }
  void TearDown() override {
    TMainFormSession::ResetPlacement();
    // The application state is shared by the whole process, so it is set back here for the next
    // test.
    TApplicationHelper::SetState(TApplicationState::Initializing);
    TEngineTest::TearDown();
  }

  // The standard arrangement: the tools left of the document, colours above layers with
  // history behind them on the right, the buttons bar and then the options bar on top.
  static void ExpectStandard(TLayoutRun& run) {
    // The cast is unchecked: it relies on the main window having made its dock area as a
    // TOVTDockArea.
    TOVTDockArea& dock = static_cast<TOVTDockArea&>(run.Form->DockArea());
    EXPECT_EQ(dock.GetDockPanelArea(run.Panel("tools")), TFireDockPanelArea::LeftDockPanelArea);
    EXPECT_EQ(dock.GetDockPanelArea(run.Panel("layers")), TFireDockPanelArea::RightDockPanelArea);
    // Five of the six palettes are listed; history is left out because it sits behind layers and
    // is checked below.
    for (const char* id : {"tools", "colors", "layers", "buttons", "options"})
      EXPECT_TRUE(run.Palettes->GetVisible(id)) << id;
    TOVTPropertyBarArea& bar = run.Form->PropertyBarArea();
    TOVTPropertyBarDock* top = bar.GetDock(TOVTPropertyBarZone::Top);
    ASSERT_NE(top, nullptr);
    // ASSERT rather than EXPECT, since the next two lines index the list. It ends this helper
    // only, and the test that called it goes on.
    ASSERT_EQ(top->Panels().size(), 2u);
    EXPECT_EQ(top->Panels()[0], bar.GetPanel(QStringLiteral("buttons")));
    EXPECT_EQ(top->Panels()[1], bar.GetPanel(QStringLiteral("options")));
    EXPECT_TRUE(bar.GetPanel(QStringLiteral("options"))->isVisible());
    // Sharing a parent panel makes history and layers tabs of one group, and the tab behind counts
    // as not visible. Colors has a different parent, so it is a group of its own.
    EXPECT_FALSE(run.Palettes->GetVisible("history"));
    EXPECT_EQ(run.Panel("history")->GetParentPanel(), run.Panel("layers")->GetParentPanel());
    EXPECT_NE(run.Panel("colors")->GetParentPanel(), run.Panel("layers")->GetParentPanel());
    EXPECT_TRUE(run.Panel("layers")->isVisible());
    EXPECT_GT(run.Panel("layers")->width(), 0);
    EXPECT_EQ(dock.CentralControl(), &run.Form->DocumentArea());
  }

  // A fixture is built anew for each test, so two runs inside one test share these folders and
  // their session file.
  TIsolatedFolders Folders;
};

TEST_F(PalettesLayoutRun, AFirstStartShowsTheStandardArrangementAndKeepsItsChanges) {
  // Declared outside the block because the second run compares against it after the first run is
  // gone.
  int standardWidth = 0;
  {
    TLayoutRun first;
    ExpectStandard(first);
    EXPECT_TRUE(first.Services.ErrorHandler->Reports.empty());
    // History comes to the front of its group and so hides layers, which is why the second run
    // expects layers not to be visible.
    first.Palettes->SetVisible("history", true);
    first.Palettes->SetVisible("options", false);
    // The right column made wider, as a splitter drag leaves it.
    standardWidth = first.Panel("colors")->width();
    // The first parent is the group that holds colors, the second is the whole right column. Only
    // the width is changed to 320; the height is passed back as it was.
    TFireDockPanelBase* column = first.Panel("colors")->GetParentPanel()->GetParentPanel();
    column->SetDockSize({320, column->DockSize().Height});
    first.Close();
  }
  TLayoutRun second;
  EXPECT_TRUE(second.Palettes->GetVisible("history"));
  EXPECT_FALSE(second.Palettes->GetVisible("layers"));
  EXPECT_TRUE(second.Palettes->GetVisible("colors"));
  EXPECT_TRUE(second.Palettes->GetVisible("buttons"));
  EXPECT_FALSE(second.Palettes->GetVisible("options"));
  TFireDockPanelBase* column = second.Panel("colors")->GetParentPanel()->GetParentPanel();
  EXPECT_EQ(column->DockSize().Width, 320);
  // The stored size alone would not prove that the layout used it, so the real width is compared
  // with the one measured before the change.
  EXPECT_GT(second.Panel("colors")->width(), standardWidth);
}

TEST_F(PalettesLayoutRun, ADamagedSessionLayoutGivesWayToTheStandardOneWithOneWarning) {
  QDir().mkpath(GetUserDataPath());
  {
    TSessionStore session;
    ASSERT_TRUE(session.CreateEmpty(GetSessionFileName()));
    // By hand: a tab group that holds the root split.
    session.WriteSection(TSessionSection::PalettesLayout,
                         {{"RootPanel", "Layout0"}, {"Layout0.ID", "Layout0"}, {"Layout0.Type", "Tabbed"},
                          {"Layout0.Children0", "Layout0"}, {"CentralPanel.ID", "CentralPanel"}});
    ASSERT_TRUE(session.SaveTo(GetSessionFileName()));
  }
  // Installed before the run, because the warning is logged while TLayoutRun is being constructed.
  const TLayoutRunLog log;
  TLayoutRun run;
  ExpectStandard(run);
  // Exactly one line may speak of damage; a second one would mean that the broken layout was tried
  // or reported again.
  EXPECT_EQ(log.Lines().filter("damaged").size(), 1);
  EXPECT_TRUE(log.Lines().contains(
      "{TPalettesHelper} The stored palette layout is damaged; the standard layout is used instead"));
  EXPECT_TRUE(log.Lines().filter("Failed").isEmpty()) << log.Lines().join('\n').toStdString();
}

TEST_F(PalettesLayoutRun, ALayoutSavedUnderANameReloads) {
  {
    // This run ends without Close, so no session is written and the next run starts from the
    // standard layout. Only the saved item carries the changes over.
    TLayoutRun first;
    first.Palettes->SetVisible("history", true);
    first.Palettes->SetVisible("colors", false);
    TSessionValues values;
    ASSERT_TRUE(first.Palettes->SaveTo(values));
    ASSERT_TRUE(first.Library->AddItem("Mine", values));
  }
  TLayoutRun run;
  ExpectStandard(run);
  // The item was added as "Mine" and is looked up as "mine", so the search must ignore letter
  // case. The index is asserted because it is used to reach into Items.
  const int32_t index = run.Library->IndexOf("mine");
  ASSERT_GE(index, 0);
  EXPECT_FALSE(run.Library->Items()[index]->IsReadOnly());
  TSessionValues mine;
  ASSERT_TRUE(run.Library->GetItemData(run.Library->Items()[index]->Id(), mine));
  ASSERT_TRUE(run.Palettes->LoadFrom(mine));
  EXPECT_TRUE(run.Palettes->GetVisible("history"));
  EXPECT_FALSE(run.Palettes->GetVisible("layers"));
  EXPECT_FALSE(run.Palettes->GetVisible("colors"));
  EXPECT_TRUE(run.Palettes->GetVisible("tools"));
}

} // namespace
