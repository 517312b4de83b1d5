/*
 * Checks the paint bucket tool from the mouse press to the finished fill, then its saved settings
 * and its recorded events. A click blocks painting, runs the fill as an action and gives the
 * interface back when the action ends, also when it is refused or raises; the tests therefore wait
 * until nothing is executing or blocked before they look at the result. The events part writes an
 * item to a stream, reads it back and replays it on a second document. The fixture's two-coloured
 * layer shows which half a fill reached.
 */
#include "tools/Velmira.Tools.PaintBucket.h"

#include "core/Core.MemoryStream.h"
#include "files/events/Core.Events.Factory.h"
#include "tests/support/Velmira.Commands.ActionFactory.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/tools/Velmira.Tools.Fill.TestKit.h"
#include "tests/tools/selection/Velmira.Tools.Selection.TestKit.h"
#include "tools/Velmira.Tools.PaintBucket.EventsExecutor.h"
#include "tools/Velmira.Tools.PaintBucket.EventsItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <vector>

namespace {

using BucketSource = TPaintBucketToolSource;
using BucketContent = TPaintBucketToolContent;

constexpr TColorRGBA8 BucketWhite{255, 255, 255, 255}, BucketRed{0, 0, 255, 255};

// A 20 x 10 document whose layer is white on the left and red on the right half.
class PaintBucketTool : public TFillTest {
protected:
  void SetUp() override {
    TFillTest::SetUp();
    RegisterPaintBucketToolEventsItem();
    Document = Services.Documents->Open(1, 20, 10);
    Layer = &AddFillLayer(Data());
    TZTKBitmapHelper(Layer->Pixel()).FillRect(0, 0, 10, 10, BucketWhite);
    TZTKBitmapHelper(Layer->Pixel()).FillRect(10, 0, 20, 10, BucketRed);
    Colors->Foreground = {0, 200, 0};
    Colors->Background = {200, 0, 0};
    // The colours and the document are ready before the tool is initialised, so each test starts
    // with a usable tool.
    Tool.Initialize();
  }
  // An action still running here would work on objects that are about to go away, so a test that
  // forgets to wait fails at this point.
  void TearDown() override {
    EXPECT_TRUE(Idle());
    TFillTest::TearDown();
  }
  TDocumentData& Data() const { return *Document->Data(); }
  // Three things must have settled: no action is executing, the action side has no interaction
  // left blocked, and painting is free of the tool's own block. Checking one of them alone could
  // let a test go on too early.
  bool Idle() const {
    return Factory.Factory->GetExecuting().isEmpty() && Factory.Interaction->AllZero() &&
           !Services.Painting.UserInteraction->IsBlocked(TPaintBucketTool::BlockedInteractions);
  }
  // Waits with a limit of 30 seconds, so an action that does not end gives a failed test and not a
  // hanging one.
  bool WaitIdle() { return ServeMainThreadUntil([this] { return Idle(); }, std::chrono::seconds(30)); }
  // Press and release can differ, which lets a test find out which of the two points is used. The
  // ASSERT leaves this helper alone: if the wait fails, the failure is recorded but the calling
  // test continues.
  void Click(TPoint down, TPoint up) {
    Tool.MouseDown(1, ViewToolEvent(down));
    Tool.MouseUp(1, ViewToolEvent(up));
    ASSERT_TRUE(WaitIdle());
  }
  // The ants are on again, nothing is blocked and the tool is free.
  void ExpectInterfaceBack() {
    // AntsOff is back at zero when each hiding of the outline was matched by a showing.
    EXPECT_EQ(Document->AntsOff, 0);
    EXPECT_FALSE(Tool.GetInUse());
    EXPECT_EQ(Tool.StartPos(), TPoint{});
    // Compares the complete list of calls with a single block and release, so this helper suits
    // tests in which exactly one click got as far as blocking.
    EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
  }

  std::shared_ptr<TViewDocument> Document;
  TPixelLayer* Layer = nullptr;
  std::shared_ptr<TFakeColors> Colors = std::make_shared<TFakeColors>();
  TActionCommandFactory Factory;
  // Declared last because it is built from the members above it, and so it is destroyed before
  // them.
  TPaintBucketTool Tool{Services.Documents, Services.Messenger, Services.Preferences,
                        Services.Painting.UserInteraction, Colors, Factory.Factory, Check, Gradients, Progress,
                        Services.Localization};
};

TEST_F(PaintBucketTool, AClickFillsAtThePressPointOnTheWorkerAndGivesTheInterfaceBack) {
  // Pressed in the white half and released in the red one. The white half turns green and the red
  // stays, so the press point decides.
  Click({2, 2}, {15, 5});
  EXPECT_EQ(Pixel8(*Layer, 5, 5), (TColorRGBA8{0, 200, 0, 255}));
  EXPECT_EQ(Pixel8(*Layer, 15, 5), BucketRed);
  // The fill went through the action factory once and was not run directly in the mouse handler.
  EXPECT_EQ(Factory.Executions(), 1);
  ASSERT_EQ(Data().Events().Count(), 1);
  EXPECT_EQ(GetEventsItemKey(*Data().Events().GetItem(0)), 2008);
  ExpectInterfaceBack();
}

TEST_F(PaintBucketTool, TheContentChoosesTheColours) {
  Tool.SetContent(BucketContent::BackgroundColor);
  // The first click paints the left half with the background colour; the second one below starts
  // in the red half and uses the active gradient.
  Click({2, 2}, {2, 2});
  EXPECT_EQ(Pixel8(*Layer, 5, 5), (TColorRGBA8{200, 0, 0, 255}));
  Gradients->SetActiveItem(FillPlainGradient);
  Tool.SetContent(BucketContent::Gradient);
  Click({15, 2}, {15, 2});
  // Index 1 is the second click's event. A cast to a reference raises if the item has another
  // type, so a wrong item cannot pass unnoticed.
  const auto& item = dynamic_cast<const TPaintBucketToolEventsItem&>(*Data().Events().GetItem(1));
  const TPaintBucketFillRequest recorded = item.Request();
  EXPECT_EQ(recorded.Source, BucketSource::Gradient);
  // A gradient request carries both colours, foreground as start and background as stop, together
  // with the gradient's ID, so a replay does not depend on the colours set at that time.
  EXPECT_EQ(recorded.StartColor, (TColorRGB8{0, 200, 0}));
  EXPECT_EQ(recorded.StopColor, (TColorRGB8{200, 0, 0}));
  EXPECT_EQ(recorded.Gradient, FillPlainGradient);
}

TEST_F(PaintBucketTool, RejectedClicksPaintNothingAndGiveTheInterfaceBackAtOnce) {
  // The right button arms the menu and does not fill.
  Tool.MouseDown(1, ViewToolEvent({2, 2}, TMouseButton::Right));
  Tool.MouseUp(1, ViewToolEvent({2, 2}, TMouseButton::Right));
  // No document.
  Tool.MouseDown(NoDocumentID, ViewToolEvent({2, 2}));
  Tool.MouseUp(NoDocumentID, ViewToolEvent({2, 2}));
  EXPECT_EQ(Factory.Executions(), 0);
  // Neither attempt blocked painting, which also keeps the list of calls empty for the check at
  // the end of this test.
  EXPECT_TRUE(Services.Painting.Blocked->Calls().isEmpty());
  // Outside the document.
  Click({25, 2}, {25, 2});
  EXPECT_EQ(Factory.Executions(), 0);
  EXPECT_EQ(Data().Events().Count(), 0);
  ExpectInterfaceBack();
}

TEST_F(PaintBucketTool, ARefusedActionStillGivesTheInterfaceAndTheAntsBack) {
  // With the application blocked on the action side, the factory refuses the fill, so the tool
  // cannot count on the action's end to clean up.
  Factory.Interaction->Block({TInteraction::Application});
  Tool.MouseDown(1, ViewToolEvent({2, 2}));
  Tool.MouseUp(1, ViewToolEvent({2, 2}));
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(Pixel8(*Layer, 5, 5), BucketWhite);
  // The block must be lifted before waiting: Idle asks for zero blocks, so the wait would
  // otherwise run to its limit.
  Factory.Interaction->Unblock({TInteraction::Application});
  ASSERT_TRUE(WaitIdle());
  ExpectInterfaceBack();
}

TEST_F(PaintBucketTool, AFillThatRaisesIsReportedAndStillGivesTheInterfaceBack) {
  // A second tool that differs from the fixture's in its progress object, which raises during the
  // fill. It shares documents, colours and factory, so the fixture's waiting and counting still
  // work.
  TPaintBucketTool tool{Services.Documents, Services.Messenger, Services.Preferences,
                        Services.Painting.UserInteraction, Colors, Factory.Factory, Check, Gradients,
                        std::make_shared<TRaisingProgress>(), Services.Localization};
  tool.Initialize();
  tool.MouseDown(1, ViewToolEvent({2, 2}));
  tool.MouseUp(1, ViewToolEvent({2, 2}));
  ASSERT_TRUE(WaitIdle());
  // The exception must end as one error report and must not escape from the worker.
  EXPECT_EQ(Factory.Errors->Reports().size(), 1u);
  // The checks are spelled out because ExpectInterfaceBack looks at the fixture's own tool, and
  // the local one is meant here.
  EXPECT_EQ(Document->AntsOff, 0);
  EXPECT_EQ(Data().Events().Count(), 0);
  EXPECT_EQ(tool.StartPos(), TPoint{});
  EXPECT_EQ(Services.Painting.Blocked->Calls(), PaintingBlockedOnce());
}

TEST_F(PaintBucketTool, TheCursorShowsWhereAFillIsPossible) {
  // Starts with the refusing cursor, so a call that left it unchanged would fail the next check.
  // Either of two cursors is accepted for a fillable point.
  TCustomCursor cursor = TCustomCursor::No;
  Tool.MouseCursor(1, ViewToolEvent({1, 1}), cursor);
  EXPECT_TRUE(cursor == TCustomCursor::PaintBucketTool || cursor == TCustomCursor::ToolPixel);
  Tool.MouseCursor(NoDocumentID, ViewToolEvent({1, 1}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::No);
  ASSERT_TRUE(Data().Layer().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend,
                                     false, -1));
  // The text layer just added is active and cannot be filled, so the cursor says no before the
  // user clicks.
  Tool.MouseCursor(1, ViewToolEvent({1, 1}), cursor);
  EXPECT_EQ(cursor, TCustomCursor::No);
}

TEST_F(PaintBucketTool, TheSessionKeepsTheSettingsByName) {
  Tool.SetContent(BucketContent::Gradient);
  Tool.SetOpacity(40);
  Tool.SetTolerance(9);
  Tool.SetContiguous(false);
  // The settings were moved away from their defaults first, so the saved values show that Reset
  // restored all four.
  Tool.Reset();
  TSessionValues values;
  ASSERT_TRUE(Tool.SaveSession(values));
  EXPECT_EQ(values[QStringLiteral("PaintBucket.Content")], QStringLiteral("ForegroundColor"));
  EXPECT_EQ(values[QStringLiteral("PaintBucket.Opacity")], QStringLiteral("100"));
  EXPECT_EQ(values[QStringLiteral("PaintBucket.Tolerance")], QStringLiteral("0"));
  // True is written as -1, while the content is written by its name and not by its number.
  EXPECT_EQ(values[QStringLiteral("PaintBucket.Contiguous")], QStringLiteral("-1"));
  struct TCase {
    const char* Key;
    const char* Text;
    BucketContent Content;
    uint8_t Opacity, Tolerance;
    bool Contiguous;
  };
  // Each case loads a single key, and the other three settings have to keep their defaults. Names
  // and truth values are read without regard to case. Unusable text, such as an unknown name,
  // letters or 300, leaves the default in place.
  const TCase cases[] = {
      {"PaintBucket.Content", "gradient", BucketContent::Gradient, 100, 0, true},
      {"PaintBucket.Content", "", BucketContent::ForegroundColor, 100, 0, true},
      {"PaintBucket.Content", "Pattern", BucketContent::ForegroundColor, 100, 0, true},
      {"PaintBucket.Opacity", "40", BucketContent::ForegroundColor, 40, 0, true},
      {"PaintBucket.Opacity", "300", BucketContent::ForegroundColor, 100, 0, true},
      {"PaintBucket.Opacity", "abc", BucketContent::ForegroundColor, 100, 0, true},
      // Accepted up to 255, kept at 100.
      {"PaintBucket.Opacity", "200", BucketContent::ForegroundColor, 100, 0, true},
      {"PaintBucket.Tolerance", "255", BucketContent::ForegroundColor, 100, 255, true},
      {"PaintBucket.Tolerance", "256", BucketContent::ForegroundColor, 100, 0, true},
      {"PaintBucket.Contiguous", "0", BucketContent::ForegroundColor, 100, 0, false},
      {"PaintBucket.Contiguous", "FALSE", BucketContent::ForegroundColor, 100, 0, false},
      {"PaintBucket.Contiguous", "maybe", BucketContent::ForegroundColor, 100, 0, true},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Key) + "=" + c.Text);
    Tool.Reset();
    // Loading answers true even for an unusable value, so one bad entry does not make the session
    // fail.
    ASSERT_TRUE(Tool.LoadSession({{QString::fromLatin1(c.Key), QString::fromLatin1(c.Text)}}));
    EXPECT_EQ(Tool.GetContent(), c.Content);
    EXPECT_EQ(Tool.GetOpacity(), c.Opacity);
    EXPECT_EQ(Tool.GetTolerance(), c.Tolerance);
    EXPECT_EQ(Tool.GetContiguous(), c.Contiguous);
  }
}

// Uses the same fixture under a second name, so the event tests are listed as a group of their
// own.
class PaintBucketEvents : public PaintBucketTool {};

TEST_F(PaintBucketEvents, TheItemStreamsItsNinePropertiesInOrder) {
  // Every property except LayerIndex's neighbours of equal value gets something other than its
  // default, so a property that is lost or swapped on the way is noticed.
  TPaintBucketFillRequest request;
  request.LayerIndex = 2;
  request.Pos = {-7, 3};
  request.Opacity = 70;
  request.Tolerance = 255;
  request.Contiguous = false;
  request.Source = BucketSource::Gradient;
  request.StartColor = {1, 2, 3};
  request.StopColor = {4, 5, 6};
  request.Gradient = QUuid(QStringLiteral("{00112233-4455-6677-8899-aabbccddeeff}"));
  const TPaintBucketToolEventsItem item(request);
  // Names, kinds and order are fixed together, since the stream numbers the properties by their
  // position from zero.
  ExpectProperties(item, {{"LayerIndex", TEventsPropertyKind::Integer},
                          {"Pos", TEventsPropertyKind::DynArray},
                          {"Opacity", TEventsPropertyKind::Integer},
                          {"Tolerance", TEventsPropertyKind::Integer},
                          {"Contiguous", TEventsPropertyKind::Enumeration},
                          {"Source", TEventsPropertyKind::Enumeration},
                          {"StartColor", TEventsPropertyKind::DynArray},
                          {"StopColor", TEventsPropertyKind::DynArray},
                          {"Gradient", TEventsPropertyKind::DynArray}});
  TMemoryStream out;
  ASSERT_TRUE(item.SaveTo(&out));
  // The bytes are compared literally, so a changed order, width or number is caught even if
  // writing and reading still agree with each other. Integers are stored low byte first: the -7 of
  // Pos appears as f9ffffff.
  EXPECT_EQ(out.Bytes().toHex(), QByteArray("09000000"
                                            "00000102000000"
                                            "01001108000000f9ffffff03000000"
                                            "02000146000000"
                                            "030001ff000000"
                                            "04000300000000"
                                            "05000301000000"
                                            "06001103000000010203"
                                            "07001103000000040506"
                                            "08001110000000"
                                            "33221100554477668899aabbccddeeff"));
  // The item is made by the factory from its key, the way it is when a recording is read and its
  // type is not known beforehand.
  const auto loaded = CreateEventsItem(ToolEventsKey(TToolEventsID::PaintBucket));
  ASSERT_NE(loaded, nullptr);
  TMemoryStream in(out.Bytes());
  ASSERT_TRUE(loaded->LoadFrom(&in));
  const TPaintBucketFillRequest back = dynamic_cast<const TPaintBucketToolEventsItem&>(*loaded).Request();
  EXPECT_EQ(back.LayerIndex, 2);
  EXPECT_EQ(back.Pos, (TPoint{-7, 3}));
  EXPECT_EQ(back.Opacity, 70);
  EXPECT_EQ(back.Tolerance, 255);
  EXPECT_FALSE(back.Contiguous);
  EXPECT_EQ(back.Source, BucketSource::Gradient);
  EXPECT_EQ(back.StartColor, (TColorRGB8{1, 2, 3}));
  EXPECT_EQ(back.StopColor, (TColorRGB8{4, 5, 6}));
  EXPECT_EQ(back.Gradient, request.Gradient);
  const TPaintBucketFillRequest defaults =
      dynamic_cast<const TPaintBucketToolEventsItem&>(*CreateEventsItem(2008)).Request();
  // A fresh item has layer index -1, which the fill refuses. An item whose layer was not stored
  // therefore does not paint on some layer by chance.
  EXPECT_EQ(defaults.LayerIndex, -1);
  EXPECT_EQ(defaults.Pos, TPoint{});
  EXPECT_EQ(defaults.Opacity, 100);
  EXPECT_EQ(defaults.Tolerance, 0);
  EXPECT_TRUE(defaults.Contiguous);
  EXPECT_EQ(defaults.Source, BucketSource::StartColor);
  EXPECT_EQ(defaults.StartColor, (TColorRGB8{0, 0, 0}));
  EXPECT_TRUE(defaults.Gradient.isNull());
}

TEST_F(PaintBucketEvents, ValuesOfAWrongLengthReadAsTheirDefaults) {
  // Pos of 4 bytes, StartColor of 4, Gradient of 15.
  const QByteArray stream = QByteArray::fromHex("03000000"
                                                "010011040000000a000000"
                                                "0600110400000001020304"
                                                "0800110f000000000102030405060708090a0b0c0d0e");
  const auto loaded = CreateEventsItem(2008);
  TMemoryStream in(stream);
  // Pos takes eight bytes, a colour three and the gradient ID sixteen, so none of these lengths
  // fits. The item still loads; a value of the wrong length is dropped as a whole and not read in
  // part.
  ASSERT_TRUE(loaded->LoadFrom(&in));
  const TPaintBucketFillRequest back = dynamic_cast<const TPaintBucketToolEventsItem&>(*loaded).Request();
  EXPECT_EQ(back.Pos, TPoint{});
  EXPECT_EQ(back.StartColor, (TColorRGB8{0, 0, 0}));
  EXPECT_TRUE(back.Gradient.isNull());
}

TEST_F(PaintBucketEvents, AReplayFillsTheActiveDocumentsLayerWithTheRecordedIndex) {
  // A real click supplies the event, so the replay uses an item as the tool records it.
  Click({2, 2}, {2, 2});
  const std::shared_ptr<TEventsItem> recorded = Data().Events().GetItem(0);
  const std::shared_ptr<TViewDocument> copy = Services.Documents->Open(2, 20, 10);
  TPixelLayer& other = AddFillLayer(*copy->Data());
  // This layer is white throughout, so a connected fill from (2, 2) reaches the far corner (19,
  // 9). On the first document the same request stopped at the red half.
  TZTKBitmapHelper(other.Pixel()).FillRect(0, 0, 20, 10, BucketWhite);
  TPaintBucketToolEventsExecutor executor(Services.Documents, Check, Progress, Services.Localization,
                                          Services.Messenger, Gradients);
  EXPECT_TRUE(executor.CanExecute(*recorded));
  EXPECT_EQ(executor.GetOptions(), TEventsExecutorOptions{TEventsExecutorOption::ReleaseItemAfterExecute});
  ASSERT_TRUE(executor.Execute(recorded));
  EXPECT_EQ(Pixel8(other, 19, 9), (TColorRGBA8{0, 200, 0, 255}));
  // A replayed fill is recorded in the document it paints on, just like a direct one.
  EXPECT_EQ(copy->Data()->Events().Count(), 1);
  // Damaged items are refused by the fill, which records nothing; the replay goes on.
  const int32_t layerIndex = recorded ? dynamic_cast<const TPaintBucketToolEventsItem&>(*recorded).Request().LayerIndex : 0;
  constexpr int32_t Min = std::numeric_limits<int32_t>::min();
  std::vector<std::shared_ptr<TEventsItem>> damaged;
  for (const int32_t index : {-1, 999}) {
    TPaintBucketFillRequest request;
    request.LayerIndex = index;
    damaged.push_back(std::make_shared<TPaintBucketToolEventsItem>(request));
  }
  TPaintBucketFillRequest far;
  // The layer index is valid here, so the point alone makes this item unusable.
  far.LayerIndex = layerIndex;
  far.Pos = {Min, Min};
  damaged.push_back(std::make_shared<TPaintBucketToolEventsItem>(far));
  // Source 7 as a file holds it: the layer, then the source.
  QByteArray stream = QByteArray::fromHex("02000000000001");
  // A valid layer index is put in front of the bad source for the same reason: the source has to
  // be what the fill refuses.
  stream.append(reinterpret_cast<const char*>(&layerIndex), 4);
  stream.append(QByteArray::fromHex("05000307000000"));
  damaged.push_back(CreateEventsItem(2008));
  TMemoryStream in(stream);
  ASSERT_TRUE(damaged.back()->LoadFrom(&in));
  // Reading keeps the unknown number as it is; judging it is left to the fill.
  EXPECT_EQ(dynamic_cast<const TPaintBucketToolEventsItem&>(*damaged.back()).Request().Source, BucketSource(7));
  for (const std::shared_ptr<TEventsItem>& item : damaged) {
    // A refused fill still counts as executed, so one damaged item does not stop the rest of a
    // recording. The event count stays at the one from the good replay.
    EXPECT_TRUE(executor.Execute(item));
    EXPECT_EQ(copy->Data()->Events().Count(), 1);
  }
  // Without an active document the replay answers false.
  Services.Documents->SetActive(NoDocumentID);
  EXPECT_FALSE(executor.Execute(recorded));
}

}  // namespace
