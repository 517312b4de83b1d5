// The palette registry: registration order and refusals, the panels Attach makes, showing and
// hiding, the user's palettes added and removed, and layouts loaded and saved on the real
// dock and property-bar areas.

#include "ui/docking/Velmira.Palettes.h"

#include "core/Core.InvalidOperation.h"
#include "tests/app/services/LogLines.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/ui/docking/PaletteLayoutKit.h"
#include "ui/controls/OVT.FMX.PropertyBarArea.h"
#include "ui/docking/OVT.FMX.DockArea.h"
#include "ui/docking/Velmira.Palettes.ReleaseTimer.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"

#include <gtest/gtest.h>

namespace {

using Style = TOVTDockFrameStyle;

// Serves as a program palette or a user's palette, because it implements both interfaces and only
// the kind passed in tells them apart. The one id given to the constructor becomes the frame's
// ident, its palette id and its first title.
class TRegistryTestFrame : public TOVTDockFrame, public IPalette, public ICustomPalette {
public:
  TRegistryTestFrame(TOVTDockFrameStyle style, const QString& id, TPaletteKind kind = TPaletteKind::Default)
      : TOVTDockFrame(style, id), FKind(kind) {
    setWindowTitle(id);
  }
  QString ID() const override { return Ident(); }
  QString GetTitle() const override { return windowTitle(); }
  TPaletteKind GetKind() const override { return FKind; }
  bool LoadSession(const TSessionValues*) override { return false; }
  bool SaveSession(TSessionValues*) override { return false; }
  // The throw comes before the counter, so Deleted counts only deletes that succeeded. With
  // DeleteFails set the call leaves the frame as it was, which lets a test switch the flag off and
  // try again.
  void Delete() override {
    if (DeleteFails)
      throw EVelmiraError(QStringLiteral("the file is locked"));
    ++Deleted;
  }
  void SetTitle(const QString& value) override { setWindowTitle(value); }
  bool AddCommand(const TCustomPaletteCommand&) override { return false; }
  bool RemoveCommand() override { return false; }
  int32_t GetCommandCount() const override { return 0; }
  QString GetCommandCaption(int32_t) const override { return {}; }
  bool DeleteFails = false;
  int Deleted = 0;

private:
  TPaletteKind FKind;
};

class TRegistryTestFactory : public IDefaultPalettesFactory, public ICustomPalettesFactory {
public:
  // Hands the frames over by moving the vector out, which leaves Frames empty. A second call
  // therefore returns nothing unless the test has filled Frames again, so one factory can serve
  // two registries in a row.
  std::vector<std::unique_ptr<TOVTDockFrame>> CreateAll() override { return std::move(Frames); }
  std::unique_ptr<TOVTDockFrame> CreateNew(const QString&, const TCustomPaletteCommand&) override { return nullptr; }
  std::vector<std::unique_ptr<TOVTDockFrame>> Frames;
};

// Counts its calls and watches the frame it made. Made is a QPointer and does not own the frame:
// it turns null when the frame is destroyed, which is how a test sees that the registry freed it.
class TRegistryQuickAccessFactory : public IQuickAccessPaletteFactory {
public:
  std::unique_ptr<TOVTDockFrame> CreateIt() override {
    ++Calls;
    auto frame = std::make_unique<TOVTDockFrame>(TOVTDockFrameStyle::PropertyBar, "quickaccess");
    Made = frame.get();
    return frame;
  }
  int Calls = 0;
  QPointer<TOVTDockFrame> Made;
};

// Does nothing on either call; it is there because the registry's constructor takes a guard.
class TRegistryTestGuard : public IPalettesGuard {
public:
  void SendToBack() override {}
  void BringToFront() override {}
};

// The program's palettes: the two property bars, the tools and the dock palettes.
std::vector<std::unique_ptr<TOVTDockFrame>> ProgramFrames() {
  std::vector<std::unique_ptr<TOVTDockFrame>> frames;
  frames.push_back(std::make_unique<TRegistryTestFrame>(Style::PropertyBar, "buttons"));
  frames.push_back(std::make_unique<TRegistryTestFrame>(Style::PropertyBar, "options"));
  // Only "tools" gets the tool bar style; the other ids become dock palettes. With the two
  // property bars above this makes thirteen frames, the number the counts in the tests below build
  // on.
  for (const QString& id : DockPaletteIDs())
    frames.push_back(std::make_unique<TRegistryTestFrame>(id == "tools" ? Style::ToolBar : Style::Palette, id));
  return frames;
}

std::unique_ptr<TRegistryTestFrame> Custom(const QString& id) {
  return std::make_unique<TRegistryTestFrame>(Style::Palette, id, TPaletteKind::Custom);
}

// Builds one registry with real areas on a plain widget. Nothing is registered until Start runs,
// so a test can first fill the factories, and a test that needs a differently built registry can
// leave Palettes unused and still borrow the areas.
class PaletteRegistry : public ::testing::Test {
protected:
  std::shared_ptr<TTestMessenger> Messenger = std::make_shared<TTestMessenger>();
  std::shared_ptr<TRegistryTestFactory> Defaults = std::make_shared<TRegistryTestFactory>();
  std::shared_ptr<TRegistryTestFactory> Customs = std::make_shared<TRegistryTestFactory>();
  // The order of these members matters. They are destroyed from the last to the first, so the
  // registry goes while both areas still exist, and Bar and DockSite go before Site. If Site went
  // first, it would delete its child widgets, which are members and not heap objects.
  QWidget Site;
  TOVTPropertyBarArea Bar{&Site};
  QWidget DockSite{&Site};
  TOVTDockArea Dock{&DockSite};
  TPalettes Palettes{Messenger, Defaults, Customs, std::make_shared<TRegistryTestGuard>()};

  PaletteRegistry() {
    Site.resize(1280, 800);
    // The dock site fills what is left under a strip of 60 pixels: 60 + 740 gives the full height
    // of 800.
    DockSite.setGeometry(0, 60, 1280, 740);
  }

  // The program's frames have to be in the factory before Initialize, which takes them from there.
  // Custom frames must likewise be pushed before this call. Passing false stops after
  // registration, for tests of a registry without areas.
  void Start(bool attach = true) {
    Defaults->Frames = ProgramFrames();
    Palettes.Initialize();
    if (attach)
      Palettes.Attach(&Bar, &Dock);
  }

  // Counts over everything sent since the fixture was made, not since the last call, so an
  // expected 1 also proves that the earlier steps of the test sent no such message.
  int Sent(TMessageClass messageClass) const {
    return int(std::count(Messenger->Sent().begin(), Messenger->Sent().end(), messageClass));
  }

  QStringList Ids() const {
    QStringList ids;
    for (const IPalette* palette : Palettes.GetAll())
      ids.append(palette->ID());
    return ids;
  }

  // Casts across from the palette interface to the test frame. An unknown id gives a null palette,
  // and the cast of null is null again, so callers get a null pointer and no exception.
  TRegistryTestFrame* Frame(const QString& id) const { return dynamic_cast<TRegistryTestFrame*>(Palettes.Get(id)); }
};

TEST_F(PaletteRegistry, TheProgramsPalettesComeFirstInTheirOrderThenTheUsers) {
  Customs->Frames.push_back(Custom("{custom-1}"));
  Customs->Frames.push_back(Custom("{custom-2}"));
  // Registration alone settles the order, so no areas are needed here.
  Start(false);
  QStringList expected{"buttons", "options"};
  expected << DockPaletteIDs() << "{custom-1}" << "{custom-2}";
  EXPECT_EQ(Ids(), expected);
  // Thirteen program palettes and two of the user's.
  EXPECT_EQ(Palettes.GetCount(), 15);
  EXPECT_EQ(Palettes.Get("layers")->GetKind(), TPaletteKind::Default);
  EXPECT_EQ(Palettes.Get("missing"), nullptr);
}

TEST_F(PaletteRegistry, ACustomPaletteWhoseIdIsTakenIsSkippedWithAWarning) {
  Customs->Frames.push_back(Custom("{custom}"));
  Customs->Frames.push_back(Custom("{custom}"));
  // The taken id may also belong to a program palette. Of these four frames the second "{custom}"
  // and "layers" are refused, which leaves 13 + 2 = 15 palettes.
  Customs->Frames.push_back(Custom("layers"));
  Customs->Frames.push_back(Custom("{other}"));
  const TLogLines log;
  // The log collector above is made first because the warnings come while the frames are being
  // registered.
  Start();
  EXPECT_EQ(Palettes.GetCount(), 15);
  // Index 13 is the first place after the program's palettes. "{other}" follows "{custom}"
  // directly, so a refused frame leaves no gap and does not stop the ones after it.
  EXPECT_EQ(Ids().mid(13), (QStringList{"{custom}", "{other}"}));
  EXPECT_EQ(Palettes.Get("layers")->GetKind(), TPaletteKind::Default);
  EXPECT_TRUE(log.Contains("{TPalettes} Custom palette {custom} is skipped: its id is already registered"));
  EXPECT_TRUE(log.Contains("{TPalettes} Custom palette layers is skipped: its id is already registered"));
}

TEST_F(PaletteRegistry, TheProgramsOwnFramesMustBePalettesWithIdsOfTheirOwn) {
  Defaults->Frames.push_back(std::make_unique<TRegistryTestFrame>(Style::Palette, "layers"));
  // Among the program's own frames a repeated id raises, whereas a repeated id among the user's
  // frames is only logged and skipped.
  Defaults->Frames.push_back(std::make_unique<TRegistryTestFrame>(Style::Palette, "layers"));
  try {
    Palettes.Initialize();
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Frame with id layers is already registered");
  }
  EXPECT_EQ(Ids(), QStringList{"layers"}) << "frames registered before the error stay";

  // A fresh registry is needed because the first one still holds "layers". The factory was emptied
  // by the first Initialize, even though that call raised, so this registry meets only the plain
  // frame, which has no palette interface.
  TPalettes other{Messenger, Defaults, Customs, std::make_shared<TRegistryTestGuard>()};
  Defaults->Frames.push_back(std::make_unique<TOVTDockFrame>(Style::Palette, "plain"));
  try {
    other.Initialize();
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "FrameClass TOVTDockFrame must implement IPalette");
  }
}

TEST_F(PaletteRegistry, AreaOperationsBeforeAttachRaise) {
  Start(false);
  // Passes only if the call raises EInvalidOperation with exactly this message. A call that
  // returns reaches ADD_FAILURE, and an exception of another type leaves the lambda and fails the
  // test.
  const auto expectRaises = [](const std::function<void()>& call) {
    try {
      call();
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), "Areas are not attached");
    }
  };
  TSessionValues values = StandardLayoutValues();
  expectRaises([&] { Palettes.LoadFrom(values); });
  expectRaises([&] { Palettes.SaveTo(values); });
  // One missing area is enough: a null dock area raises the same error as no areas at all.
  expectRaises([&] { Palettes.Attach(&Bar, nullptr); });
  // Asking for visibility is allowed without areas and answers false, so callers need no check of
  // their own before asking.
  EXPECT_FALSE(Palettes.GetVisible("layers"));
  // A registry that was never attached still lets its frames go.
  QPointer<TRegistryTestFrame> layers = Frame("layers");
  Palettes.Release();
  EXPECT_EQ(layers, nullptr);
}

TEST_F(PaletteRegistry, AttachGivesDockPanelsButPlacesNone) {
  Start();
  ASSERT_NE(Palettes.DockPanel("tools"), nullptr);
  EXPECT_EQ(Palettes.DockPanel("tools")->DockId(), 1);
  // Property bars have no dock panel. They belong to the bar area, and there too no panel exists
  // yet, as the lookup by id below shows.
  EXPECT_EQ(Palettes.DockPanel("buttons"), nullptr);
  EXPECT_TRUE(Palettes.IsPropertyBar("buttons"));
  EXPECT_FALSE(Palettes.IsPropertyBar("tools"));
  EXPECT_EQ(Bar.GetPanel(QStringLiteral("buttons")), nullptr);
  for (const QString& id : DockPaletteIDs()) {
    // A panel exists for each dock palette from Attach on, but it stays closed until a layout is
    // loaded or the palette is shown.
    EXPECT_TRUE(Palettes.DockPanel(id)->IsClosed()) << id.toStdString();
    EXPECT_FALSE(Palettes.GetVisible(id)) << id.toStdString();
  }
}

TEST_F(PaletteRegistry, APaletteBehindAnotherTabIsNotVisibleUntilShown) {
  Start();
  // In the standard layout "layers" and "history" share a place as tabs with "layers" in front.
  // Visible here means in front, so showing one of them hides the other.
  ASSERT_TRUE(Palettes.LoadFrom(StandardLayoutValues()));
  EXPECT_TRUE(Palettes.GetVisible("layers"));
  EXPECT_FALSE(Palettes.GetVisible("history"));
  Palettes.SetVisible("history", true);
  EXPECT_TRUE(Palettes.GetVisible("history"));
  EXPECT_FALSE(Palettes.GetVisible("layers"));
  // Hiding closes the panel; it does not merely move the tab behind its neighbour.
  Palettes.SetVisible("history", false);
  EXPECT_TRUE(Palettes.DockPanel("history")->IsClosed());
  // An unknown id is ignored: nothing is raised, and the palette still counts as not visible.
  Palettes.SetVisible("missing", true);
  EXPECT_FALSE(Palettes.GetVisible("missing"));
}

TEST_F(PaletteRegistry, ShowingAPropertyBarWithoutPanelMakesOneInTheTopDock) {
  Start();
  Palettes.SetVisible("buttons", true);
  // The panel is looked up by its frame, which proves that the new panel holds the registered
  // frame itself.
  TOVTPropertyBarPanel* panel = Bar.GetPanel(Frame("buttons"));
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Bar.GetDock(panel), Bar.GetDock(TOVTPropertyBarZone::Top));
  EXPECT_TRUE(Palettes.GetVisible("buttons"));
  Palettes.SetVisible("buttons", false);
  EXPECT_FALSE(Palettes.GetVisible("buttons"));
}

TEST_F(PaletteRegistry, ALayoutLoadsSavesAndAnnouncesItself) {
  Start();
  // An empty set is refused without an announcement, which is why the count after the good load
  // below is 1 and not 2.
  EXPECT_FALSE(Palettes.LoadFrom({}));
  ASSERT_TRUE(Palettes.LoadFrom(StandardLayoutValues()));
  EXPECT_EQ(Sent(MessageClassOf<TPaletteLayoutLoadedMessage>()), 1);
  EXPECT_TRUE(Palettes.GetVisible("tools"));
  EXPECT_TRUE(Palettes.GetVisible("colors"));
  EXPECT_TRUE(Palettes.GetVisible("buttons"));
  // Saving writes into a map that may already hold other values. It adds the keys of both areas,
  // those of the bar with the prefix BarPanel, and must leave foreign keys alone.
  TSessionValues saved{{"Someone.Else", "kept"}};
  ASSERT_TRUE(Palettes.SaveTo(saved));
  EXPECT_EQ(saved.at("Someone.Else"), "kept");
  EXPECT_EQ(saved.at("BarPanel0.ID"), "buttons");
  EXPECT_EQ(saved.at("Panel0.ID"), "tools");
  EXPECT_TRUE(Palettes.IsValidLayout(saved));
}

TEST_F(PaletteRegistry, ASetThatDoesNotLoadKeepsTheArrangement) {
  Start();
  ASSERT_TRUE(Palettes.LoadFrom(StandardLayoutValues()));
  TSessionValues before;
  ASSERT_TRUE(Palettes.SaveTo(before));
  TSessionValues cycle = StandardLayoutValues();
  // Points a child of Layout4 back at Layout0, so the layout tree runs in a circle. A loader that
  // simply followed the children would never come to an end.
  cycle["Layout4.Children0"] = "Layout0";
  TSessionValues unknownBar = StandardLayoutValues();
  // Names a bar that no palette is registered for, so this set fails in its bar values while its
  // dock values stay as they were.
  unknownBar["BarPanel0.ID"] = "nobar";
  // Both sets go to the same registry, one after the other, so anything the first failure left
  // behind would also show in the second comparison.
  for (const TSessionValues& damaged : {cycle, unknownBar}) {
    const TLogLines log;
    EXPECT_FALSE(Palettes.IsValidLayout(damaged));
    EXPECT_TRUE(log.Lines().isEmpty()) << "the check alone logs nothing";
    EXPECT_FALSE(Palettes.LoadFrom(damaged));
    // Either loader may report the failure, since each of the two sets is damaged in a different
    // area's values.
    EXPECT_TRUE(log.Contains("{TPalettesDockAreaLoader} Failed to load dock area from values") ||
                log.Contains("{TPalettesBarAreaLoader} Failed to load bar area from values"));
    TSessionValues after;
    ASSERT_TRUE(Palettes.SaveTo(after));
    // Comparing the saved values covers the whole arrangement: a load that placed a few panels
    // before it failed would show up as a difference.
    EXPECT_EQ(after, before);
    EXPECT_TRUE(Palettes.GetVisible("layers"));
  }
  // The one announcement belongs to the good load at the start; the two refused sets sent none.
  EXPECT_EQ(Sent(MessageClassOf<TPaletteLayoutLoadedMessage>()), 1);
}

TEST_F(PaletteRegistry, AddTakesOnlyPalettesAndShowsThem) {
  Start();
  EXPECT_FALSE(Palettes.Add(nullptr));
  // Only the palette style is accepted. A null frame and the two bar styles are refused with
  // false, but a taken id raises, so callers of Add have to be ready for both.
  EXPECT_FALSE(Palettes.Add(std::make_unique<TRegistryTestFrame>(Style::ToolBar, "bar1", TPaletteKind::Custom)));
  EXPECT_FALSE(Palettes.Add(std::make_unique<TRegistryTestFrame>(Style::PropertyBar, "bar2", TPaletteKind::Custom)));
  EXPECT_THROW(Palettes.Add(Custom("layers")), EInvalidOperation);
  EXPECT_EQ(Palettes.GetCount(), 13);
  ASSERT_TRUE(Palettes.Add(Custom("{mine}")));
  EXPECT_EQ(Palettes.GetCount(), 14);
  // It never had a place: it opens floating.
  EXPECT_TRUE(Dock.IsDockPanelFloat(Palettes.DockPanel("{mine}")));
  EXPECT_TRUE(Palettes.GetVisible("{mine}"));
  // The refused frames and the one that raised changed no count and sent nothing; only "{mine}"
  // did.
  EXPECT_EQ(Sent(MessageClassOf<TPaletteCountChangedMessage>()), 1);
  Frame("{mine}")->setWindowTitle("Renamed");
  // A changed window title does not reach the panel without this call in the test's sequence. For
  // "layers", a program palette, Update answers false.
  EXPECT_TRUE(Palettes.Update("{mine}"));
  EXPECT_EQ(Palettes.DockPanel("{mine}")->GetTitle(), "Renamed");
  EXPECT_FALSE(Palettes.Update("layers"));
}

TEST_F(PaletteRegistry, RemoveDeletesTheFileFirstAndDropsThePanelAtOnce) {
  Customs->Frames.push_back(Custom("{mine}"));
  Start();
  Palettes.SetVisible("{mine}", true);
  EXPECT_FALSE(Palettes.Remove("layers"));
  EXPECT_FALSE(Palettes.Remove("buttons"));
  EXPECT_FALSE(Palettes.Remove("missing"));
  QPointer<TRegistryTestFrame> mine = Frame("{mine}");
  // Reads the engine's list anew at each call, so the counts before and after a removal can be
  // compared.
  const auto panels = [&] { return Dock.LayoutEngine()->ControlPanelList().size(); };
  const size_t before = panels();

  // Deleting comes before any change to the registry. When it raises, Remove catches the
  // exception, logs its text and answers false, and the palette keeps its entry, its panel and its
  // visibility.
  mine->DeleteFails = true;
  const TLogLines log;
  EXPECT_FALSE(Palettes.Remove("{mine}"));
  EXPECT_TRUE(log.Contains("{TPalettes} Custom palette {mine} is not removed: the file is locked"));
  EXPECT_EQ(Palettes.Get("{mine}"), mine.data());
  EXPECT_TRUE(Palettes.GetVisible("{mine}")) << "a failed delete changes nothing";
  EXPECT_EQ(panels(), before);

  mine->DeleteFails = false;
  EXPECT_TRUE(Palettes.Remove("{mine}"));
  // Still one delete, since the failed try raised before it was counted.
  EXPECT_EQ(mine->Deleted, 1);
  EXPECT_EQ(Palettes.Get("{mine}"), nullptr);
  EXPECT_EQ(Palettes.DockPanel("{mine}"), nullptr);
  EXPECT_EQ(panels(), before - 1) << "no panel keeps the frame";
  ASSERT_NE(mine, nullptr) << "the frame lives on until the release timer frees it";
  // The frame must have no parent while it waits. A parent widget would delete it together with
  // its other children, although the release timer now owns it.
  EXPECT_EQ(mine->parentWidget(), nullptr);
  EXPECT_EQ(Palettes.ReleaseTimer().WaitingCount(), 1);
  EXPECT_EQ(Sent(MessageClassOf<TPaletteCountChangedMessage>()), 1);
  // Release also frees frames still waiting in the timer, so nobody has to wait for its period to
  // end.
  Palettes.Release();
  EXPECT_EQ(mine, nullptr);
}

TEST_F(PaletteRegistry, ReleaseFreesEveryFrameAndEmptiesThePanels) {
  Start();
  ASSERT_TRUE(Palettes.LoadFrom(StandardLayoutValues()));
  QPointer<TRegistryTestFrame> layers = Frame("layers");
  QPointer<TRegistryTestFrame> buttons = Frame("buttons");
  // Weak pointers are taken before Release because afterwards the registry has no entries left to
  // look up. They show which objects died (the frames) and which survived (the dock panel, now
  // without content).
  QPointer<TFireDockControlPanel> panel = Palettes.DockPanel("layers");
  Palettes.Release();
  EXPECT_EQ(layers, nullptr);
  EXPECT_EQ(buttons, nullptr);
  ASSERT_NE(panel, nullptr) << "the panels stay with the dock area";
  EXPECT_EQ(panel->GetContent(), nullptr);
  EXPECT_EQ(Palettes.GetCount(), 0);
  EXPECT_EQ(Bar.GetPanel(QStringLiteral("buttons")), nullptr);
}

// The quick-access frame is made after the palettes, is none of them, sits at the right of the
// bar's top dock once attached and is freed with the palettes.
TEST_F(PaletteRegistry, TheQuickAccessFrameIsMadeLastKeptApartAndGivenToTheBar) {
  auto quickAccess = std::make_shared<TRegistryQuickAccessFactory>();
  // A registry of its own, because the fixture's is built without this factory. It borrows the
  // fixture's areas and, being a local, is destroyed before them.
  TPalettes palettes{Messenger, Defaults, Customs, std::make_shared<TRegistryTestGuard>(), quickAccess};
  Defaults->Frames = ProgramFrames();
  Customs->Frames.push_back(Custom("{custom-1}"));
  palettes.Initialize();
  EXPECT_EQ(quickAccess->Calls, 1);
  ASSERT_NE(quickAccess->Made, nullptr);
  EXPECT_EQ(palettes.QuickAccessFrame(), quickAccess->Made);
  // Thirteen program palettes and one custom palette; the quick-access frame is not counted and
  // cannot be found by its id.
  EXPECT_EQ(palettes.GetCount(), 14);
  EXPECT_EQ(palettes.Get("quickaccess"), nullptr);
  EXPECT_EQ(Bar.QuickAccess(), nullptr);
  palettes.Attach(&Bar, &Dock);
  EXPECT_EQ(Bar.QuickAccess(), quickAccess->Made);
  EXPECT_EQ(Bar.GetPanel(QStringLiteral("quickaccess")), nullptr);
  EXPECT_EQ(palettes.DockPanel("quickaccess"), nullptr);
  ASSERT_TRUE(palettes.LoadFrom(StandardLayoutValues()));
  // Loading a layout rearranges the bar but must leave this frame in place, since it is no part of
  // the layout.
  EXPECT_EQ(Bar.QuickAccess(), quickAccess->Made);
  palettes.Release();
  // The bar has to let go of the frame as well, or it would keep a pointer to a freed widget.
  EXPECT_EQ(Bar.QuickAccess(), nullptr);
  EXPECT_EQ(quickAccess->Made, nullptr);
  EXPECT_EQ(palettes.QuickAccessFrame(), nullptr);
}

// Without a quick-access factory the bar simply has no quick-access frame.
TEST_F(PaletteRegistry, WithoutAQuickAccessFactoryTheBarHasNoQuickAccessFrame) {
  Start();
  EXPECT_EQ(Palettes.QuickAccessFrame(), nullptr);
  EXPECT_EQ(Bar.QuickAccess(), nullptr);
}

} // namespace
