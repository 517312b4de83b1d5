// The layout values: the text forms of sizes, Booleans and integers, the check of a whole
// set before it is used, the placing of stored windows and bars onto the screens, and writing
// what was read.

#include "ui/docking/Velmira.Palettes.LayoutValues.h"

#include "tests/ui/docking/PaletteLayoutKit.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using namespace PaletteLayoutValues;
using TScreens = std::vector<IPaletteDesktop::TScreen>;

// Reports a fixed list of screens, so the expected placements do not depend on the monitors of the
// machine running the tests.
class TFixedDesktop : public IPaletteDesktop {
public:
  explicit TFixedDesktop(TScreens screens) : FScreens(std::move(screens)) {}
  std::vector<TScreen> Screens() const override { return FScreens; }

private:
  TScreens FScreens;
};

TEST(PaletteLayoutValuesForms, SizesWriteTheShortestTextWithAPoint) {
  struct TCase { const char* name; float value; const char* text; };
  // The text must be the shortest that still gives the same float. 0.1f widened to double is about
  // 0.10000000149, so formatting it as a double would show digits nobody entered. A value that is
  // not a number is written as "0" and so never reaches the stored set.
  const TCase cases[] = {
      {"whole", 230, "230"},
      {"half", 212.5f, "212.5"},
      {"a tenth stays short", 0.1f, "0.1"},
      {"the largest size without exponent", 100000, "100000"},
      {"zero", 0, "0"},
      {"not a number", std::numeric_limits<float>::quiet_NaN(), "0"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SizeToText(c.value), QString::fromLatin1(c.text));
    // Reading back must give exactly the same float. NaN needs its own branch because it was
    // written as "0" and would not compare equal to itself anyway.
    EXPECT_EQ(TextToSize(SizeToText(c.value)), std::isnan(c.value) ? 0.f : c.value);
  }
}

TEST(PaletteLayoutValuesForms, SizesReadEitherSeparatorAndClamp) {
  struct TCase { const char* name; const char* text; float value; };
  // Either separator is read as the decimal one, and there is no digit grouping: "1.234,5"
  // contains both and gives 0, not 1234.5. Bad text and negative numbers also give 0. Finite
  // numbers above the range are cut to MaxSize, but "inf" counts as bad text and gives 0.
  const TCase cases[] = {
      {"point", "212.5", 212.5f},
      {"comma", "212,5", 212.5f},
      {"blanks", " 230 ", 230},
      {"no number", "abc", 0},
      {"empty", "", 0},
      {"not a number", "nan", 0},
      {"infinite", "inf", 0},
      {"negative", "-5", 0},
      {"ten to the ninth", "1000000000", MaxSize},
      {"exponent", "1e9", MaxSize},
      {"grouped", "1.234,5", 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TextToSize(QString::fromLatin1(c.text)), c.value);
  }
}

TEST(PaletteLayoutValuesForms, BooleansAndIntegers) {
  EXPECT_TRUE(TextToBool("True"));
  EXPECT_TRUE(TextToBool("TRUE"));
  // Only "true" in some letter case is true; other words are false and not an error.
  EXPECT_FALSE(TextToBool("yes"));
  EXPECT_FALSE(TextToBool(""));
  EXPECT_EQ(BoolToText(true), "True");
  EXPECT_EQ(BoolToText(false), "False");
  EXPECT_EQ(TextToInteger("-12", 0), -12);
  // The second argument is returned when the text is no integer, so each caller can choose a
  // fallback that suits its field.
  EXPECT_EQ(TextToInteger("x", -1), -1);
  // 99999999999 is above 2147483647, the largest 32-bit value, so the fallback is returned instead
  // of a wrapped or clamped number.
  EXPECT_EQ(TextToInteger("99999999999", 7), 7);
}

TEST(PaletteLayoutValuesForms, ValuesSavedUnderADecimalCommaLocaleReadUnderAnother) {
  // A default-constructed QLocale holds the current default, kept here so that it can be put back.
  const QLocale previous;
  // German writes 212.5 as "212,5", so any number formatted through the default locale would show
  // up in the stored text.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  TPaletteDockValues dock;
  dock.RootPanel = "Layout0";
  dock.Panels = {{"layers", 212.5f, 330.25f, "Layout1", {}, {}, {}, true}};
  dock.Layouts = {{"Layout0", TPaletteLayoutKind::Split, 1.5f, 2, {}, true, -1, {"Layout1"}},
                  {"Layout1", TPaletteLayoutKind::Tabbed, 212.5f, 330.25f, "Layout0", false, -1, {"layers"}}};
  TSessionValues values;
  WriteDock(dock, values);
  QLocale::setDefault(QLocale::c());
  QString error;
  const std::optional<TPaletteDockValues> read = ReadDock(values, nullptr, error);
  // Restored before the first assertion that can leave the test, otherwise a failure here would
  // change the locale for the tests that follow.
  QLocale::setDefault(previous);
  ASSERT_TRUE(read) << error.toStdString();
  EXPECT_EQ(*read, dock);
  EXPECT_EQ(values.at("Panel0.Width"), "212.5");
}

// ============================================================================
// Checking a whole set
// ============================================================================

TEST(PaletteLayoutValuesRead, TheStandardLayoutReadsAndWritesBackUnchanged) {
  const TSessionValues values = StandardLayoutValues();
  QString error;
  const std::optional<TPaletteDockValues> dock = ReadDock(values, nullptr, error);
  ASSERT_TRUE(dock) << error.toStdString();
  // The dock and bar values share one set, and each reader passes over the other's keys.
  const std::optional<TPaletteBarValues> bar = ReadBar(values, nullptr, error);
  ASSERT_TRUE(bar);
  TSessionValues written;
  WriteDock(*dock, written);
  WriteBar(*bar, written);
  // Both writers fill one map, so equality shows that no key is dropped, added or spelled
  // differently.
  EXPECT_EQ(written, values);
  EXPECT_EQ(dock->Panels.size(), 11u);
  EXPECT_EQ(dock->Layouts[0].Children, QStringList({"Layout1", "CentralPanel", "Layout2"}));
}

// Sets that must be refused whole, each a change of the standard layout.
TEST(PaletteLayoutValuesRead, DamagedSetsAreRefused) {
  // Keys in "set" are written first and those in "erase" removed afterwards; each case starts from
  // a fresh standard set.
  struct TCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> set;
    std::vector<const char*> erase;
  };
  // The standard tree is Layout0 with Layout1, CentralPanel and Layout2, where Layout2 holds the
  // tabbed Layout3 and Layout4. In the cycle case Layout5 and Layout6 hold only each other, so a
  // walk from the root would not meet them; every layout has to be checked. The cases with a wrong
  // window root supply a complete rectangle and visible flag, so that the root is the one thing
  // left to refuse.
  const TCase cases[] = {
      {"central panel missing", {}, {"CentralPanel.ID"}},
      {"central panel renamed", {{"CentralPanel.ID", "Centre"}}, {}},
      {"root missing", {}, {"RootPanel"}},
      {"root is a tabbed layout", {{"RootPanel", "Layout1"}}, {}},
      {"root names nothing", {{"RootPanel", "Layout9"}}, {}},
      {"root has a parent", {{"Layout2.Children2", "Layout0"}}, {}},
      {"two panels share an ID", {{"Panel1.ID", "tools"}}, {}},
      {"a layout takes a panel's ID", {{"Layout3.ID", "layers"}}, {}},
      {"a panel takes the central panel's ID", {{"Panel1.ID", "CentralPanel"}}, {}},
      {"an empty ID", {{"Panel1.ID", ""}}, {}},
      {"a child in two layouts", {{"Layout3.Children1", "layers"}}, {}},
      {"a child names nothing", {{"Layout4.Children2", "palette9"}}, {}},
      {"a cycle",
       {{"Layout5.ID", "Layout5"}, {"Layout5.Type", "Split"}, {"Layout5.Horizontal", "True"},
        {"Layout5.Children0", "Layout6"}, {"Layout6.ID", "Layout6"}, {"Layout6.Type", "Split"},
        {"Layout6.Horizontal", "True"}, {"Layout6.Children0", "Layout5"}}, {}},
      {"a layout holds itself", {{"Layout2.Children2", "Layout2"}}, {}},
      {"a tabbed layout holds a layout", {{"Layout4.Children2", "Layout3"}}, {}},
      {"a split layout holds a palette", {{"Layout2.Children2", "brush"}}, {}},
      {"unknown layout type", {{"Layout3.Type", "split"}}, {}},
      {"layout without type", {}, {"Layout3.Type"}},
      {"split without direction", {}, {"Layout2.Horizontal"}},
      {"auto-hide on side 7",
       {{"Layout5.ID", "Layout5"}, {"Layout5.Type", "AutoHide"}, {"Layout5.DockArea", "7"}}, {}},
      {"auto-hide on side x",
       {{"Layout5.ID", "Layout5"}, {"Layout5.Type", "AutoHide"}, {"Layout5.DockArea", "x"}}, {}},
      {"auto-hide without side", {{"Layout5.ID", "Layout5"}, {"Layout5.Type", "AutoHide"}}, {}},
      {"auto-hide holds a palette",
       {{"Layout5.ID", "Layout5"}, {"Layout5.Type", "AutoHide"}, {"Layout5.DockArea", "0"},
        {"Layout5.Children0", "brush"}}, {}},
      {"window of lower-case type", {{"Window0.Type", "window"}}, {}},
      {"window without root", {{"Window0.Type", "Window"}}, {}},
      {"window root is the main root",
       {{"Window0.Type", "Window"}, {"Window0.RootPanel", "Layout0"}, {"Window0.Left", "0"}, {"Window0.Top", "0"},
        {"Window0.Right", "9"}, {"Window0.Bottom", "9"}, {"Window0.Visible", "True"}}, {}},
      {"window root inside the main tree",
       {{"Window0.Type", "Window"}, {"Window0.RootPanel", "Layout2"}, {"Window0.Left", "0"}, {"Window0.Top", "0"},
        {"Window0.Right", "9"}, {"Window0.Bottom", "9"}, {"Window0.Visible", "True"}}, {}},
      {"window root is tabbed",
       {{"Window0.Type", "Window"}, {"Window0.RootPanel", "Layout3"}, {"Window0.Left", "0"}, {"Window0.Top", "0"},
        {"Window0.Right", "9"}, {"Window0.Bottom", "9"}, {"Window0.Visible", "True"}}, {}},
      {"window without its rectangle",
       {{"Layout5.ID", "Layout5"}, {"Layout5.Type", "Split"}, {"Layout5.Horizontal", "True"},
        {"Window0.Type", "Window"}, {"Window0.RootPanel", "Layout5"}, {"Window0.Visible", "True"}}, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TSessionValues values = StandardLayoutValues();
    for (const auto& [key, value] : c.set)
      values[key] = value;
    for (const char* key : c.erase)
      values.erase(key);
    QString error;
    EXPECT_FALSE(ReadDock(values, nullptr, error));
    // A refusal must also give a reason.
    EXPECT_FALSE(error.isEmpty());
  }
}

TEST(PaletteLayoutValuesRead, GapsAndElementsBeyondTheLimitsAreSkipped) {
  TSessionValues values = StandardLayoutValues();
  // Index 60 is past the fifty panels that are read, so this entry is ignored.
  values["Panel60.ID"] = "far";
  // Layout9 does not exist, so reading this child would refuse the set; that the set is accepted
  // shows that child 50 is not looked at.
  values["Layout0.Children50"] = "Layout9";
  // Panel8 is selections. The gap does not end the reading: eleven panels become ten, and text
  // moves from stored index 9 to list index 8.
  values.erase("Panel8.ID");
  QString error;
  const std::optional<TPaletteDockValues> dock = ReadDock(values, nullptr, error);
  ASSERT_TRUE(dock) << error.toStdString();
  ASSERT_EQ(dock->Panels.size(), 10u);
  EXPECT_EQ(dock->Panels[8].ID, "text");
  EXPECT_EQ(dock->Layouts[0].Children.size(), 3);
}

TEST(PaletteLayoutValuesRead, BarsNeedIDsUsedOnce) {
  TSessionValues values = StandardLayoutValues();
  QString error;
  // The standard set ends at BarPanel1, so this also shows that reading goes on past a gap in the
  // numbers.
  values["BarPanel5.Owner"] = "BarDock0";
  EXPECT_FALSE(ReadBar(values, nullptr, error)) << "a bar panel without ID";
  // BarPanel0 already has this ID.
  values["BarPanel5.ID"] = "buttons";
  EXPECT_FALSE(ReadBar(values, nullptr, error)) << "a bar twice";
  // The reader knows nothing of the existing bars, so an unknown but unique ID passes here; the
  // bar area loader is the one that refuses it.
  values["BarPanel5.ID"] = "quickaccess";
  // Zone names are read in either case, unlike the types of layouts and windows.
  values["BarDock0.Zone"] = "floating";
  const std::optional<TPaletteBarValues> bar = ReadBar(values, nullptr, error);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->Docks[0].Zone, TPaletteBarZone::Floating);
  // The two standard bars and the added one.
  EXPECT_EQ(bar->Docks[0].Panels.size(), 3u);
  // This panel has no ID either, yet the set is accepted: a panel is skipped for its missing dock
  // before its ID matters.
  values["BarPanel6.Owner"] = "BarDock3";
  EXPECT_TRUE(ReadBar(values, nullptr, error)) << "a panel of a dock that does not exist is skipped";
}

// ============================================================================
// Screens
// ============================================================================

TEST(PaletteLayoutValuesDesktop, WindowsAndBarsLandOnAScreen) {
  // Each screen is given as left, top, right and bottom. The second lies directly to the right of
  // the first and is 1280 wide and 1024 high.
  const TScreens screens{{0, 0, 1920, 1080}, {1920, 0, 3200, 1024}};
  struct TCase { const char* name; TPaletteLayoutWindow in; TPaletteLayoutWindow out; };
  const auto rect = [](int32_t l, int32_t t, int32_t r, int32_t b) {
    TPaletteLayoutWindow w;
    w.Left = l, w.Top = t, w.Right = r, w.Bottom = b;
    return w;
  };
  // A window is moved as little as needed and keeps its size if it fits. The one at 9000 to 9300
  // is 300 wide, so its right edge goes to 3200 and its left to 2900. One larger than the screen
  // shrinks to it, and a reversed rectangle collapses to an empty one at its left and top. In the
  // last case the width is 4294967295, which does not fit 32 bits, so the size has to be worked
  // out in a wider type.
  const TCase cases[] = {
      {"inside stays", rect(100, 100, 400, 500), rect(100, 100, 400, 500)},
      {"on the second screen stays", rect(2000, 10, 2300, 300), rect(2000, 10, 2300, 300)},
      {"far right goes to the nearest screen", rect(9000, 100, 9300, 400), rect(2900, 100, 3200, 400)},
      {"above moves down", rect(100, -500, 400, -200), rect(100, 0, 400, 300)},
      {"too large shrinks", rect(-100, -100, 5000, 5000), rect(0, 0, 1920, 1080)},
      {"reversed is empty", rect(300, 300, 100, 100), rect(300, 300, 300, 300)},
      {"extreme coordinates", rect(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX), rect(0, 0, 1920, 1080)},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    TPaletteLayoutWindow window = c.in;
    NormaliseToDesktop(window, screens);
    EXPECT_EQ(window, c.out);
  }
  // A point has to lie on the screen itself. The right edge is exclusive, so x stops at 3199,
  // where a window's right edge may be 3200.
  EXPECT_EQ(NormaliseToDesktop(QPoint(5000, -40), screens), QPoint(3199, 0));
  EXPECT_EQ(NormaliseToDesktop(QPoint(50, 40), screens), QPoint(50, 40));
  EXPECT_EQ(NormaliseToDesktop(QPoint(-5000, 40), TScreens{}), QPoint(-5000, 40)) << "no screens known";
}

TEST(PaletteLayoutValuesDesktop, ReadingPlacesFloatingWindowsAndBars) {
  TSessionValues values = StandardLayoutValues();
  // Layout5 is a separate root for the window, since a layout of the main tree would be refused.
  // The window is 300 by 300 and lies far to the left of the only screen, as does the floating bar
  // dock.
  const std::pair<const char*, const char*> window[] = {
      {"Layout5.ID", "Layout5"}, {"Layout5.Type", "Split"},    {"Layout5.Horizontal", "False"},
      {"Layout5.Children0", "Layout6"}, {"Layout6.ID", "Layout6"}, {"Layout6.Type", "Tabbed"},
      {"Layout6.Children0", "brush"}, {"Window0.Type", "Window"}, {"Window0.RootPanel", "Layout5"},
      {"Window0.Left", "-4000"}, {"Window0.Top", "10"}, {"Window0.Right", "-3700"},
      {"Window0.Bottom", "310"}, {"Window0.Visible", "True"}, {"BarDock1.Zone", "Floating"},
      {"BarDock1.Left", "-4000"}, {"BarDock1.Top", "20"}};
  for (const auto& [key, value] : window)
    values[key] = value;
  const TFixedDesktop desktop({{0, 0, 1920, 1080}});
  QString error;
  const std::optional<TPaletteDockValues> dock = ReadDock(values, &desktop, error);
  ASSERT_TRUE(dock) << error.toStdString();
  ASSERT_EQ(dock->Windows.size(), 1u);
  // Left moves from -4000 to 0 and the width of 300 is kept, so right becomes 300.
  EXPECT_EQ(dock->Windows[0].Left, 0);
  EXPECT_EQ(dock->Windows[0].Right, 300);
  const std::optional<TPaletteBarValues> bar = ReadBar(values, &desktop, error);
  ASSERT_TRUE(bar);
  // Only the horizontal position was off the screen; 20 is valid and stays. The standard top dock
  // is index 0, so the added one is index 1.
  EXPECT_EQ(bar->Docks[1].Location, QPoint(0, 20));
}

TEST(PaletteLayoutValuesWrite, RenumberingFollowsTheListAndEveryReference) {
  TPaletteDockValues dock;
  // Any text can serve as a layout ID until the renumbering, which names each layout after its
  // place in the list: Root becomes Layout0 and Tabs becomes Layout1.
  dock.RootPanel = "Root";
  dock.CentralParent = "Root";
  // "Old" stands for a layout that is no longer in the list, while the other three references
  // point to one that is.
  dock.Panels = {{"layers", 1, 2, "Tabs", "Tabs", "Old", "Tabs", true}};
  dock.Layouts = {{"Root", TPaletteLayoutKind::Split, 1, 1, {}, true, -1, {"CentralPanel", "Tabs"}},
                  {"Tabs", TPaletteLayoutKind::Tabbed, 1, 1, "Root", false, -1, {"layers"}}};
  TPaletteLayoutWindow window;
  window.RootPanel = "Root";
  dock.Windows = {window};
  RenumberLayouts(dock);
  EXPECT_EQ(dock.RootPanel, "Layout0");
  EXPECT_EQ(dock.CentralParent, "Layout0");
  EXPECT_EQ(dock.Panels[0].Parent, "Layout1");
  EXPECT_EQ(dock.Panels[0].Floating, "Old") << "an ID that names no layout stays";
  // The children of a split layout can include the central panel, which is not a layout and so
  // keeps its name.
  EXPECT_EQ(dock.Layouts[0].Children, QStringList({"CentralPanel", "Layout1"}));
  EXPECT_EQ(dock.Layouts[1].Parent, "Layout0");
  // Windows refer to layouts by ID too, so a reference left behind here would point to nothing
  // after saving.
  EXPECT_EQ(dock.Windows[0].RootPanel, "Layout0");
}

} // namespace
