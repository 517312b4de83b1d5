#include "tools/Velmira.Tools.PerspectiveGrid.h"

#include "tests/support/Velmira.PublishedChanges.h"
#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"

#include <gtest/gtest.h>

namespace {

using D = TPerspectiveGridDragItem;

// Point 1 at {100, 100} can be grabbed by itself or by its horizontal line; point 2 at {300, 200}
// by itself, its horizontal line or its vertical line.
class PerspectiveGridTool : public TViewToolTest {
protected:
  void SetUp() override {
    TViewToolTest::SetUp();
    // Grid() reaches the grid through Document, so the document has to be open first.
    Document = Services.Documents->Open(1, 400, 300);
    TGridAccess& grid = Grid();
    grid.SetPerspectiveVisible(true);
    grid.SetPerspectivePoint1({100, 100});
    grid.SetPerspectivePoint2({300, 200});
  }
  TDocumentData& Data() { return *Document->Data(); }
  TGridAccess& Grid() { return Data().Grid(); }
  void Drag(TPoint from, std::initializer_list<TPoint> moves) {
    Tool.MouseDown(1, ViewToolEvent(from));
    for (TPoint p : moves)
      Tool.MouseMove(1, ViewToolEvent(p));
    // Releases where the last move ended, or at the start if there were no moves, which makes an
    // empty list a plain click.
    Tool.MouseUp(1, ViewToolEvent(moves.size() ? *(moves.end() - 1) : from));
  }
  int32_t Entries() { return Data().History().EntryCount(); }
  THistoryEntry* LastEntry() { return Data().History().Entries(Data().History().EntryIndex()); }

  std::shared_ptr<TViewDocument> Document;
  // Constructed before SetUp runs, so the tool exists before the document is opened.
  TPerspectiveGridTool Tool{Services.Documents, Services.Messenger, Services.Preferences,
                            Services.Painting.UserInteraction, Services.QuickInfo, Services.Localization};
};

TEST_F(PerspectiveGridTool, TheToleranceIsTenScreenPixels) {
  struct TCase {
    const char* name;
    float scale;
    TPoint p;
    D expected;
  };
  // The reach in document pixels is 10 / scale: 10 at 100 %, 5 at 200 %, 20 at 50 %. It is a
  // square with its edge included, as {110, 90} is hit at a distance of about 14. The misses are
  // off in y as well, because {111, 100} would still hit the horizontal line of point 1.
  const TCase cases[] = {
      {"100 %, edge of the box", 1.0f, {110, 90}, D::P1Point},
      {"100 %, beyond it", 1.0f, {111, 111}, D::None},
      {"200 %, 5 pixels", 2.0f, {105, 100}, D::P1Point},
      {"200 %, 6 pixels", 2.0f, {106, 106}, D::None},
      {"50 %, 20 pixels", 0.5f, {80, 120}, D::P1Point},
      {"50 %, 21 pixels", 0.5f, {121, 121}, D::None},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Document->SetScale(c.scale);
    EXPECT_EQ(Tool.EventHandler().HitTest(1, c.p), c.expected);
  }
}

TEST_F(PerspectiveGridTool, HitsFollowTheirPrecedence) {
  // Moves point 2's vertical line to x = 105, so its band from 95 to 115 covers point 1. {102, 98}
  // is then within reach of both, and the point has to win.
  Grid().SetPerspectivePoint2({105, 200});
  struct TCase {
    const char* name;
    TPoint p;
    D expected;
    TCustomCursor cursor;
  };
  const TCase cases[] = {
      {"point 1 inside point 2's vertical band", {102, 98}, D::P1Point, TCustomCursor::PerspectiveGridTool},
      {"point 1's horizon within point 2's band", {300, 100}, D::P1Line, TCustomCursor::MoveToolHorizontal},
      {"point 2", {105, 205}, D::P2Point, TCustomCursor::PerspectiveGridTool},
      {"point 2's horizontal line", {350, 195}, D::P2Line, TCustomCursor::MoveToolHorizontal},
      {"point 2's vertical line", {110, 20}, D::P3Line, TCustomCursor::MoveToolVertical},
      {"nothing", {300, 20}, D::None, TCustomCursor::No},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Tool.EventHandler().HitTest(1, c.p), c.expected);
    // No case expects Arrow, so a cursor the tool left untouched would fail the test.
    TCustomCursor cursor = TCustomCursor::Arrow;
    Tool.MouseCursor(1, ViewToolEvent(c.p), cursor);
    EXPECT_EQ(cursor, c.cursor);
  }
}

TEST_F(PerspectiveGridTool, AHiddenGridIsNeverHit) {
  Grid().SetPerspectiveVisible(false);
  // This is exactly point 1, a certain hit if the grid were visible.
  EXPECT_FALSE(Tool.EventHandler().CanHandle(1, {100, 100}));
  TCustomCursor cursor = TCustomCursor::Arrow;
  Tool.MouseCursor(1, ViewToolEvent({100, 100}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::No);
  Tool.MouseDown(1, ViewToolEvent({100, 100}));
  EXPECT_FALSE(Tool.GetInUse());
}

TEST_F(PerspectiveGridTool, EachItemMovesOnlyWhatItStandsFor) {
  struct TCase {
    const char* name;
    TPoint from, to, p1, p2;
  };
  // All drags move by {20, 30}. A point takes both parts, a horizontal line y alone, so P1Line
  // ends at {100, 130}, and the vertical line x alone, so P3Line ends at {320, 200}. The lines are
  // grabbed well away from both points, which would otherwise be hit first.
  const TCase cases[] = {
      {"P1Point", {100, 100}, {120, 130}, {120, 130}, {300, 200}},
      {"P1Line", {200, 100}, {220, 130}, {100, 130}, {300, 200}},
      {"P2Point", {300, 200}, {320, 230}, {100, 100}, {320, 230}},
      {"P2Line", {200, 200}, {220, 230}, {100, 100}, {300, 230}},
      {"P3Line", {300, 20}, {320, 50}, {100, 100}, {320, 200}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous drag moved one of the points, so both go back before the next.
    Grid().SetPerspectivePoint1({100, 100});
    Grid().SetPerspectivePoint2({300, 200});
    Drag(c.from, {c.to});
    EXPECT_EQ(Grid().PerspectivePoint1(), c.p1);
    EXPECT_EQ(Grid().PerspectivePoint2(), c.p2);
  }
}

TEST_F(PerspectiveGridTool, AClickSetsModifiedAndAddsNoEntry) {
  const int32_t before = Entries();
  Drag({100, 100}, {});
  EXPECT_EQ(Entries(), before);
  EXPECT_TRUE(Data().Modified());
  // The whole list is compared, so a second notice would fail just as a missing one does.
  EXPECT_EQ(Services.Documents->Updated, std::vector<int32_t>{1});
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
  EXPECT_EQ(Document->AntsOff, 0);
}

TEST_F(PerspectiveGridTool, TwoDragsAreTwoEntriesThatUndoExactly) {
  TPublishedChanges published(Services.Messenger);
  const int32_t before = Entries();
  // Two moves within one drag make one entry, and undoing never stops at {110, 110}.
  Drag({100, 100}, {{110, 110}, {140, 150}});
  Drag({300, 200}, {{250, 260}});
  ASSERT_EQ(Entries(), before + 2);
  EXPECT_EQ(LastEntry()->Caption(), QStringLiteral("Perspective Grid tool"));
  EXPECT_EQ(LastEntry()->Kind(), THistoryEntryKind::PersGridTool);
  // One published change per drag, although the first drag had two moves.
  ASSERT_EQ(published.Count(), 2u);
  EXPECT_TRUE(published.Last().Contains(TDocumentChange::History));
  EXPECT_TRUE(published.Last().Contains(TDocumentChange::Grid));
  THistoryItemRestoreOptions options;
  // Takes back the second drag alone: point 2 returns to {300, 200} while point 1 keeps {140,
  // 150}.
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_EQ(Grid().PerspectivePoint1(), (TPoint{140, 150}));
  EXPECT_EQ(Grid().PerspectivePoint2(), (TPoint{300, 200}));
  ASSERT_TRUE(Data().History().StepBack(options));
  EXPECT_EQ(Grid().PerspectivePoint1(), (TPoint{100, 100}));
}

TEST_F(PerspectiveGridTool, TheQuickInfoShowsTheDraggedPoint) {
  Tool.MouseDown(1, ViewToolEvent({300, 200}));
  Tool.MouseMove(1, ViewToolEvent({310, 220}));
  // The press shows the position before any movement and the move updates the same box; a second
  // Show would break the comparison.
  EXPECT_EQ(Services.QuickInfo->Calls(),
            (QStringList{"Show:1:X: 300 pixels\r\nY: 200 pixels", "Update:X: 310 pixels\r\nY: 220 pixels"}));
  Tool.MouseUp(1, ViewToolEvent({310, 220}));
  EXPECT_EQ(Services.QuickInfo->Calls().last(), QStringLiteral("Hide"));
}

TEST_F(PerspectiveGridTool, SettersApplyToAVisibleGridAsOneEntry) {
  const int32_t before = Entries();
  Tool.SetHorzColor({1, 2, 3});
  EXPECT_EQ(Grid().PerspectiveHColor(), (TColorRGB8{1, 2, 3}));
  // Changing a visible grid marks it as customised, so from then on its own values count.
  EXPECT_TRUE(Data().ToolSettings().PerspectiveGridCustomized());
  EXPECT_EQ(Entries(), before + 1);
  Tool.SetHorzColor({1, 2, 3});
  EXPECT_EQ(Entries(), before + 1) << "an unchanged value does nothing";
  Tool.SetSpacing(0, false);
  EXPECT_EQ(Entries(), before + 2);
  // The document keeps at least 10, so that the grid's fans end.
  EXPECT_EQ(Grid().PerspectiveSpacing(), 10);
  // With true as the second argument the document's spacing changes without a history entry; the
  // call with false above added one.
  Tool.SetSpacing(50, true);
  EXPECT_EQ(Entries(), before + 2);
  EXPECT_EQ(Grid().PerspectiveSpacing(), 50);
}

TEST_F(PerspectiveGridTool, SettersOnAHiddenGridChangeOnlyTheSettings) {
  Grid().SetPerspectiveVisible(false);
  const int32_t before = Entries();
  Tool.SetHorzVisible(false);
  EXPECT_FALSE(Tool.GetHorzVisible());
  // The setting is off while the document's grid keeps its own value and stays uncustomised.
  EXPECT_TRUE(Grid().PerspectiveHVisible());
  EXPECT_FALSE(Data().ToolSettings().PerspectiveGridCustomized());
  EXPECT_EQ(Entries(), before);
}

TEST_F(PerspectiveGridTool, ShowingAnUncustomisedGridGivesItTheSettings) {
  // Set up before the calls below, so the single message counted at the end covers both setters.
  const auto changed = Services.Catch<TPerspectiveGridToolChangedMessage>();
  // Hidden first, so that SetVertVisible changes the setting alone and the document receives it
  // when SetVisible shows the grid.
  Grid().SetPerspectiveVisible(false);
  Tool.SetVertVisible(false);
  Tool.SetVisible(true);
  EXPECT_TRUE(Tool.GetVisible());
  EXPECT_FALSE(Grid().PerspectiveVVisible());
  EXPECT_TRUE(Data().ToolSettings().PerspectiveGridCustomized());
  EXPECT_TRUE(Data().Modified());
  EXPECT_TRUE(Document->Calls.contains(QStringLiteral("Grid:0")));
  EXPECT_EQ(changed->size(), 1u);
}

TEST_F(PerspectiveGridTool, ACustomisedGridHandsItsValuesToTheSettings) {
  // Turns the direction round: with the flag set, DocumentUpdated copies spacing and colour from
  // the document into the tool's settings.
  Data().ToolSettings().SetPerspectiveGridCustomized(true);
  Grid().SetPerspectiveSpacing(40);
  Grid().SetPerspectiveVColor({9, 8, 7});
  Tool.DocumentUpdated(1);
  EXPECT_EQ(Tool.GetSpacing(), 40);
  EXPECT_EQ(Tool.GetVertColor(), (TColorRGB8{9, 8, 7}));
}

TEST_F(PerspectiveGridTool, ResetPutsTheGridBackAsOneEntry) {
  const int32_t before = Entries();
  Tool.Reset();
  EXPECT_EQ(Entries(), before + 1);
  // The points depend on the document's size of 400 x 300: the first goes to the centre, the
  // second to the bottom right corner.
  EXPECT_EQ(Grid().PerspectivePoint1(), (TPoint{200, 150}));
  EXPECT_EQ(Grid().PerspectivePoint2(), (TPoint{400, 300}));
  EXPECT_EQ(Grid().PerspectiveHColor(), (TColorRGB8{255, 128, 128}));
  EXPECT_EQ(Grid().PerspectiveVColor(), (TColorRGB8{255, 0, 128}));
  EXPECT_EQ(Tool.GetSpacing(), 100);
}

TEST_F(PerspectiveGridTool, TheEditModeFollowsTheActiveToolAndDocument) {
  Tool.Activated();
  EXPECT_TRUE(Grid().PerspectiveEditMode());
  const auto other = Services.Documents->Open(2, 50, 50);
  // The arguments are the old and the new document: edit mode goes off in 1 and on in 2, so the
  // two never show it together.
  Tool.DocumentChanged(1, 2);
  EXPECT_FALSE(Grid().PerspectiveEditMode());
  EXPECT_TRUE(other->Data()->Grid().PerspectiveEditMode());
  Tool.Deactivated();
  EXPECT_FALSE(other->Data()->Grid().PerspectiveEditMode());
}

TEST_F(PerspectiveGridTool, DefaultColoursComeFromThePreferences) {
  struct TCase {
    const char* name;
    const char* text;
    TColorRGB8 expected;
  };
  // Six hex digits are read with blue first: "102030" is blue 0x10, green 0x20, red 0x30. Any
  // other text gives the default, including "+12345", which has six characters and would pass as a
  // signed number.
  const TCase cases[] = {
      {"six digits", "102030", {0x30, 0x20, 0x10}}, {"lower case", "a0b0c0", {0xC0, 0xB0, 0xA0}},
      {"short", "12345", {255, 128, 128}},          {"not hexadecimal", "12345G", {255, 128, 128}},
      {"a sign", "+12345", {255, 128, 128}},        {"empty", "", {255, 128, 128}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    Services.Preferences->SetValue(TPreferencesEntry::PerspectiveGridHColor, QString::fromLatin1(c.text));
    EXPECT_EQ(Tool.Settings().DefaultHorzColor(), c.expected);
  }
  EXPECT_EQ(Tool.Settings().DefaultVertColor(), (TColorRGB8{255, 0, 128}));
}

TEST_F(PerspectiveGridTool, TheSessionKeepsTheSettingsAndSkipsDefaultColours) {
  TSessionValues values;
  ASSERT_TRUE(Tool.SaveSession(values));
  // Booleans are stored as "-1" and "0". Colours still at their default have no key at all.
  EXPECT_EQ(values, (TSessionValues{{"PerspectiveGrid.HorzVisible", "-1"},
                                    {"PerspectiveGrid.VertVisible", "-1"},
                                    {"PerspectiveGrid.Spacing", "100"}}));
  // Writes the fields directly instead of using the setters, which would also change the visible
  // grid and add history entries.
  Tool.Settings().FHorzColor = {0xAB, 0x0C, 0x01};
  Tool.Settings().FVertVisible = false;
  ASSERT_TRUE(Tool.SaveSession(values));
  // Blue comes first and each channel keeps two digits, so {0xAB, 0x0C, 0x01} becomes "010CAB".
  EXPECT_EQ(values[QStringLiteral("PerspectiveGrid.HorzColor")], QStringLiteral("010CAB"));
  EXPECT_EQ(values[QStringLiteral("PerspectiveGrid.VertVisible")], QStringLiteral("0"));

  // A second tool that starts from the defaults, so the values found in it must come from the
  // session.
  TPerspectiveGridTool loaded{Services.Documents, Services.Messenger, Services.Preferences,
                              Services.Painting.UserInteraction, Services.QuickInfo, Services.Localization};
  ASSERT_TRUE(loaded.LoadSession(values));
  EXPECT_EQ(loaded.GetHorzColor(), (TColorRGB8{0xAB, 0x0C, 0x01}));
  EXPECT_FALSE(loaded.GetVertVisible());
  // Bad values do not fail the load; each leaves its setting as it was. The colour and the flag
  // keep what the first load brought, not the defaults.
  ASSERT_TRUE(loaded.LoadSession({{"PerspectiveGrid.Spacing", "70000"},
                                  {"PerspectiveGrid.HorzColor", "12G456"},
                                  {"PerspectiveGrid.VertVisible", "maybe"}}));
  EXPECT_EQ(loaded.GetSpacing(), 100);
  EXPECT_EQ(loaded.GetHorzColor(), (TColorRGB8{0xAB, 0x0C, 0x01}));
  EXPECT_FALSE(loaded.GetVertVisible());
}

TEST_F(PerspectiveGridTool, NoDocumentEventsDoNothing) {
  // Document 1 is still open and has point 1 here, so it is the missing id that stops the drag.
  Tool.MouseDown(NoDocumentID, ViewToolEvent({100, 100}));
  EXPECT_FALSE(Tool.GetInUse());
  // Without an open document, Reset and SetVisible have no grid to work on and must simply return.
  Services.Documents->Close(1);
  Tool.Reset();
  Tool.SetVisible(true);
  EXPECT_FALSE(Tool.GetVisible());
}

}  // namespace
