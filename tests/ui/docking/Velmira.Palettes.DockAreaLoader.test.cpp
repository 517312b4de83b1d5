// Loading and saving the dock area's palettes: a set round-trips through a fresh area, a
// damaged set changes nothing, and the warnings for panels the set and the area do not share.

#include "ui/docking/Velmira.Palettes.DockAreaLoader.h"
#include "ui/docking/Velmira.Palettes.DockAreaSaver.h"

#include "tests/app/services/LogLines.h"
#include "tests/support/Velmira.StandIn.PaletteDockSite.h"
#include "tests/ui/docking/PaletteLayoutKit.h"

#include <gtest/gtest.h>

namespace {

const QString LoadFailed = QStringLiteral("{TPalettesDockAreaLoader} Failed to load dock area from values");

QString Warning(const QString& text) { return QStringLiteral("{TPalettesDockAreaLoader} ") + text; }

TSessionValues Save(TStandInPaletteDockSite& site) {
  TSessionValues values;
  EXPECT_TRUE(TPalettesDockAreaSaver(site).SaveTo(values));
  return values;
}

bool Load(TStandInPaletteDockSite& site, const TSessionValues& values) {
  return TPalettesDockAreaLoader(site, nullptr).LoadFrom(values);
}

// The layout values with extra keys set.
TSessionValues Standard(std::initializer_list<std::pair<const char*, const char*>> set) {
  TSessionValues values = StandardLayoutValues();
  // Assignment replaces a key the standard set has and adds one it lacks, so the same helper can
  // damage a value or append whole layouts and windows.
  for (const auto& [key, value] : set)
    values[key] = value;
  return values;
}

TEST(PalettesDockAreaLoader, SaveLoadIntoAFreshAreaAndSaveAgainGiveEqualValues) {
  TStandInPaletteDockSite first(DockPaletteIDs());
  ASSERT_TRUE(Load(first, StandardLayoutValues()));
  const TSessionValues saved = Save(first);
  TStandInPaletteDockSite fresh(DockPaletteIDs());
  ASSERT_TRUE(Load(fresh, saved));
  // The comparison is between two saves, not with the input, so it holds even if saving writes the
  // values in another form than the one first loaded.
  EXPECT_EQ(Save(fresh), saved);
  EXPECT_TRUE(first.Violations.isEmpty()) << first.Violations.join(", ").toStdString();
  EXPECT_TRUE(fresh.Violations.isEmpty()) << fresh.Violations.join(", ").toStdString();
  // Both palettes are tabs of one layout. Comparing their parents with each other keeps the check
  // free of the layout's ID.
  EXPECT_EQ(fresh.Tree().Nodes["history"].Parent, fresh.Tree().Nodes["layers"].Parent);
  EXPECT_TRUE(fresh.Tree().Nodes["layers"].Active);
  EXPECT_FALSE(fresh.Tree().Nodes["history"].Active);
}

TEST(PalettesDockAreaLoader, FloatingAndHiddenPalettesRoundTrip) {
  // Adds two trees beside the main one: Layout5 is the split root of a floating window whose
  // tabbed Layout6 holds brush and navigator, and Layout7 is an auto-hide strip on side 1 whose
  // tabbed Layout8 holds info. Panel2 is navigator, which becomes the front tab. The width "240,5"
  // and the visible flag "TRUE" use forms the saver does not write, to show that reading is more
  // lenient than writing.
  const TSessionValues values = Standard({
      {"Layout5.ID", "Layout5"}, {"Layout5.Type", "Split"}, {"Layout5.Horizontal", "False"},
      {"Layout5.Children0", "Layout6"}, {"Layout6.ID", "Layout6"}, {"Layout6.Type", "Tabbed"},
      {"Layout6.Children0", "brush"}, {"Layout6.Children1", "navigator"}, {"Panel2.Active", "True"},
      {"Window0.Type", "Window"}, {"Window0.RootPanel", "Layout5"}, {"Window0.Width", "240,5"},
      {"Window0.Left", "100"}, {"Window0.Top", "120"}, {"Window0.Right", "340"}, {"Window0.Bottom", "520"},
      {"Window0.Visible", "TRUE"}, {"Layout7.ID", "Layout7"}, {"Layout7.Type", "AutoHide"},
      {"Layout7.DockArea", "1"}, {"Layout7.Children0", "Layout8"}, {"Layout8.ID", "Layout8"},
      {"Layout8.Type", "Tabbed"}, {"Layout8.Children0", "info"}});
  TStandInPaletteDockSite site(DockPaletteIDs());
  ASSERT_TRUE(Load(site, values));
  EXPECT_EQ(site.ShownWindows, QStringList{"Layout5"});
  EXPECT_TRUE(site.Tree().Nodes["navigator"].Active);
  // The auto-hide map is keyed by the DockArea number, here 1.
  EXPECT_EQ(site.Tree().AutoHide.at(1), "Layout7");
  const TSessionValues saved = Save(site);
  // The comma was read as a decimal separator and comes back as a point.
  EXPECT_EQ(saved.at("Window0.Width"), "240.5");
  TStandInPaletteDockSite fresh(DockPaletteIDs());
  ASSERT_TRUE(Load(fresh, saved));
  EXPECT_EQ(Save(fresh), saved);
  EXPECT_TRUE(fresh.Violations.isEmpty()) << fresh.Violations.join(", ").toStdString();
}

TEST(PalettesDockAreaLoader, AWindowShowsOnlyForTrue) {
  // Unlike a wrong layout type, an unknown Boolean text does not refuse the set; it counts as
  // false.
  for (const char* visible : {"yes", "False", ""}) {
    SCOPED_TRACE(visible);
    TStandInPaletteDockSite site(DockPaletteIDs());
    ASSERT_TRUE(Load(site, Standard({{"Layout5.ID", "Layout5"}, {"Layout5.Type", "Split"},
                                     {"Layout5.Horizontal", "False"}, {"Layout5.Children0", "Layout6"},
                                     {"Layout6.ID", "Layout6"}, {"Layout6.Type", "Tabbed"},
                                     {"Layout6.Children0", "brush"}, {"Window0.Type", "Window"},
                                     {"Window0.RootPanel", "Layout5"}, {"Window0.Left", "1"}, {"Window0.Top", "1"},
                                     {"Window0.Right", "9"}, {"Window0.Bottom", "9"}, {"Window0.Visible", visible}})));
    EXPECT_TRUE(site.ShownWindows.isEmpty());
    // The window is still created with its layout and simply not shown, so a hidden palette window
    // is not lost.
    EXPECT_EQ(site.Tree().Windows.size(), 1u);
  }
}

TEST(PalettesDockAreaLoader, ADamagedSetKeepsTheArrangementAndLogsOneError) {
  TStandInPaletteDockSite site(DockPaletteIDs());
  ASSERT_TRUE(Load(site, StandardLayoutValues()));
  const TSessionValues before = Save(site);
  // The first load has already committed, so the later checks compare with this count and not with
  // zero.
  const int commits = site.Commits;
  // In order: a tabbed layout is given a layout as its child; brush takes the ID of tools; the
  // root is a tabbed layout inside the tree; a type is written in lower case. In the third set the
  // width "nan" alone would read as 0, so it is the root that causes the refusal.
  const TSessionValues damaged[] = {
      Standard({{"Layout3.Children0", "Layout2"}}),
      Standard({{"Panel1.ID", "tools"}}),
      Standard({{"Panel0.Width", "nan"}, {"RootPanel", "Layout4"}}),
      Standard({{"Layout3.Type", "split"}}),
  };
  for (const TSessionValues& values : damaged) {
    const TLogLines log;
    EXPECT_FALSE(Load(site, values));
    EXPECT_EQ(log.Lines().count(LoadFailed), 1);
    // An equal count shows that the site was not even changed and put back.
    EXPECT_EQ(site.Commits, commits);
    EXPECT_EQ(Save(site), before);
  }
  EXPECT_FALSE(Load(site, TSessionValues{}));
  EXPECT_EQ(site.Commits, commits);
}

TEST(PalettesDockAreaLoader, PanelsTheAreaLacksOrTheSetOmitsAreWarnedAbout) {
  // Panel3 is info and Panel10 is eventlog. Renaming one and erasing the other leaves the set with
  // a panel the site lacks, and the site with two panels the set lacks.
  TSessionValues values = Standard({{"Panel3.ID", "gone"}});
  values.erase("Panel10.ID");
  const TLogLines log;
  TStandInPaletteDockSite site(DockPaletteIDs());
  ASSERT_TRUE(Load(site, values));
  EXPECT_TRUE(log.Contains(Warning("Panel gone not found")));
  EXPECT_TRUE(log.Contains(Warning("Panel gone to setup not found")));
  EXPECT_TRUE(log.Contains(Warning("Adding missing panel info")));
  EXPECT_TRUE(log.Contains(Warning("Adding missing panel eventlog")));
  // An unknown palette is no error: the load goes through with warnings.
  EXPECT_FALSE(log.Contains(LoadFailed));
  EXPECT_TRUE(site.Tree().Nodes["eventlog"].Parent.isEmpty()) << "a palette the set omits stays closed";
  // Palettes missing from the set are added after those it lists, so eventlog ends up last.
  EXPECT_EQ(site.Tree().PanelOrder.last(), "eventlog");
}

TEST(PalettesDockAreaLoader, ChildrenTheAreaLacksAreWarnedAboutAndSkipped) {
  // The set is consistent in itself, but the site has only three of its eleven palettes. A child
  // the set describes and the site lacks is skipped; a child that the set itself does not describe
  // refuses the load.
  TStandInPaletteDockSite site(QStringList{"tools", "colors", "layers"});
  const TLogLines log;
  ASSERT_TRUE(Load(site, StandardLayoutValues()));
  EXPECT_TRUE(log.Contains(Warning("Tabbedpanel children history not found")));
  EXPECT_EQ(site.Tree().Nodes["Layout4"].Children, QStringList{"layers"});
  EXPECT_TRUE(site.Violations.isEmpty()) << site.Violations.join(", ").toStdString();
}

TEST(PalettesDockAreaLoader, SixtyPanelsLoadTheFirstFiftyAndAddTheRestBackClosed) {
  QStringList ids;
  for (int i = 0; i < 60; ++i)
    ids.append(QStringLiteral("p%1").arg(i));
  // Replacing the IDs leaves the standard layouts with children such as "tools" that name nothing,
  // which would refuse the set. The loops below therefore erase the child keys of all five
  // layouts, and the root gets the central panel back as its one child.
  TSessionValues values = StandardLayoutValues();
  for (int i = 0; i < 60; ++i) {
    values[QStringLiteral("Panel%1.ID").arg(i)] = ids[i];
    values[QStringLiteral("Panel%1.Width").arg(i)] = "77";
  }
  for (int i = 0; i < 5; ++i) {
    for (int c = 0; c < 3; ++c)
      values.erase(QStringLiteral("Layout%1.Children%2").arg(i).arg(c));
  }
  values["Layout0.Children0"] = "CentralPanel";
  TStandInPaletteDockSite site(ids);
  const TLogLines log;
  ASSERT_TRUE(Load(site, values));
  EXPECT_EQ(site.Tree().Nodes["p49"].Width, 77);
  // p49 is the fiftieth panel and takes 77 from the set. p50 is past the limit, so its stored
  // width is not read.
  EXPECT_EQ(site.Tree().Nodes["p50"].Width, 150);
  EXPECT_TRUE(log.Contains(Warning("Adding missing panel p59")));
  // The first fifty keep the set's order and the remaining ten follow in the site's order, which
  // together give the original list.
  EXPECT_EQ(site.Tree().PanelOrder, ids);
}

TEST(PalettesDockAreaLoader, OneMegabyteValuesAreOnlyUnknownNamesOrSizes) {
  // 1 << 20 is 1,048,576 characters.
  const QString huge(1 << 20, QLatin1Char('7'));
  TStandInPaletteDockSite site(DockPaletteIDs());
  const TLogLines log;
  TSessionValues values = StandardLayoutValues();
  // Panel1 was brush, so brush is now missing from the set and is added back, while the huge ID is
  // just one more name the site lacks.
  values["Panel1.ID"] = huge;
  values["Panel2.Width"] = huge;
  ASSERT_TRUE(Load(site, values));
  EXPECT_TRUE(log.Contains(Warning("Adding missing panel brush")));
  EXPECT_EQ(site.Tree().Nodes["navigator"].Width, 0) << "a number too large for a double";
  // Layout4 has two children, so this adds a third. An odd panel ID is tolerated, but a child
  // reference must match something in the set.
  values["Layout4.Children2"] = QString(1 << 20, QLatin1Char('8'));
  EXPECT_FALSE(Load(site, values)) << "a child that names nothing";
}

TEST(PalettesDockAreaLoader, AnAreaWithoutCentralPanelLoadsNothing) {
  TStandInPaletteDockSite site(DockPaletteIDs());
  // The main tree is arranged around the central panel, so without it the load stops before any
  // commit.
  site.Tree().HasCentral = false;
  const TLogLines log;
  EXPECT_FALSE(Load(site, StandardLayoutValues()));
  EXPECT_TRUE(log.Contains(Warning("Central panel CentralPanel not found")));
  EXPECT_TRUE(log.Contains(LoadFailed));
  EXPECT_EQ(site.Commits, 0);
}

} // namespace
