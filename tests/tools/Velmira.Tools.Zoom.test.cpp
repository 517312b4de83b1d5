/*
 * Drives the zoom tool through presses, moves, releases and direct commands, then checks the scale
 * it leaves on a recording document and the scroll calls, quick info texts and messages it sends.
 * The fixture opens a 4000 by 3000 document in an 800 by 600 view, so at scale 1 the document is
 * larger than the view and at 0.125 it fits. A press puts the tool in use and the release decides
 * between a step and an area zoom. Scale and recorded calls carry over within a test, so they are
 * reset where a case needs a known start.
 */
#include "tools/Velmira.Tools.Zoom.h"

#include "tests/tools/Velmira.Tools.ViewTools.TestKit.h"

#include <QLocale>

#include <gtest/gtest.h>

namespace {

using S = TShiftStateFlag;
using ZoomDir = TZoomToolDirection;

class ZoomTool : public TViewToolTest {
protected:
  void SetUp() override {
    TViewToolTest::SetUp();
    // The default locale is global to the process. US English gives the decimal point that the
    // quick info texts expect, whatever the machine is set to.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    Document = Services.Documents->Open(1, 4000, 3000);
    Tool.Initialize();
  }
  void TearDown() override {
    QLocale::setDefault(QLocale::c());
    TViewToolTest::TearDown();
  }
  // Document and viewport positions are the same here whatever the scale, so the pointer has not
  // moved between press and release and no area can arise.
  void Click(TPoint at, TShiftState shift = {}) {
    Tool.MouseDown(1, ViewToolEvent(at, at, shift));
    Tool.MouseUp(1, ViewToolEvent(at, at, shift));
  }
  // There is a single move, straight to the end point; the tool sees no positions in between.
  void Drag(TPoint from, TPoint to) {
    Tool.MouseDown(1, ViewToolEvent(from, from));
    Tool.MouseMove(1, ViewToolEvent(to, to));
    Tool.MouseUp(1, ViewToolEvent(to, to));
  }
  // Needs at least one recorded call, since last() must not be used on an empty list.
  QString LastQuickInfo() const { return Services.QuickInfo->Calls().last(); }

  std::shared_ptr<TViewDocument> Document;
  TZoomTool Tool{Services.Documents, Services.Messenger,   Services.Preferences,
                 Services.QuickInfo, Services.Localization, Services.Painting.UserInteraction};
};

TEST_F(ZoomTool, TheStepsAreTheSeventeenScales) {
  const std::array<float, 17> expected = {0.0625f, 0.125f, 0.25f, 0.333f, 0.5f, 0.666f, 1, 2, 3, 4, 5, 6, 7, 8, 12, 16, 32};
  EXPECT_EQ(TZoomToolHelper::ZoomSteps, expected);
  float scale = 0.0625f;
  for (std::size_t i = 1; i < expected.size(); ++i) {
    scale = TZoomToolHelper::GetNextZoomValue(scale, ZoomDir::ZoomIn);
    EXPECT_EQ(scale, expected[i]) << i;
  }
  // The index is unsigned, so it is tested before it is decremented: the body runs from 15 down to
  // 0 and the loop ends without passing below zero.
  for (std::size_t i = expected.size() - 1; i-- > 0;) {
    scale = TZoomToolHelper::GetNextZoomValue(scale, ZoomDir::ZoomOut);
    EXPECT_EQ(scale, expected[i]) << i;
  }
}

TEST_F(ZoomTool, NextStepsFromBetweenAndBeyondTheTable) {
  struct TCase {
    const char* name;
    float scale;
    ZoomDir direction;
    float expected;
  };
  // Zooming in from above the table comes down to its top, 40 to 32, while zooming out from below
  // it leaves the scale alone, 0.01. One third as a float is about 0.33333, just over the 0.333
  // step, so zooming out lands on that step and not on 0.25.
  const TCase cases[] = {
      {"between, in", 1.37f, ZoomDir::ZoomIn, 2.0f},       {"between, out", 1.37f, ZoomDir::ZoomOut, 1.0f},
      {"top stays", 32.0f, ZoomDir::ZoomIn, 32.0f},        {"bottom stays", 0.0625f, ZoomDir::ZoomOut, 0.0625f},
      {"above the top, in", 40.0f, ZoomDir::ZoomIn, 32.0f}, {"below the bottom, out", 0.01f, ZoomDir::ZoomOut, 0.01f},
      {"a third is above 0.333", 1.0f / 3, ZoomDir::ZoomOut, 0.333f},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(TZoomToolHelper::GetNextZoomValue(c.scale, c.direction), c.expected);
  }
}

TEST_F(ZoomTool, AClickZoomsInAndShiftOrAltCtrlZoomsOut) {
  struct TCase {
    const char* name;
    TShiftState shift;
    float expected;
  };
  const TCase cases[] = {
      {"plain", {}, 2.0f},
      {"Shift", {S::Shift}, 0.666f},
      {"Alt+Ctrl", {S::Alt, S::Ctrl}, 0.666f},
      {"Ctrl alone", {S::Ctrl}, 2.0f},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The click before has changed the scale, and each expected value is one step from 1.
    Document->SetScale(1.0f);
    Click({100, 100}, c.shift);
    EXPECT_EQ(Document->GetScale(), c.expected);
    EXPECT_FALSE(Tool.GetInUse());
  }
  // Shift reverses the set direction instead of forcing zooming out: with the tool set to zoom
  // out, 1 goes up to 2.
  Tool.SetDirection(ZoomDir::ZoomOut);
  Document->SetScale(1.0f);
  Click({100, 100}, {S::Shift});
  EXPECT_EQ(Document->GetScale(), 2.0f);
}

TEST_F(ZoomTool, TheQuickInfoShowsTheScaleInTheLocale) {
  Document->SetScale(1.0f);
  Click({100, 100}, {S::Shift});
  EXPECT_EQ(LastQuickInfo(), QStringLiteral("Show:0:Zoom: 66.6 %"));
  // The tool already exists when the locale changes, so the comma shows that the locale is looked
  // up when the text is made.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  Tool.ZoomTo(0.666f);
  Tool.ZoomTo(0.0625f);
  EXPECT_EQ(LastQuickInfo(), QStringLiteral("Show:0:Zoom: 6,25 %"));
}

TEST_F(ZoomTool, AClickOnALargeDocumentKeepsThePointUnderThePointer) {
  Click({1234, 567});
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Scroll")), QStringList{"Scroll:1234,567:2"});
}

TEST_F(ZoomTool, AClickOnADocumentThatFitsCentresIt) {
  // One step up from 0.0625 makes the document 500 by 375, which fits into 800 by 600. The scroll
  // then aims at the document's middle, 2000,1500, and the clicked point plays no part.
  Document->SetScale(0.0625f);
  Click({1234, 567});
  EXPECT_EQ(Document->GetScale(), 0.125f);
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Scroll")), QStringList{"Scroll:2000,1500:1"});
}

TEST_F(ZoomTool, ADragOfEightPixelsIsAClickAndOfElevenAnAreaZoom) {
  Drag({100, 100}, {108, 100});
  EXPECT_EQ(Document->GetScale(), 2.0f);
  // The area factor multiplies the current scale. From 1 this drag would ask for about 54.5, which
  // the document clamps to 32; from 0.0625 the result is about 3.41 and can be checked.
  Document->SetScale(0.0625f);
  Document->Calls.clear();
  // The view is wider than high: its height (600) over the drag's height (11) decides.
  Drag({100, 100}, {100, 111});
  EXPECT_FLOAT_EQ(Document->GetScale(), float(0.0625 * 600 / 11));
  // Halfway along the drag (towards zero), brought to the view's centre.
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Scroll")), QStringList{"Scroll:100,105:1"});
}

TEST_F(ZoomTool, AnAreaZoomFillsTheViewsShorterSide) {
  // The drag is 100 by 60. The height gives 600 / 60 = 10, and the width, which does not decide in
  // this view, would give 8.
  Drag({100, 100}, {200, 160});
  EXPECT_FLOAT_EQ(Document->GetScale(), 10.0f);
  Document->ViewportRect = {0, 0, 300, 600};
  Document->SetScale(1.0f);
  // Now the view is higher than wide, so the drag's width of 50 decides: 300 / 50 = 6, where the
  // height would give 4.
  Drag({100, 100}, {150, 250});
  EXPECT_FLOAT_EQ(Document->GetScale(), 6.0f);
}

TEST_F(ZoomTool, AnAreaDragShowsItsSizeAndHidesItAtTheEnd) {
  Tool.MouseDown(1, ViewToolEvent({100, 100}));
  // Dragging left still gives a positive width: from 100 to 80 reads as 20.
  Tool.MouseMove(1, ViewToolEvent({80, 130}));
  EXPECT_TRUE(Services.QuickInfo->Calls().contains(QStringLiteral("Show:1:W: 0 pixels\r\nH: 0 pixels")));
  EXPECT_EQ(LastQuickInfo(), QStringLiteral("Update:W: 20 pixels\r\nH: 30 pixels"));
  Tool.MouseMove(1, ViewToolEvent({105, 100}));
  EXPECT_EQ(LastQuickInfo(), QStringLiteral("Hide"));
  Tool.MouseUp(1, ViewToolEvent({105, 100}));
  EXPECT_EQ(Document->GetScale(), 2.0f) << "back within 10 pixels the release zooms a step";
}

TEST_F(ZoomTool, ADragWithoutExtentAlongTheDecidingSideZoomsAStep) {
  // Wider than high: the height decides, and a purely horizontal drag has none.
  Drag({100, 100}, {200, 100});
  EXPECT_EQ(Document->GetScale(), 2.0f);
  Document->ViewportRect = {0, 0, 300, 600};
  Document->SetScale(1.0f);
  Drag({100, 100}, {100, 200});
  EXPECT_EQ(Document->GetScale(), 2.0f);
}

TEST_F(ZoomTool, ZoomingOutNeverZoomsToAnArea) {
  Tool.SetDirection(ZoomDir::ZoomOut);
  // Zooming in, this drag of 200 by 200 would give a factor of 3; zooming out it counts as one
  // step down from 1.
  Drag({100, 100}, {300, 300});
  EXPECT_EQ(Document->GetScale(), 0.666f);
}

TEST_F(ZoomTool, TheGestureBlocksTheInterfaceAndTheAnts) {
  Tool.MouseDown(1, ViewToolEvent({100, 100}));
  EXPECT_TRUE(Services.Painting.UserInteraction->IsBlocked(TInteraction::MainMenu));
  EXPECT_EQ(Document->AntsOff, 1);
  Tool.MouseUp(1, ViewToolEvent({100, 100}));
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
  EXPECT_EQ(Document->AntsOff, 0);
}

TEST_F(ZoomTool, CommandsActOnTheActiveDocumentAndNotWhileInUse) {
  Tool.ActualPixels();
  // The pattern is a regular expression, so the alternation gathers both kinds of call and keeps
  // their order: centre first, then update.
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Center|Update")), (QStringList{"Center", "Update:0"}));
  Document->FitScale = 3.0f;
  Tool.FitOnScreen();
  EXPECT_EQ(Document->GetScale(), 3.0f);
  EXPECT_TRUE(Document->Calls.contains(QStringLiteral("Fit:1")));
  Tool.ZoomIn();
  EXPECT_EQ(Document->GetScale(), 4.0f);
  Tool.ZoomOut({10, 20});
  EXPECT_EQ(Document->GetScale(), 3.0f);
  EXPECT_EQ(Document->CallsOf(QStringLiteral("Scroll")).last(), QStringLiteral("Scroll:10,20:2"));
  // The press is left without a release so that the tool stays in use. Either command would
  // otherwise change the scale, to 8 or to 1.
  Tool.MouseDown(1, ViewToolEvent({100, 100}));
  Tool.ZoomTo(8.0f);
  Tool.ActualPixels();
  EXPECT_EQ(Document->GetScale(), 3.0f);
}

TEST_F(ZoomTool, PrintSizeFollowsTheResolution) {
  // Opening a document also makes it active, and that is the one PrintSize works on. The scale is
  // 72 / 300 = 0.24; a resolution of 0 falls back to 1.
  const auto printed = Services.Documents->Open(2, 100, 100, TZTKColorMode::RGB8, 300);
  Tool.PrintSize();
  EXPECT_EQ(printed->GetScale(), 0.24f);
  const auto unknown = Services.Documents->Open(3, 100, 100, TZTKColorMode::RGB8, 0);
  unknown->SetScale(4.0f);
  Tool.PrintSize();
  EXPECT_EQ(unknown->GetScale(), 1.0f);
}

TEST_F(ZoomTool, TheDirectionIsKeptInTheSession) {
  TSessionValues values;
  Tool.SetDirection(ZoomDir::ZoomOut);
  ASSERT_TRUE(Tool.SaveSession(values));
  EXPECT_EQ(values[QStringLiteral("Zoom.Direction")], QStringLiteral("ZoomOut"));
  for (const char* text : {"zoomout", "ZOOMOUT"}) {
    Tool.SetDirection(ZoomDir::ZoomIn);
    ASSERT_TRUE(Tool.LoadSession({{QStringLiteral("Zoom.Direction"), QString::fromLatin1(text)}}));
    EXPECT_EQ(Tool.GetDirection(), ZoomDir::ZoomOut) << text;
  }
  // Text that names no direction, a number included, keeps the current one, and loading still
  // reports success.
  for (const char* text : {"", "Sideways", "1"}) {
    ASSERT_TRUE(Tool.LoadSession({{QStringLiteral("Zoom.Direction"), QString::fromLatin1(text)}}));
    EXPECT_EQ(Tool.GetDirection(), ZoomDir::ZoomOut) << text;
  }
}

TEST_F(ZoomTool, ResetZoomsInAndSendsTheResetMessage) {
  // Has to come before the reset, as only messages sent after subscribing are caught.
  const auto resets = Services.Catch<TToolsResetMessage>();
  Tool.SetDirection(ZoomDir::ZoomOut);
  Tool.Reset();
  EXPECT_EQ(Tool.GetDirection(), ZoomDir::ZoomIn);
  ASSERT_EQ(resets->size(), 1u);
  EXPECT_EQ(resets->front().Value(), TToolName::Zoom);
}

TEST_F(ZoomTool, TheCursorShowsTheDirectionOfTheEvent) {
  TCustomCursor cursor = TCustomCursor::No;
  Tool.MouseCursor(1, ViewToolEvent({0, 0}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::ZoomToolIn);
  Tool.MouseCursor(1, ViewToolEvent({0, 0}, {0, 0}, {S::Shift}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::ZoomToolOut);
}

TEST_F(ZoomTool, NoDocumentEventsDoNothing) {
  Tool.MouseDown(NoDocumentID, ViewToolEvent({1, 1}));
  EXPECT_FALSE(Tool.GetInUse());
  Tool.Helper().ZoomDocument(NoDocumentID, 4.0f);
  EXPECT_EQ(Tool.Helper().GetAreaZoomValue(NoDocumentID, {10, 10}), 1.0f);
  EXPECT_TRUE(Services.QuickInfo->Calls().isEmpty());
}

}  // namespace
