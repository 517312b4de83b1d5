/*
 * Drives the brush tool through mouse events, as a viewer would, and checks cursor, overlays,
 * settings, messages and the history of the document. A press picks a handler by modifiers and
 * position: it resizes the brush, drags the mirror axis or paints. Painted strokes go through a
 * queue to another thread, so a test that looks at their result first waits for the tool to be
 * idle, and that wait also serves the main thread. Preference changes take two steps, the new
 * value and then the message that announces it.
 */
#include "tools/Velmira.Tools.Brush.h"

#include "core/Core.MainThread.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/support/Velmira.BrushLibraryKit.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/support/Velmira.PublishedChanges.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.PaintingServices.h"
#include "tests/support/Velmira.StandIn.RecordingQuickInfo.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestPaintPresets.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/tools/Velmira.Tools.Painting.TestOverlays.h"
#include "tools/Velmira.Tools.Brush.EventsItem.h"

#include <gtest/gtest.h>

#include <chrono>
#include <algorithm>
#include <functional>
#include <thread>

namespace {

// A brush tool on an open 64 x 64 document with one visible pixel layer and a round brush of
// size 20 active, with the program's own painting services.
class BrushTool : public TDocumentTest {
protected:
  // The document has to be in the list and the brush variant active before the tool is built and
  // initialised on them.
  void SetUp() override {
    TDocumentTest::SetUp();
    RegisterBrushToolEventsItem();
    NewDocument(64, 64);
    FLayer = AddPixel(64, 64);
    // Doc is moved away here and empty from now on; tests reach the document through FDocument.
    // FLayer still points to its layer.
    FDocuments->Add(std::make_shared<TRecordingDocument>(1, std::move(Doc)));
    FDocument = FDocuments->Get(1);
    auto settings = TPaintCoreBrushSettings::Default();
    settings.Opacity_Opacity = 100;
    FVariant = FBrushes.AddActive(QUuid::createUuid(), settings);
    // The engine is initialised before the tool receives it.
    FEngine = std::make_shared<TPaintCore>(5);
    FEngine->Initialize();
    FServices = std::make_unique<TPaintingServices>(FPresets->BrushLibrary);
    FTool = std::make_shared<TBrushTool>(FDocuments, FMessenger, FEngine, FPreferences, FQuickInfo,
                                         std::make_shared<TStandInLocalization>(), std::make_shared<TFakeColors>(),
                                         FPresets, FServices->UserInteraction, FServices->PenTablet,
                                         FServices->BrushHistory);
    FTool->Initialize();
  }
  void TearDown() override {
    // The tool goes first, since it uses the engine, the services and the documents released after
    // it.
    FTool.reset();
    FEngine.reset();
    FServices.reset();
    FDocument.reset();
    FDocuments.reset();
    TDocumentTest::TearDown();
  }

  // View and document positions are the same, as in an unscrolled view at scale 1, so distances in
  // the tests hold for both.
  static TToolMouseEventData Event(int32_t x, int32_t y, TShiftState shift = {},
                                   TMouseButton button = TMouseButton::Left) {
    TToolMouseEventData data;
    data.ViewportPos = {x, y};
    data.DocumentPos = {x, y};
    data.Shift = shift;
    data.Button = button;
    return data;
  }
  // Sends the press, a move for each point of the path and the release. The path must not be
  // empty.
  void Drag(std::initializer_list<TPoint> path, TShiftState shift = {}) {
    const TPoint first = *path.begin();
    FTool->MouseDown(1, Event(first.X, first.Y, shift));
    // Includes the first point, so even a path of one point sends a move on the spot of the press.
    for (const TPoint& p : path)
      FTool->MouseMove(1, Event(p.X, p.Y, shift));
    const TPoint last = *(path.end() - 1);
    FTool->MouseUp(1, Event(last.X, last.Y, shift));
  }
  // Runs the main thread's share until condition holds; fails after a generous wait.
  static bool WaitFor(const std::function<bool()>& condition) {
    return ServeMainThreadUntil(condition, std::chrono::seconds(20));
  }
  // Every queued stroke is painted and the interface is released.
  bool WaitIdle() {
    // An empty queue is not enough, as the last point taken may still be painting. The palettes
    // are awaited separately because their release can come after the painting flag has dropped.
    return WaitFor([this] { return FTool->Points().PointCount() == 0 && !FTool->GetIsPainting(); }) &&
           WaitFor([this] { return !FServices->UserInteraction->IsBlocked(TInteraction::Palettes); });
  }
  TCustomCursor Cursor(int32_t x, int32_t y) {
    // Starts as No, so a tool that leaves the cursor alone reads as a refusal.
    TCustomCursor cursor = TCustomCursor::No;
    FTool->MouseCursor(1, Event(x, y), cursor);
    return cursor;
  }
  TEvents& Events() const { return FDocument->Data()->Events(); }

  TTestOverlays FOverlays;
  std::shared_ptr<TKitDocuments> FDocuments = std::make_shared<TKitDocuments>();
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  // Initialised with FMessenger, as FPresets is with the library of FBrushes, so the order of
  // these members matters.
  TPublishedChanges FChanges{FMessenger};
  std::shared_ptr<TStandInPreferences> FPreferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TStandInQuickInfo> FQuickInfo = std::make_shared<TStandInQuickInfo>();
  TBrushLibraryKit FBrushes;
  std::shared_ptr<TTestPaintPresets> FPresets = std::make_shared<TTestPaintPresets>(FBrushes.Library);
  std::unique_ptr<TPaintingServices> FServices;
  std::shared_ptr<IBrushVariant> FVariant;
  std::shared_ptr<TPaintCore> FEngine;
  std::shared_ptr<TBrushTool> FTool;
  std::shared_ptr<IDocument> FDocument;
  // Owned by the document; not to be used once FDocument and FDocuments are released.
  TPixelLayer* FLayer = nullptr;
};

TEST_F(BrushTool, HiddenOrTextLayerRefusesThePointer) {
  EXPECT_EQ(Cursor(5, 5), TCustomCursor::BrushToolBrush);
  FLayer->SetVisible(false);
  // Cursor and press are both checked, so what the user is shown and what the tool does cannot
  // drift apart.
  EXPECT_EQ(Cursor(5, 5), TCustomCursor::No);
  FTool->MouseDown(1, Event(5, 5));
  EXPECT_FALSE(FTool->GetInUse());
  EXPECT_EQ(FTool->Points().PointCount(), 0);

  // Visible again, so the refusals that follow are due to the text layer.
  FLayer->SetVisible(true);
  FDocument->Data()->Layer().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
  EXPECT_EQ(Cursor(5, 5), TCustomCursor::No);
  FTool->MouseDown(1, Event(5, 5));
  EXPECT_FALSE(FTool->GetInUse());
}

TEST_F(BrushTool, CursorFollowsThePreference) {
  const std::pair<const char*, TCustomCursor> cases[] = {
      {"Pixel", TCustomCursor::PaintingPixel}, {"Arrow", TCustomCursor::Arrow}, {"Default", TCustomCursor::BrushToolBrush}};
  for (const auto& [name, cursor] : cases) {
    FPreferences->SetValue(TPreferencesEntry::BrushCursor, name);
    // Tells the tool that the preferences have changed.
    FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
    EXPECT_EQ(Cursor(5, 5), cursor) << name;
  }
}

TEST_F(BrushTool, ShiftResizeClampsTheSize) {
  const TShiftState shift{TShiftStateFlag::Shift};
  // A press with Shift starts resizing instead of a stroke.
  FTool->MouseDown(1, Event(30, 30, shift));
  EXPECT_EQ(FTool->EventHandler().ActiveMode(), TBrushToolEventHandlerMode::Resize);
  EXPECT_EQ(FQuickInfo->Calls(), QStringList{QStringLiteral("Show:1:Size: 20")}) << "the circle has the current size";
  FTool->MouseUp(1, Event(30, 30, shift));
  EXPECT_EQ(FVariant->GetSettings().Size_Size, 20) << "released where pressed: the size stays";

  Drag({{30, 30}, {3000, 30}}, shift);
  // The pointer travels 2970 pixels; the size stops at its upper limit of 999.
  EXPECT_EQ(FVariant->GetSettings().Size_Size, 999);

  FPreferences->SetValue(TPreferencesEntry::BrushLegacyResize, true);
  FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
  Drag({{30, 30}, {30, 30}}, shift);
  // Here the size follows the distance from the centre. Drag sends a move at distance 0, which is
  // raised to the smallest size, 1.
  EXPECT_EQ(FVariant->GetSettings().Size_Size, 1) << "onto the centre";
  EXPECT_EQ(FTool->Points().PointCount(), 0) << "resizing paints nothing";
}

TEST_F(BrushTool, MirrorAxisGrabCentreFirst) {
  // The axis runs across the document at y = 32, through the centre (32, 32).
  FTool->SetMirrorMode(TBrushToolMirrorMode::Horizontal);
  auto& mirror = static_cast<TBrushToolEventHandlerMirrorAxis&>(
      FTool->EventHandler().Handler(TBrushToolEventHandlerMode::MirrorAxis));
  // The reach is 10 pixels. (42, 22) is 10 off in both directions and still takes the centre,
  // reported as DualAxis; (43, 32) is 11 off and takes the axis. The axis can be held up to x =
  // 64, the document's width, and no longer at 65. (32, 43) lies 11 below it and takes nothing.
  const struct {
    TPoint At;
    TBrushToolMirrorMode Grabbed;
  } cases[] = {{{42, 22}, TBrushToolMirrorMode::DualAxis}, {{22, 42}, TBrushToolMirrorMode::DualAxis},
               {{43, 32}, TBrushToolMirrorMode::Horizontal}, {{0, 42}, TBrushToolMirrorMode::Horizontal},
               {{64, 32}, TBrushToolMirrorMode::Horizontal}, {{65, 32}, TBrushToolMirrorMode::Off},
               {{32, 43}, TBrushToolMirrorMode::Off},         {{40, 50}, TBrushToolMirrorMode::Off}};
  for (const auto& c : cases)
    EXPECT_EQ(mirror.HitTestMirrorAxis(1, Event(c.At.X, c.At.Y)), c.Grabbed) << c.At.X << "," << c.At.Y;
  EXPECT_EQ(Cursor(32, 32), TCustomCursor::Cross);
  EXPECT_EQ(Cursor(5, 32), TCustomCursor::MoveToolHorizontal);

  Drag({{35, 35}, {50, 60}});
  // The centre jumps to the pointer: grabbed 3 pixels off at (35, 35), it still ends at exactly
  // (50, 60).
  EXPECT_EQ(FDocument->Data()->ToolSettings().BrushMirrorCenter(), (TPoint{50, 60}));
  Drag({{50, 60}, {-5, 100}});
  // The last valid row of 64 is 63, so 100 becomes 63 and -5 becomes 0.
  EXPECT_EQ(FDocument->Data()->ToolSettings().BrushMirrorCenter(), (TPoint{0, 63})) << "clamped to the document";
  EXPECT_EQ(FTool->Points().PointCount(), 0);
}

TEST_F(BrushTool, OutlineFollowsThePointerAndThePreferences) {
  FTool->Activated();
  FTool->MouseMove(1, Event(5, 6));
  // A second move to the same place draws nothing: one Draw is expected for the two.
  FTool->MouseMove(1, Event(5, 6));
  FTool->MouseLeave(1);
  FTool->ViewerScaled(1);
  // Take also empties the list, so each later check sees just the calls made since.
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Outline.New:Precise", "Outline.Draw:5,6,1", "Outline.Clear:1",
                                           "Outline.Clear:1"}));
  ASSERT_TRUE(FOverlays.OutlineSettings);
  EXPECT_EQ(FOverlays.OutlineSettings().BrushSettings.Size_Size, 20) << "the active variant's tip";

  FPreferences->SetValue(TPreferencesEntry::BrushOutlineStyle, QStringLiteral("Basic"));
  FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
  FTool->Deactivated();
  // A new style means a new overlay: the old one is cleared and freed before its successor is
  // made. The last two calls come from Deactivated.
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Outline.Clear:1", "Outline.Free", "Outline.New:Basic", "Outline.Clear:1",
                                           "Outline.Free"}));
  // Every outline that was made has been freed.
  EXPECT_EQ(FOverlays.Live, 0);
}

TEST_F(BrushTool, MirrorAxesFollowModeCentreAndColour) {
  FTool->Activated();
  // Drops the calls caused by the activation.
  FOverlays.Take();
  FTool->SetMirrorMode(TBrushToolMirrorMode::Vertical);
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Mirror.New", "Mirror.Initialize:2,32,32,90cc36ff", "Mirror.Repaint"}));

  // Grabs the vertical axis away from the centre, so just x follows the pointer: 32 becomes 40
  // while y stays 32, although the pointer moves to 12.
  Drag({{32, 10}, {40, 12}});
  // Two calls, because Drag sends a move for the starting point too. The filter leaves out outline
  // calls made by the same moves.
  EXPECT_EQ(FOverlays.Take().filter(QStringLiteral("Mirror")),
            (QStringList{"Mirror.SetCenter:32,32", "Mirror.SetCenter:40,32"}));
  FPreferences->SetValue(TPreferencesEntry::MirrorColor, QStringLiteral("102030"));
  FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
  EXPECT_TRUE(FOverlays.Take().contains(QStringLiteral("Mirror.SetColor:102030")));

  // Off frees the overlay, but the document keeps the centre, from which the next mode starts.
  FTool->SetMirrorMode(TBrushToolMirrorMode::Off);
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Mirror.Clear", "Mirror.Free"}));
  FTool->SetMirrorMode(TBrushToolMirrorMode::DualAxis);
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Mirror.New", "Mirror.Initialize:3,40,32,102030ff", "Mirror.Repaint"}))
      << "back at the stored centre";
  FTool->Deactivated();
  EXPECT_TRUE(FOverlays.Take().endsWith(QStringLiteral("Mirror.Free")));
}

TEST_F(BrushTool, CrosshairOnlyForACloningFreehandBrush) {
  auto settings = FVariant->GetSettings();
  settings.Color_Clone = true;
  FVariant->SetSettings(settings);
  // The source is another document.
  FDocuments->Open(2);
  // Opening a document can change which one is active; the strokes have to go to the first.
  FDocuments->SetActive(FDocument);
  FTool->SetCloneSource(2);
  // Without an outline the list holds the crosshair's calls alone, so first and last can be
  // checked.
  FPreferences->SetValue(TPreferencesEntry::BrushOutlineStyle, QStringLiteral("None"));
  FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
  FOverlays.Take();

  FTool->MouseDown(1, Event(5, 5));
  FTool->MouseUp(1, Event(5, 5));
  // The crosshair is checked after the stroke is done, when it must have been freed.
  ASSERT_TRUE(WaitIdle());
  QStringList calls = FOverlays.Take();
  ASSERT_FALSE(calls.isEmpty());
  EXPECT_EQ(calls.first(), QStringLiteral("Crosshair.New"));
  EXPECT_EQ(calls.last(), QStringLiteral("Crosshair.Free"));

  FPreferences->SetValue(TPreferencesEntry::BrushCloneSource, false);
  FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
  Drag({{5, 5}, {6, 6}});
  FTool->SetPaintMode(TBrushToolPaintMode::Line);
  FPreferences->SetValue(TPreferencesEntry::BrushCloneSource, true);
  Drag({{5, 5}, {6, 6}});
  ASSERT_TRUE(WaitIdle());
  // One check covers both drags: freehand with the preference off, and line mode.
  EXPECT_TRUE(FOverlays.Take().isEmpty());
}

TEST_F(BrushTool, SessionAndReset) {
  // The name is in lower case on purpose; the mirror key is absent and need not be there.
  EXPECT_TRUE(FTool->LoadSession({{QStringLiteral("Brush.Mode"), QStringLiteral("line")}}));
  EXPECT_EQ(FTool->GetPaintMode(), TBrushToolPaintMode::Line);
  FTool->SetMirrorMode(TBrushToolMirrorMode::Vertical);
  TSessionValues values;
  EXPECT_TRUE(FTool->SaveSession(values));
  EXPECT_EQ(values[QStringLiteral("Brush.Mirror")], QStringLiteral("Vertical"));
  // Returns both modes to their defaults, whatever the session has set.
  FTool->Reset();
  EXPECT_EQ(FTool->GetPaintMode(), TBrushToolPaintMode::Freehand);
  EXPECT_EQ(FTool->GetMirrorMode(), TBrushToolMirrorMode::Off);
}

// The same fixture under a second name, so that these tests can be chosen or left out by a filter.
class BrushToolStress : public BrushTool {};

TEST_F(BrushToolStress, DocumentCannotCloseWhilePainting) {
  FTool->MouseDown(1, Event(10, 10));
  // A move of 20 pixels gets the stroke past the point list's hold-back, so that the thread has
  // something to paint.
  FTool->MouseMove(1, Event(30, 10));
  // Closing is refused for a stroke in progress, so the test must first see one. It stays open
  // until the left button is released.
  ASSERT_TRUE(WaitFor([this] { return FTool->GetIsPainting(); }));
  bool canClose = true;
  FTool->DocumentClose(1, canClose);
  EXPECT_FALSE(canClose);
  // A right click would normally ask for a menu; it must neither do so now nor end the left
  // button's stroke.
  FTool->MouseDown(1, Event(40, 40, {}, TMouseButton::Right));
  FTool->MouseUp(1, Event(40, 40, {}, TMouseButton::Right));
  FTool->MouseUp(1, Event(30, 10));
  ASSERT_TRUE(WaitIdle());
  // canClose is still false from the first call, so the tool has to set it to true itself.
  FTool->DocumentClose(1, canClose);
  EXPECT_TRUE(canClose);
  EXPECT_EQ(std::ranges::count(FMessenger->Sent(), MessageClassOf<TToolsShowPopupMessage>()), 0)
      << "no menu while a stroke is painted";
}

TEST_F(BrushToolStress, InterfaceBlockedOncePerBurst) {
  // The main thread does not serve the stroke thread until both strokes are queued, so the
  // second waits behind the first.
  const QUuid earlier = QUuid::createUuid();
  // Placed before the painting, so that the order at the end shows the painting variant moving
  // ahead of an older one.
  FServices->BrushHistory->AddItem(earlier);
  // The palettes that refresh only between strokes read the tool when a stroke is published.
  std::vector<bool> paintingWhenPublished;
  FMessenger->SubscribeToMessage(MessageClassOf<TDocumentChangedMessage>(), [&](const void*, const TMessageBase&) {
    paintingWhenPublished.push_back(FTool->GetIsPainting());
  });
  Drag({{10, 10}, {30, 10}, {50, 10}});
  Drag({{10, 40}, {30, 40}, {50, 40}});
  ASSERT_TRUE(WaitIdle());
  // Idle does not promise that both change messages have arrived, so they are awaited as well.
  ASSERT_TRUE(WaitFor([this] { return FChanges.Count() == 2; }));
  // One block and one release for two strokes: the interface must not flicker free between them.
  EXPECT_EQ(FServices->Blocked->Calls(), PaintingBlockedOnce());
  EXPECT_TRUE(FServices->Blocked->AllOnMainThread());
  // Each stroke publishes its painted layer and its history entry, on the main thread.
  for (const TDocumentChanges& stroke : FChanges.Sets()) {
    EXPECT_EQ(stroke.Kinds(), (TDocumentChangeKinds{TDocumentChange::LayerPixels, TDocumentChange::History}));
    EXPECT_EQ(stroke.Items(TDocumentChange::LayerPixels), std::vector<int32_t>{FLayer->ID()});
  }
  EXPECT_TRUE(FChanges.AllOnMainThread());
  // The first stroke is published while the second is still waiting, so the tool counts as
  // painting; at the second nothing is left.
  EXPECT_EQ(paintingWhenPublished, (std::vector<bool>{true, false})) << "idle once the last stroke is out";
  EXPECT_EQ(Events().Count(), 2);
  EXPECT_EQ(FDocument->Data()->Modified(), true);
  EXPECT_EQ(FDocuments->Updates(), (std::vector<int32_t>{1, 1}));
  // Both strokes use the same variant, which appears once: two strokes and the older item make two
  // entries, not three.
  ASSERT_EQ(FServices->BrushHistory->ItemCount(), 2);
  EXPECT_EQ(FServices->BrushHistory->GetItem(0), FVariant->GetID()) << "the painting variant comes first";
  EXPECT_EQ(FServices->BrushHistory->GetItem(1), earlier);
}

TEST_F(BrushToolStress, ClickPaintsTheStartAndALoosePointAtOnce) {
  // A path of one point gives a press, a move and a release on the same spot.
  Drag({{20, 20}});
  ASSERT_TRUE(WaitIdle());
  ASSERT_EQ(Events().Count(), 1);
  const auto item = std::dynamic_pointer_cast<TBrushToolEventsItem>(Events().GetItem(0));
  ASSERT_NE(item, nullptr);
  const auto points = item->Points();
  // At least the start, the loose point and the stop.
  ASSERT_GE(points.size(), 3u);
  EXPECT_EQ(points[0].XPosition, 20 << 16);
  EXPECT_EQ(points[1].XPosition, 20 << 16);
  // The second point ignores spacing; otherwise, at no distance from the start, it would not be
  // due a dab.
  EXPECT_EQ(points[1].Spacing, TPaintCorePaintSpacing::Ignore);
}

TEST_F(BrushToolStress, RestingPointerKeepsPaintingWhileTheStrokeJitters) {
  auto settings = FVariant->GetSettings();
  settings.Jitter_Rate = 40;
  FVariant->SetSettings(settings);
  FVariant->SetInput({true, 150, true, 0});
  FTool->MouseDown(1, Event(30, 30));
  // The timer runs from the press on, before the pointer has moved.
  ASSERT_TRUE(FTool->Continous().IsActive());
  // Fifteen pixels release the held start, so that the ticks below meet a stroke that is being
  // painted.
  FTool->MouseMove(1, Event(45, 30));
  ASSERT_TRUE(WaitFor([this] { return FTool->GetIsPainting(); }));
  // Each tick reads the engine's painting flag and jitter offset while the stroke paints.
  for (int i = 0; i < 200; ++i)
    FTool->Continous().OnContinousTimer();
  FTool->MouseUp(1, Event(45, 30));
  // The release stops the timer at once, without waiting for the thread to finish the stroke.
  EXPECT_FALSE(FTool->Continous().IsActive());
  ASSERT_TRUE(WaitIdle());
  ASSERT_EQ(Events().Count(), 1);
  const auto item = std::dynamic_pointer_cast<TBrushToolEventsItem>(Events().GetItem(0));
  ASSERT_NE(item, nullptr);
  // Each of the 200 ticks made by hand adds a point; the timer itself may have added more.
  EXPECT_GE(item->Points().size(), 200u);
}

}  // namespace
