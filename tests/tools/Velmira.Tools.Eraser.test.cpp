/*
 * Runs the eraser with a real paint engine on a small red document and checks cursors, resizing,
 * the outline, the session and whole strokes. Mouse events go to the tool, which either resizes
 * the tip, with Shift held, or queues points for the engine. A stroke finishes some time after the
 * button is released, so tests wait for the tool to be idle before they read pixels, history or
 * events. Doubles for the messenger, the overlays and the quick info record what the tool does.
 */
#include "tools/Velmira.Tools.Eraser.h"

#include "core/contracts/Velmira.Interfaces.EraserTool.h"
#include "files/events/Core.Events.Factory.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/support/Velmira.FakeColors.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/support/Velmira.PublishedChanges.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.PaintingServices.h"
#include "tests/support/Velmira.StandIn.RecordingQuickInfo.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/tools/Velmira.Tools.Painting.TestOverlays.h"
#include "tools/Velmira.Tools.Eraser.EventsItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

// An eraser on an open 64 x 64 document whose one pixel layer is opaque red, with the
// program's own painting services.
class EraserTool : public TDocumentTest {
protected:
  void SetUp() override {
    TDocumentTest::SetUp();
    RegisterEraserToolEventsItem();
    NewDocument(64, 64);
    FLayer = AddPixel(64, 64);
    std::vector<uint8_t> red(64 * 64 * 4);
    // The bytes of a pixel run blue, green, red, alpha, so offsets 2 and 3 make it opaque red.
    for (std::size_t i = 0; i < red.size(); i += 4) {
      red[i + 2] = 255;
      red[i + 3] = 255;
    }
    FLayer->Pixel().TileManager()->WriteTileData(0, 0, 63, 63, red.data(), 64 * 4);
    // The document moves into the recording one, so tests reach it through FDocument from here on.
    // FLayer is a bare pointer into it and must not be used after the document is gone.
    FDocuments->Add(std::make_shared<TRecordingDocument>(1, std::move(Doc)));
    FDocument = FDocuments->Get(1);
    FEngine = std::make_shared<TPaintCore>(5);
    FEngine->Initialize();
    FTool = std::make_shared<TEraserTool>(FDocuments, FMessenger, FEngine, FQuickInfo,
                                          std::make_shared<TStandInLocalization>(), std::make_shared<TFakeColors>(),
                                          FServices->UserInteraction, FServices->PenTablet,
                                          FPreferences);
    FTool->Initialize();
  }
  // Releases users before what they use. The tool was built on the engine, the services and the
  // documents, so it goes first and the documents go last.
  void TearDown() override {
    FTool.reset();
    FEngine.reset();
    FServices.reset();
    FDocument.reset();
    FDocuments.reset();
    TDocumentTest::TearDown();
  }

  // View and document positions are the same, as in an unscrolled view at full size, so a test's
  // coordinates are document pixels.
  static TToolMouseEventData Event(int32_t x, int32_t y, TShiftState shift = {},
                                   TMouseButton button = TMouseButton::Left) {
    TToolMouseEventData data;
    data.ViewportPos = {x, y};
    data.DocumentPos = {x, y};
    data.Shift = shift;
    data.Button = button;
    return data;
  }
  // The path needs at least one point. The first one is sent twice, as the press and as a move,
  // and the last one again as the release.
  void Drag(std::initializer_list<TPoint> path, TShiftState shift = {}) {
    const TPoint first = *path.begin();
    FTool->MouseDown(1, Event(first.X, first.Y, shift));
    for (const TPoint& p : path)
      FTool->MouseMove(1, Event(p.X, p.Y, shift));
    const TPoint last = *(path.end() - 1);
    FTool->MouseUp(1, Event(last.X, last.Y, shift));
  }
  static bool WaitFor(const std::function<bool()>& condition) {
    return ServeMainThreadUntil(condition, std::chrono::seconds(20));
  }
  // First the queued points must be used up and painting must end, then the palettes must be free
  // again. If the first wait fails, the second is skipped.
  bool WaitIdle() {
    return WaitFor([this] { return FTool->Points().PointCount() == 0 && !FTool->GetIsPainting(); }) &&
           WaitFor([this] { return !FServices->UserInteraction->IsBlocked(TInteraction::Palettes); });
  }
  TCustomCursor Cursor(int32_t x, int32_t y, TShiftState shift = {}) {
    // No test expects Arrow, so a tool that leaves the cursor untouched is noticed.
    TCustomCursor cursor = TCustomCursor::Arrow;
    FTool->MouseCursor(1, Event(x, y, shift), cursor);
    return cursor;
  }
  // Reads a single pixel: the corners are inclusive and therefore equal.
  uint8_t Alpha(int32_t x, int32_t y) const {
    uint8_t pixel[4];
    FDocument->Data()->Layer().Active()->Pixel().TileManager()->ReadTileData(x, y, x, y, pixel, 4);
    return pixel[3];
  }
  int SettingsMessages() const {
    return int(std::ranges::count(FMessenger->Sent(), MessageClassOf<TEraserToolSettingsChangedMessage>()));
  }

  TTestOverlays FOverlays;
  std::shared_ptr<TKitDocuments> FDocuments = std::make_shared<TKitDocuments>();
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  // Has to stand after the messenger it is built from, as members are initialised in order.
  TPublishedChanges FChanges{FMessenger};
  std::shared_ptr<TStandInPreferences> FPreferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TStandInQuickInfo> FQuickInfo = std::make_shared<TStandInQuickInfo>();
  std::unique_ptr<TPaintingServices> FServices = std::make_unique<TPaintingServices>();
  std::shared_ptr<TPaintCore> FEngine;
  std::shared_ptr<TEraserTool> FTool;
  std::shared_ptr<IDocument> FDocument;
  TPixelLayer* FLayer = nullptr;
};

TEST_F(EraserTool, CursorsFollowLayerPreferenceAndGesture) {
  EXPECT_EQ(Cursor(5, 5), TCustomCursor::EraserTool);
  FPreferences->SetValue(TPreferencesEntry::BrushCursor, QStringLiteral("Pixel"));
  FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
  EXPECT_EQ(Cursor(5, 5), TCustomCursor::PaintingPixel);
  const TShiftState shift{TShiftStateFlag::Shift};
  FTool->MouseDown(1, Event(5, 5, shift));
  EXPECT_EQ(Cursor(5, 5, shift), TCustomCursor::CrossHair);
  // Ends the resize, so that the press on the hidden layer below starts from an idle tool.
  FTool->MouseUp(1, Event(5, 5, shift));

  FLayer->SetVisible(false);
  EXPECT_EQ(Cursor(5, 5), TCustomCursor::No);
  FTool->MouseDown(1, Event(5, 5));
  EXPECT_FALSE(FTool->GetInUse()) << "a hidden layer is not erased";
  EXPECT_EQ(FTool->Points().PointCount(), 0);
}

TEST_F(EraserTool, ResizeSetsTheSizeAndAnnouncesOnlyAChange) {
  const TShiftState shift{TShiftStateFlag::Shift};
  FTool->MouseDown(1, Event(30, 30, shift));
  EXPECT_EQ(FTool->EventHandler().ActiveMode(), TEraserToolEventHandlerMode::Resize);
  EXPECT_EQ(FQuickInfo->Calls(), QStringList{QStringLiteral("Show:1:Size: 20")});
  FTool->MouseUp(1, Event(30, 30, shift));
  EXPECT_EQ(FTool->GetSize(), 20) << "released where pressed: the size stays";
  EXPECT_EQ(SettingsMessages(), 0);

  Drag({{30, 30}, {3000, 30}}, shift);
  // The drag of 2970 pixels stops at 999. This limit belongs to resizing, as the settings
  // themselves hold sizes up to 65535.
  EXPECT_EQ(FTool->GetSize(), 999);
  EXPECT_EQ(SettingsMessages(), 1);

  FPreferences->SetValue(TPreferencesEntry::BrushLegacyResize, true);
  FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
  // With the legacy preference, a drag that ends where it began brings the size to 1 instead of
  // keeping 999.
  Drag({{30, 30}, {30, 30}}, shift);
  EXPECT_EQ(FTool->GetSize(), 1) << "onto the start";
  EXPECT_EQ(SettingsMessages(), 2);
  EXPECT_EQ(FTool->Points().PointCount(), 0) << "resizing erases nothing";
}

TEST_F(EraserTool, ResetRestoresTheDefaultsAndSettersRebuildTheOutline) {
  FTool->Activated();
  // Drops what activating recorded, so the next Take holds just the calls caused by the setters.
  FOverlays.Take();
  FTool->SetProfile(TEraserToolProfile::Square);
  FTool->SetSize(80);
  FTool->SetSize(80);
  FTool->SetSizePressure(false);
  FTool->SetOpacity(5);
  FTool->SetOpacityPressure(false);
  FTool->SetImpasto(false);
  // Seven setter calls give two rebuilds. The new profile and the first 80 change the tip's form;
  // the repeated 80 changes nothing.
  EXPECT_EQ(FOverlays.Take(), (QStringList{"Outline.Invalidate", "Outline.Invalidate"}));
  FTool->Reset();
  EXPECT_EQ(FTool->GetProfile(), TEraserToolProfile::Soft);
  EXPECT_EQ(FTool->GetSize(), 20);
  EXPECT_TRUE(FTool->GetSizePressure());
  EXPECT_EQ(FTool->GetOpacity(), 100);
  EXPECT_TRUE(FTool->GetOpacityPressure());
  EXPECT_TRUE(FTool->GetImpasto());
}

TEST_F(EraserTool, OutlineShowsTheTipForBasicAndPrecise) {
  for (const char* style : {"Basic", "Precise"}) {
    FPreferences->SetValue(TPreferencesEntry::BrushOutlineStyle, QString::fromUtf8(style));
    FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
    FTool->Activated();
    // Both styles create the same precise outline.
    EXPECT_TRUE(FOverlays.Take().contains(QStringLiteral("Outline.New:Precise"))) << style;
    ASSERT_TRUE(FOverlays.OutlineSettings);
    // The outline carries the same brush method as the strokes, so the tip it shows is the
    // eraser's own.
    EXPECT_EQ(FOverlays.OutlineSettings().BrushSettings.General_BrushMethod, 3);
    // Ends the round, so the next style starts without an overlay and the count at the end can be
    // 0.
    FTool->Deactivated();
  }
  FPreferences->SetValue(TPreferencesEntry::BrushOutlineStyle, QStringLiteral("None"));
  FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
  FTool->Activated();
  FTool->MouseMove(1, Event(3, 3));
  EXPECT_EQ(FOverlays.Live, 0);
}

TEST_F(EraserTool, SessionValuesGoThroughTheTool) {
  // One unusable value doesn't spoil the others in the same load: 70000 leaves the size at 20,
  // while the profile still changes.
  EXPECT_TRUE(FTool->LoadSession({{"Eraser.Size", "70000"}, {"Eraser.Profile", "square"}}));
  EXPECT_EQ(FTool->GetSize(), 20);
  EXPECT_EQ(FTool->GetProfile(), TEraserToolProfile::Square);
  TSessionValues values;
  EXPECT_TRUE(FTool->SaveSession(values));
  EXPECT_EQ(values.at("Eraser.Profile"), "Square");
}

// The same set-up under its own suite name, so a GoogleTest filter can pick or skip the tests that
// wait for painting.
class EraserToolStress : public EraserTool {};

TEST_F(EraserToolStress, StrokeErasesThePathRecordsAndBlocksOnce) {
  // A hard tip at full strength clears what it covers.
  FTool->SetProfile(TEraserToolProfile::Hard);
  // Without pressure the full opacity of 100 applies, whatever pressure the events carry.
  FTool->SetOpacityPressure(false);
  const int32_t entries = FDocument->Data()->History().EntryCount();
  // The palettes that refresh only between strokes read the tool when the stroke is published.
  std::vector<bool> paintingWhenPublished;
  FMessenger->SubscribeToMessage(MessageClassOf<TDocumentChangedMessage>(), [&](const void*, const TMessageBase&) {
    paintingWhenPublished.push_back(FTool->GetIsPainting());
  });
  Drag({{10, 32}, {20, 32}, {30, 32}, {40, 32}, {50, 32}});
  ASSERT_TRUE(WaitIdle());
  // The record of the blocking can trail the idle tool, so its length is waited for before the
  // contents are compared.
  ASSERT_TRUE(WaitFor([this] { return FServices->Blocked->Calls().size() == PaintingBlockedOnce().size(); }));
  EXPECT_EQ(FServices->Blocked->Calls(), PaintingBlockedOnce());
  // Ten points along the path, from two pixels inside one end to two pixels inside the other.
  for (int32_t x = 12; x <= 48; x += 4)
    EXPECT_EQ(Alpha(x, 32), 0) << x;
  // The points at 5 and 60 lie 27 and 28 pixels from the path, well beyond a tip of size 20.
  EXPECT_EQ(Alpha(30, 5), 255) << "away from the path";
  EXPECT_EQ(Alpha(30, 60), 255);

  // One drag makes one entry, and the old count is the index of the new one.
  ASSERT_EQ(FDocument->Data()->History().EntryCount(), entries + 1);
  EXPECT_EQ(FDocument->Data()->History().Entries(entries)->Caption(), QStringLiteral("Eraser tool"));
  // The stroke published its erased layer and its history entry, on the main thread.
  ASSERT_EQ(FChanges.Count(), 1u);
  EXPECT_EQ(FChanges.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::LayerPixels, TDocumentChange::History}));
  EXPECT_EQ(FChanges.Last().Items(TDocumentChange::LayerPixels), std::vector<int32_t>{FLayer->ID()});
  EXPECT_TRUE(FChanges.AllOnMainThread());
  // One publication came, and the tool had already left its painting state by then.
  EXPECT_EQ(paintingWhenPublished, std::vector<bool>{false});
  ASSERT_EQ(FDocument->Data()->Events().Count(), 1);
  const auto item = std::dynamic_pointer_cast<TEraserToolEventsItem>(FDocument->Data()->Events().GetItem(0));
  ASSERT_TRUE(item);
  EXPECT_EQ(ToolEventsKey(TToolEventsID::Eraser), 2015);
  EXPECT_EQ(item->BrushSettings().General_BrushMethod, 3);
  EXPECT_TRUE(item->CapturedPreset().isNull());
  EXPECT_TRUE(item->ImagestampPreset().isNull());
  EXPECT_EQ(item->Points().size(), 8u) << "the start, the click's point, five moves and the stop";
}

TEST_F(EraserToolStress, DocumentCannotCloseWhileErasing) {
  FTool->MouseDown(1, Event(10, 10));
  FTool->MouseMove(1, Event(30, 10));
  // Painting begins some time after the events. Without this wait the close could be asked for too
  // early.
  ASSERT_TRUE(WaitFor([this] { return FTool->GetIsPainting(); }));
  bool canClose = true;
  FTool->DocumentClose(1, canClose);
  EXPECT_FALSE(canClose);
  FTool->MouseUp(1, Event(30, 10));
  ASSERT_TRUE(WaitIdle());
  // The flag is still false from the first call, so the tool itself has to set it to true.
  FTool->DocumentClose(1, canClose);
  EXPECT_TRUE(canClose);
}

}  // namespace
