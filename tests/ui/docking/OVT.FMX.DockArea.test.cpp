// The dock area: the control panels it makes of dock frames by their style, and the palette
// layout built on and pictured from its real tree.

#include "ui/docking/OVT.FMX.DockArea.h"

#include "core/Core.InvalidOperation.h"
#include "tests/app/services/LogLines.h"
#include "tests/ui/docking/PaletteLayoutKit.h"
#include "ui/docking/Velmira.Palettes.DockAreaLoader.h"
#include "ui/docking/Velmira.Palettes.DockAreaSaver.h"
#include "ui/docking/kit/FireDockingAutoHideWindow.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingDocumentPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingTitleBar.h"
#include "ui/docking/kit/FireDockingWindow.h"

#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Style = TOVTDockFrameStyle;

// One row of the style table: Min and Max are what the frame asks for, PanelMin and PanelMax what
// its panel must end up with. Features and Areas are compared as raw bits, DockGroup with the
// panel's DockId.
struct TDockAreaCase {
  const char* Name;
  Style FrameStyle;
  QPointF Min, Max;
  TFireSizeF PanelMin, PanelMax;
  uint32_t Features;
  uint32_t Areas;
  int DockGroup;
};

// The keys whose values differ or that only one set has, as "key: a | b".
std::string Differences(const TSessionValues& a, const TSessionValues& b) {
  QStringList lines;
  // Only the keys of this union matter. insert keeps the entry of a where both sets have the key,
  // and the values are looked up again in each set below.
  TSessionValues all = a;
  all.insert(b.begin(), b.end());
  for (const auto& [key, value] : all) {
    // A missing key reads as "(none)", so it differs from a key with an empty value. Equal sets
    // give an empty string, which the tests compare with "" to have the differing keys printed on
    // failure.
    const QString left = a.count(key) ? a.at(key) : QStringLiteral("(none)");
    const QString right = b.count(key) ? b.at(key) : QStringLiteral("(none)");
    if (left != right)
      lines.append(key + ": " + left + " | " + right);
  }
  return lines.join("; ").toStdString();
}

// Members are destroyed in reverse order: the frames first, then the area, then its site. The
// destructor body runs before that and takes each frame out of its panel, so that no panel is left
// holding a frame that is gone.
class OVTDockArea : public ::testing::Test {
protected:
  QWidget Site;
  TOVTDockArea Area{&Site};
  std::vector<std::unique_ptr<TOVTDockFrame>> Frames;

  // A fixed size, set before a layout is loaded, keeps the sizes in saved values comparable
  // between areas.
  OVTDockArea() { Site.resize(1280, 720); }
  ~OVTDockArea() override {
    // The frames belong to the test, not to the panels.
    for (TFireDockControlPanel* panel : Area.LayoutEngine()->ControlPanelList())
      panel->SetContent(nullptr);
  }

  // Makes a frame that the test owns. The pointer stays valid while Frames grows, since the vector
  // moves only the unique_ptrs. The title is the id in capitals, which lets a test tell a title
  // taken from the frame from one taken from the id.
  TOVTDockFrame* Frame(Style style, const QString& id, QPointF min = {}, QPointF max = {}) {
    Frames.push_back(std::make_unique<TOVTDockFrame>(style, id));
    Frames.back()->SetMinSize(min);
    Frames.back()->SetMaxSize(max);
    Frames.back()->setWindowTitle(id.toUpper());
    return Frames.back().get();
  }

  // Frames receives the palettes in the order of DockPaletteIDs, so in a test that calls this
  // first an index into Frames is an index into that list. The panels stay closed until a layout
  // is loaded or they are placed.
  void AddPalettes() {
    for (const QString& id : DockPaletteIDs())
      Area.AddDockPanel(Frame(id == "tools" ? Style::ToolBar : Style::Palette, id));
  }

  // Answers null when the engine's panel for the id is not a control panel.
  TFireDockControlPanel* Panel(const QString& id) const {
    return dynamic_cast<TFireDockControlPanel*>(Area.LayoutEngine()->GetControlPanelByID(id));
  }

  TSessionValues Save() { return SaveOf(Area); }
  // Static and given its area, so that the second area of a round trip is saved in the same way. A
  // failed save is recorded but does not stop the test.
  static TSessionValues SaveOf(TOVTDockArea& area) {
    TSessionValues values;
    EXPECT_TRUE(TPalettesDockAreaSaver(area).SaveTo(values));
    return values;
  }

  // A second area with the same palettes on a site of its own, for what this one saved; it
  // hands the frames back to the test when it goes.
  struct TOtherArea {
    // Declared before Area, which is built on it and must be destroyed first.
    QWidget Site;
    TOVTDockArea Area{&Site};
    ~TOtherArea() {
      for (TFireDockControlPanel* panel : Area.LayoutEngine()->ControlPanelList())
        panel->SetContent(nullptr);
    }
  };
  // Adds new frames with the same ids, because saved values refer to palettes by id. The frames go
  // to the end of the test's own Frames, so earlier indices still hold; the area must be gone
  // before the fixture is, which a local variable in the test ensures.
  std::unique_ptr<TOtherArea> OtherArea() {
    auto other = std::make_unique<TOtherArea>();
    other->Site.resize(Site.size());
    for (const QString& id : DockPaletteIDs())
      other->Area.AddDockPanel(Frame(id == "tools" ? Style::ToolBar : Style::Palette, id));
    return other;
  }
};

TEST_F(OVTDockArea, ANewAreaAddsItsFeaturesToTheManagersDefaults) {
  EXPECT_EQ(Area.GetDefaultFeatures().Bits(), 0x1EBFu);
}

TEST_F(OVTDockArea, APanelTakesItsLimitsAreasFeaturesAndGroupFromTheFramesStyle) {
  // A maximum of zero or less means no limit and becomes 10000, as in {330, 0} to {330, 10000}. A
  // tool bar's width is held at 36 whatever the frame asks: a minimum of 50 is cut to 36, and an
  // open maximum becomes 36 while its height becomes 10000.
  const TDockAreaCase cases[] = {
      {"free palette", Style::Palette, {0, 0}, {0, 0}, {0, 0}, {10000, 10000}, 0xAAD, 0x1F, 0},
      {"palette wide at most 330", Style::Palette, {200, 150}, {330, 0}, {200, 150}, {330, 10000}, 0xAAD, 0x1F, 0},
      {"fixed tool bar", Style::ToolBar, {36, 558}, {36, 558}, {36, 558}, {36, 558}, 0x1024, 0x3, 1},
      {"wide tool bar", Style::ToolBar, {50, 100}, {0, -1}, {36, 100}, {36, 10000}, 0x1024, 0x3, 1},
  };
  for (const TDockAreaCase& c : cases) {
    SCOPED_TRACE(c.Name);
    // The case's name serves as the id, so the panels that pile up in the one area stay distinct.
    TOVTDockFrame* frame = Frame(c.FrameStyle, QString::fromLatin1(c.Name), c.Min, c.Max);
    TFireDockControlPanel* panel = Area.AddDockPanel(frame);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetID(), frame->Ident());
    EXPECT_EQ(panel->GetTitle(), frame->Ident().toUpper());
    EXPECT_EQ(panel->GetContent(), frame);
    EXPECT_EQ(panel->MinSize(), c.PanelMin);
    EXPECT_EQ(panel->MaxSize(), c.PanelMax);
    EXPECT_EQ(panel->GetOwnFeatures().Bits(), c.Features);
    EXPECT_EQ(panel->GetAllowedAreas().Bits(), c.Areas);
    EXPECT_EQ(panel->GetAllowedInsideAreas(), TFireDockInsideDockAreas{TFireDockInsideDockArea::HorizontalCentralPanelArea});
    EXPECT_EQ(panel->DockId(), c.DockGroup);
    // Not placed until shown or laid out.
    EXPECT_TRUE(panel->IsClosed());
  }
}

TEST_F(OVTDockArea, APropertyBarIsRefusedAndNoPanelIsMade) {
  TOVTDockFrame* bar = Frame(Style::PropertyBar, "options");
  // Runs one overload and expects the refusal. Without an exception ADD_FAILURE is reached; an
  // exception of another type is not caught here and fails the test through the framework.
  const auto expectRefused = [&](const std::function<void()>& add) {
    try {
      add();
      ADD_FAILURE() << "no exception";
    } catch (const ENotSupportedException& e) {
      EXPECT_EQ(e.Message(), "Frame with style PropertyBar is not supported for docking");
    }
  };
  expectRefused([&] { Area.AddDockPanel(bar); });
  expectRefused([&] { Area.AddDockPanel(bar, TFireDockPanelArea::LeftDockPanelArea, nullptr); });
  expectRefused([&] { Area.AddDockPanel(bar, TFireSizeF{10, 10}, TFireDockPanelArea::LeftDockPanelArea, nullptr); });
  // The refusal has to come before a panel is made, or the list would hold a leftover from one of
  // the three calls.
  EXPECT_TRUE(Area.LayoutEngine()->ControlPanelList().empty());
}

TEST_F(OVTDockArea, NoFrameGivesNoPanel) {
  // The cast gives the null pointer the frame's type, which selects the overload for frames.
  // Unlike a property bar, a missing frame is no error: the answer is null and nothing is thrown.
  EXPECT_EQ(Area.AddDockPanel(static_cast<TOVTDockFrame*>(nullptr)), nullptr);
  EXPECT_EQ(Area.AddDockPanel(static_cast<TOVTDockFrame*>(nullptr), TFireDockPanelArea::LeftDockPanelArea, nullptr),
            nullptr);
  EXPECT_EQ(Area.AddDockPanel(static_cast<TOVTDockFrame*>(nullptr), TFireSizeF{1, 1},
                              TFireDockPanelArea::LeftDockPanelArea, nullptr),
            nullptr);
  EXPECT_TRUE(Area.LayoutEngine()->ControlPanelList().empty());
}

TEST_F(OVTDockArea, APlacedPanelIsOpenBesideTheCentralPanel) {
  TFireDockControlPanel* panel =
      Area.AddDockPanel(Frame(Style::ToolBar, "tools", {50, 558}), TFireDockPanelArea::LeftDockPanelArea, nullptr);
  ASSERT_NE(panel, nullptr);
  // Naming an area places the panel at once, whereas the overload with the frame alone leaves it
  // closed.
  EXPECT_FALSE(panel->IsClosed());
  EXPECT_EQ(Area.GetDockPanelArea(panel), TFireDockPanelArea::LeftDockPanelArea);
}

// The frame's Text titles its panel, and its menu is the one the tab's menu button opens.
TEST_F(OVTDockArea, APanelTakesTheFramesTextAndItsTabMenuButtonOpensTheFramesMenu) {
  TOVTDockFrame* frame = Frame(Style::Palette, "layers", {200, 150});
  // Frame has already set the title "LAYERS", so finding "Layers" on the panel shows that SetText
  // replaced it before the panel was made.
  frame->SetText(QStringLiteral("Layers"));
  EXPECT_EQ(frame->windowTitle(), QStringLiteral("Layers"));
  auto* menu = new TOVTPopupMenu(frame);
  menu->addAction(QStringLiteral("Options"));
  frame->SetMenu(menu);
  TFireDockControlPanel* panel = Area.AddDockPanel(frame, TFireDockPanelArea::RightDockPanelArea, nullptr);
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->GetTitle(), QStringLiteral("Layers"));
  EXPECT_EQ(panel->GetMenu(), menu);
  Site.show();
  // The tab bar's button becomes visible only when the site is shown and its pending events have
  // run.
  QCoreApplication::processEvents();
  // Even a lone panel sits in a tabbed group, and the menu button belongs to that group's tab bar.
  auto* group = dynamic_cast<TFireDockTabbedLayoutPanel*>(panel->GetParentPanel());
  ASSERT_NE(group, nullptr);
  QToolButton* button = group->PanelTabBar()->MenuBtn();
  ASSERT_TRUE(button->isVisible());
  QTest::mousePress(button, Qt::LeftButton);
  // Checked between press and release: the menu opens on the press already, and the press must
  // return while the menu is open.
  EXPECT_TRUE(menu->isVisible());
  QTest::mouseRelease(button, Qt::LeftButton);
  menu->close();
  // A menu that goes before the frame leaves the panel without one.
  delete menu;
  // Deleting the menu must reach both the frame and, through it, the panel; a pointer kept by
  // either would dangle at the next press.
  EXPECT_EQ(frame->Menu(), nullptr);
  EXPECT_EQ(panel->GetMenu(), nullptr);
  // Nothing is expected of this click except that it gets by without a menu.
  QTest::mousePress(button, Qt::LeftButton);
  QTest::mouseRelease(button, Qt::LeftButton);
}

TEST_F(OVTDockArea, TheStandardLayoutBuildsTheRealTreeAndRoundTrips) {
  AddPalettes();
  // The second argument is the desktop used to bring windows back on screen; this layout is loaded
  // without one.
  ASSERT_TRUE(TPalettesDockAreaLoader(Area, nullptr).LoadFrom(StandardLayoutValues()));
  TFireDockControlPanel* layers = Panel("layers");
  TFireDockControlPanel* history = Panel("history");
  ASSERT_NE(layers, nullptr);
  // Both palettes share one tabbed group, so only one of them can be active.
  EXPECT_EQ(layers->GetParentPanel(), history->GetParentPanel());
  EXPECT_TRUE(layers->IsActive());
  EXPECT_FALSE(history->IsActive());
  EXPECT_FALSE(Panel("colors")->IsClosed());
  EXPECT_EQ(Area.GetDockPanelArea(Panel("tools")), TFireDockPanelArea::LeftDockPanelArea);
  EXPECT_EQ(Area.GetDockPanelArea(layers), TFireDockPanelArea::RightDockPanelArea);
  for (const char* closed : {"brush", "navigator", "info", "colorset", "selections", "text", "eventlog"})
    EXPECT_TRUE(Panel(closed)->IsClosed()) << closed;
  // The frames stay inside their panels, and the document keeps the middle.
  EXPECT_EQ(layers->GetContent(), Frames[6].get());
  EXPECT_NE(Area.LayoutEngine()->GetCentralPanel()->GetParentPanel(), nullptr);

  const TSessionValues saved = Save();
  EXPECT_EQ(saved.at("Panel6.ID"), "layers");
  EXPECT_EQ(saved.at("Panel6.Active"), "True");
  EXPECT_EQ(saved.at("Panel7.Active"), "False");
  EXPECT_EQ(saved.at("CentralPanel.Parent"), saved.at("RootPanel"));

  QWidget otherSite;
  otherSite.resize(Site.size());
  TOVTDockArea other(&otherSite);
  for (const QString& id : DockPaletteIDs())
    other.AddDockPanel(Frame(id == "tools" ? Style::ToolBar : Style::Palette, id));
  ASSERT_TRUE(TPalettesDockAreaLoader(other, nullptr).LoadFrom(saved));
  TSessionValues again;
  TPalettesDockAreaSaver(other).SaveTo(again);
  // Saving what was loaded must give the same set again, key by key, so nothing is lost or
  // renumbered on the way.
  EXPECT_EQ(Differences(again, saved), "");
  // The local area ends with this test while its frames live on in the fixture, so they are taken
  // out of its panels first.
  for (TFireDockControlPanel* panel : other.LayoutEngine()->ControlPanelList())
    panel->SetContent(nullptr);
}

// The palettes the standard layout leaves closed make their title bars only when opened, and
// then get the same bar as a palette that was open from the start.
TEST_F(OVTDockArea, APaletteClosedAtStartShowsACorrectTitleBarWhenOpened) {
  AddPalettes();
  ASSERT_TRUE(TPalettesDockAreaLoader(Area, nullptr).LoadFrom(StandardLayoutValues()));
  Site.show();
  // Checked after the site is shown, so showing it is not what makes the bars of closed palettes.
  for (const char* closed : {"brush", "navigator", "info", "colorset", "selections", "text", "eventlog"})
    EXPECT_EQ(Panel(closed)->GetLayout()->GetTitleBar(), nullptr) << closed;
  TFireDockControlPanel* colors = Panel("colors");
  // Serves as the pattern: the bar made later is compared with this one for style, buttons and
  // height.
  const TFireDockTitleBar* open = colors->GetLayout()->GetTitleBar();
  ASSERT_NE(open, nullptr);

  // Opened as the palette registry opens a palette that never had a place: at the right edge.
  TFireDockControlPanel* selections = Panel("selections");
  {
    // The braces end the update before the panel is examined, so the checks below see the finished
    // change.
    TFireDockUpdateScope update(Area);
    Area.InsertDockPanel(selections, TFireDockPanelArea::RightDockPanelArea, nullptr);
  }
  ASSERT_FALSE(selections->IsClosed());
  QCoreApplication::processEvents();
  TFireDockTitleBar* bar = selections->GetLayout()->GetTitleBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(bar->isVisibleTo(&Site));
  EXPECT_EQ(bar->GetTitle(), QStringLiteral("SELECTIONS"));
  EXPECT_EQ(bar->GetStyle(), open->GetStyle());
  EXPECT_EQ(bar->IsCloseButtonVisible(), open->IsCloseButtonVisible());
  EXPECT_EQ(bar->IsAutoHideButtonVisible(), open->IsAutoHideButtonVisible());
  EXPECT_EQ(bar->IsMenuButtonVisible(), open->IsMenuButtonVisible());
  EXPECT_EQ(bar->MenuButton()->PopupMenu(), selections->GetMenuButton());
  // The bar spans the panel's whole width at its top, and the content begins right below it; a bar
  // added late without a new layout pass would fail one of the two.
  EXPECT_EQ(bar->geometry(), QRect(0, 0, selections->width(), open->height()));
  EXPECT_EQ(selections->GetContent()->geometry().top(), open->height());
  // The new bar works: its close button closes the palette again.
  ASSERT_TRUE(bar->IsCloseButtonVisible());
  bar->CloseButton()->click();
  EXPECT_TRUE(selections->IsClosed());
}

TEST_F(OVTDockArea, ADamagedSetLeavesTheArrangementAsItWas) {
  AddPalettes();
  ASSERT_TRUE(TPalettesDockAreaLoader(Area, nullptr).LoadFrom(StandardLayoutValues()));
  const TSessionValues before = Save();
  TSessionValues damaged = StandardLayoutValues();
  // One wrong child link is enough to make the whole set unusable, though the other entries are
  // still good.
  damaged["Layout4.Children0"] = "Layout0";
  // Made just before the failing load, so that the expected line comes from that load and not from
  // the one that succeeded.
  TLogLines log;
  EXPECT_FALSE(TPalettesDockAreaLoader(Area, nullptr).LoadFrom(damaged));
  EXPECT_TRUE(log.Lines().contains("{TPalettesDockAreaLoader} Failed to load dock area from values"));
  // Loading is all or nothing: the full set saved before must come out again, with no part of the
  // damaged one applied.
  EXPECT_EQ(Save(), before);
}

TEST_F(OVTDockArea, APanelWithoutIDStopsTheSaveBeforeAnythingIsWritten) {
  AddPalettes();
  Area.AddDockPanel(Frame(Style::Palette, QString()));
  TSessionValues values{{"Other", "kept"}};
  EXPECT_THROW(TPalettesDockAreaSaver(Area).SaveTo(values), EInvalidOperation);
  // The entry that was there before is still alone, so the ids are checked before the first value
  // is written and the set is not cleared either.
  EXPECT_EQ(values, (TSessionValues{{"Other", "kept"}}));
}

// Two floating windows save, load into a fresh area and save again unchanged; a window stored
// off the desktop comes back on it.
TEST_F(OVTDockArea, FloatingWindowsRoundTripAndComeBackOnTheDesktop) {
  AddPalettes();
  ASSERT_TRUE(TPalettesDockAreaLoader(Area, nullptr).LoadFrom(StandardLayoutValues()));
  Site.show();
  Area.SetDockPanelFloat(Panel("layers"), true);
  Area.SetDockPanelFloat(Panel("colors"), true);
  ASSERT_TRUE(Area.IsDockPanelFloat(Panel("layers")));
  // Only layers was asked to float, but its whole group goes along. That is why two calls give two
  // windows while three palettes float.
  ASSERT_TRUE(Area.IsDockPanelFloat(Panel("history")));
  ASSERT_EQ(Area.FloatingWindows().size(), 2u);
  const TSessionValues saved = Save();
  ASSERT_EQ(saved.count("Window0.Type"), 1u);
  ASSERT_EQ(saved.count("Window1.Type"), 1u);
  EXPECT_EQ(saved.at("Window0.Visible"), "True");

  QWidget otherSite;
  otherSite.resize(Site.size());
  otherSite.show();
  TOVTDockArea other(&otherSite);
  for (const QString& id : DockPaletteIDs())
    other.AddDockPanel(Frame(id == "tools" ? Style::ToolBar : Style::Palette, id));
  ASSERT_TRUE(TPalettesDockAreaLoader(other, nullptr).LoadFrom(saved));
  // Panel looks in the fixture's own area, so the second one needs its own lookup.
  const auto panelOf = [&other](const char* id) {
    return dynamic_cast<TFireDockControlPanel*>(other.LayoutEngine()->GetControlPanelByID(id));
  };
  EXPECT_TRUE(other.IsDockPanelFloat(panelOf("layers")));
  EXPECT_TRUE(other.IsDockPanelFloat(panelOf("colors")));
  EXPECT_FALSE(other.IsDockPanelFloat(panelOf("tools")));
  const std::vector<QWidget*> windows = other.FloatingWindows();
  ASSERT_EQ(windows.size(), 2u);
  for (const QWidget* window : windows) {
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->parentWidget(), &otherSite);
  }
  TSessionValues again;
  TPalettesDockAreaSaver(other).SaveTo(again);
  EXPECT_EQ(Differences(again, saved), "");

  // Stored far off every screen, the window comes back onto one.
  struct TOneScreen : IPaletteDesktop {
    std::vector<TScreen> Screens() const override { return {{0, 0, 1280, 1024}}; }
  } desktop;
  TSessionValues away = saved;
  away["Window0.Left"] = "-5000";
  // Right moves by the same distance as Left, so the width is kept: 100 and 400 would become -5000
  // and -4700.
  away["Window0.Right"] = QString::number(-5000 + saved.at("Window0.Right").toInt() - saved.at("Window0.Left").toInt());
  // Loads over the arrangement that other already holds, so this also covers replacing existing
  // floating windows.
  ASSERT_TRUE(TPalettesDockAreaLoader(other, &desktop).LoadFrom(away));
  TFireDockWindow* first = other.LayoutEngine()->GetWindowList().front();
  ASSERT_NE(first, nullptr);
  for (const TFireDockWindow* window : other.LayoutEngine()->GetWindowList())
    EXPECT_GE(window->ScreenGeometry().left(), 0);
  for (TFireDockControlPanel* panel : other.LayoutEngine()->ControlPanelList())
    panel->SetContent(nullptr);
}

} // namespace

// Two floating windows and a group hidden at the left edge save, load into a fresh area and save
// again unchanged; a hidden side outside 0..3 fails the load and keeps the arrangement.
TEST_F(OVTDockArea, AnAutoHiddenGroupRoundTripsBesideFloatingWindows) {
  AddPalettes();
  ASSERT_TRUE(TPalettesDockAreaLoader(Area, nullptr).LoadFrom(StandardLayoutValues()));
  Site.show();
  Area.SetDockPanelFloat(Panel("layers"), true);
  Area.SetDockPanelFloat(Panel("tools"), true);
  Area.SetDockPanelAutoHide(Panel("colors"), true);
  ASSERT_TRUE(Panel("colors")->IsAutoHide());
  // Asked after hiding, as the side decides which auto-hide window holds the group and which
  // number is saved for it.
  const TFireDockPanelArea side = Area.GetDockPanelArea(Panel("colors"));
  ASSERT_NE(Area.LayoutEngine()->GetAutoHideWindow(side), nullptr);
  const TSessionValues saved = Save();
  QString hidden;
  for (const auto& [key, value] : saved) {
    if (key.endsWith(".Type") && value == "AutoHide")
      hidden = key.chopped(5);
  }
  ASSERT_FALSE(hidden.isEmpty());
  EXPECT_EQ(saved.at(hidden + ".DockArea"), QString::number(int(side)));
  ASSERT_EQ(saved.count("Window1.Type"), 1u);

  const std::unique_ptr<TOtherArea> fresh = OtherArea();
  fresh->Site.show();
  TOVTDockArea& other = fresh->Area;
  ASSERT_TRUE(TPalettesDockAreaLoader(other, nullptr).LoadFrom(saved));
  auto* colors = dynamic_cast<TFireDockControlPanel*>(other.LayoutEngine()->GetControlPanelByID("colors"));
  ASSERT_NE(colors, nullptr);
  EXPECT_TRUE(colors->IsAutoHide());
  TFireDockAutoHideWindow* window = other.LayoutEngine()->GetAutoHideWindow(side);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->IsVisible());
  // Only colors was hidden, so the strip at that side holds one tab.
  EXPECT_EQ(window->TabBar()->GetPanelCount(), 1);
  EXPECT_EQ(other.FloatingWindows().size(), 2u);
  EXPECT_EQ(Differences(SaveOf(other), saved), "");

  TSessionValues badSide = saved;
  // The sides run from 0 to 3, so 4 is the first value past the end.
  badSide[hidden + ".DockArea"] = "4";
  TLogLines log;
  EXPECT_FALSE(TPalettesDockAreaLoader(other, nullptr).LoadFrom(badSide));
  // Compared with the set loaded before, since the failed load must leave floating windows and the
  // hidden group in place.
  EXPECT_EQ(Differences(SaveOf(other), saved), "");
}

// A document layout loads as one and saves back as one, with the group it holds.
TEST_F(OVTDockArea, ADocumentLayoutLoadsAsOneAndSavesBackTheSame) {
  AddPalettes();
  TSessionValues values = StandardLayoutValues();
  // Layout5 is put between Layout2 and Layout3. Each link is stored twice, as a child in the upper
  // entry and as Parent in the lower one, so both ends have to change for the set to stay
  // consistent.
  values["Layout2.Children0"] = "Layout5";
  values["Layout5.ID"] = "Layout5";
  values["Layout5.Type"] = "Document";
  values["Layout5.Parent"] = "Layout2";
  values["Layout5.Width"] = "260";
  values["Layout5.Height"] = "280";
  values["Layout5.Horizontal"] = "True";
  values["Layout5.Children0"] = "Layout3";
  values["Layout3.Parent"] = "Layout5";
  ASSERT_TRUE(TPalettesDockAreaLoader(Area, nullptr).LoadFrom(values));
  TFireDockPanelBase* group = Panel("colors")->GetParentPanel();
  ASSERT_NE(group, nullptr);
  // The group of colors is now directly inside the document layout, which shows that the type was
  // honoured and not replaced by an ordinary layout.
  EXPECT_NE(qobject_cast<TFireDockDocumentLayoutPanel*>(group->GetParentPanel()), nullptr);
  const TSessionValues saved = Save();
  int documents = 0;
  // The conditional covers the whole && expression, so each matching entry adds one.
  for (const auto& [key, value] : saved)
    documents += key.endsWith(".Type") && value == "Document" ? 1 : 0;
  EXPECT_EQ(documents, 1);
  const std::unique_ptr<TOtherArea> other = OtherArea();
  ASSERT_TRUE(TPalettesDockAreaLoader(other->Area, nullptr).LoadFrom(saved));
  EXPECT_EQ(Differences(SaveOf(other->Area), saved), "");
}

// A palette added while the program runs opens in a floating window of its own; the saved
// layout holds that window, so the palette comes back open where it was.
TEST_F(OVTDockArea, APaletteAddedLaterSavesItsFloatingWindowAndComesBackOpen) {
  AddPalettes();
  ASSERT_TRUE(TPalettesDockAreaLoader(Area, nullptr).LoadFrom(StandardLayoutValues()));
  Site.show();
  TFireDockControlPanel* added = Area.AddDockPanel(Frame(Style::Palette, "custom1", {230, 36}));
  ASSERT_NE(added, nullptr);
  // The panel has no place in the loaded layout, so showing it opens a floating window instead of
  // docking it.
  added->ShowPanel();
  ASSERT_FALSE(added->IsClosed());
  ASSERT_TRUE(Area.IsDockPanelFloat(added));
  const TSessionValues saved = Save();
  // Collected only for the failure message of the assertion below.
  std::string keys;
  for (const auto& [key, value] : saved)
    keys += (key + "=" + value + "\n").toStdString();
  ASSERT_EQ(saved.count("Window0.Type"), 1u) << keys;

  const std::unique_ptr<TOtherArea> fresh = OtherArea();
  fresh->Site.show();
  TOVTDockArea& other = fresh->Area;
  // OtherArea knows the standard palettes only. The added one must be registered before the load,
  // or its saved id would have no panel to go to.
  other.AddDockPanel(Frame(Style::Palette, "custom1", {230, 36}));
  ASSERT_TRUE(TPalettesDockAreaLoader(other, nullptr).LoadFrom(saved));
  auto* again = dynamic_cast<TFireDockControlPanel*>(other.LayoutEngine()->GetControlPanelByID("custom1"));
  ASSERT_NE(again, nullptr);
  EXPECT_FALSE(again->IsClosed());
  EXPECT_TRUE(other.IsDockPanelFloat(again));
  // The standard layout has no floating windows, so the only one is that of the added palette.
  EXPECT_EQ(other.FloatingWindows().size(), 1u);
  EXPECT_EQ(Differences(SaveOf(other), saved), "");
}
