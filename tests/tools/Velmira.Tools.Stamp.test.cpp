#include "tools/Velmira.Tools.Stamp.h"

#include "document/Core.DocumentData.Copier.h"
#include "files/events/Core.Events.Factory.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/support/Velmira.MainThreadWait.h"
#include "tests/support/Velmira.PublishedChanges.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.PaintingServices.h"
#include "tests/support/Velmira.StandIn.RecordingQuickInfo.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestPaintPresets.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/tools/Velmira.Tools.Painting.TestOverlays.h"
#include "tools/Velmira.Tools.Stamp.EventsExecutor.h"
#include "tools/Velmira.Tools.Stamp.EventsItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <thread>

namespace {

using TController = TPaintCoreInputController;

// Column x, row y of the test pattern.
TColorRGBA8 Pattern(int32_t x, int32_t y) { return {uint8_t(3 * y), uint8_t(x * 5), uint8_t(x * 3 + y), 255}; }

std::vector<uint8_t> LayerPixels(const TDocumentData& document) {
  const TZTKBitmap& bitmap = document.Layer().Active()->Pixel();
  std::vector<uint8_t> data(std::size_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp());
  bitmap.TileManager()->ReadTileData(0, 0, bitmap.Width() - 1, bitmap.Height() - 1, data.data(),
                                     bitmap.Width() * bitmap.Bpp());
  return data;
}

// A stamp on an open 64 x 64 document (ID 1) whose one pixel layer holds a pattern, with the
// program's own painting services and the events of the stamp registered.
class StampTool : public TDocumentTest {
protected:
  void SetUp() override {
    TDocumentTest::SetUp();
    RegisterStampToolEventsItem();
    Open(1, 64, 64);
    FEngine = std::make_shared<TPaintCore>(5);
    FEngine->Initialize();
    FTool = std::make_shared<TStampTool>(FDocuments, FMessenger, FEngine, FQuickInfo,
                                         std::make_shared<TStandInLocalization>(), FServices->UserInteraction,
                                         FServices->PenTablet, FPreferences);
    FTool->Initialize();
  }
  void TearDown() override {
    FTool.reset();
    FEngine.reset();
    FServices.reset();
    FDocuments.reset();
    TDocumentTest::TearDown();
  }

  std::shared_ptr<IDocument> Open(int32_t id, int32_t width, int32_t height) {
    NewDocument(width, height);
    TPixelLayer* layer = AddPixel(width, height);
    std::vector<TColorRGBA8> pixels;
    for (int32_t y = 0; y < height; ++y)
      for (int32_t x = 0; x < width; ++x)
        pixels.push_back(Pattern(x, y));
    layer->Pixel().TileManager()->WriteTileData(0, 0, width - 1, height - 1,
                                                reinterpret_cast<const uint8_t*>(pixels.data()), width * 4);
    FDocuments->Add(std::make_shared<TRecordingDocument>(id, std::move(Doc)));
    return FDocuments->Get(id);
  }
  static TToolMouseEventData Event(int32_t x, int32_t y, TShiftState shift = {},
                                   TMouseButton button = TMouseButton::Left) {
    TToolMouseEventData data;
    data.ViewportPos = {x, y};
    data.DocumentPos = {x, y};
    data.Shift = shift;
    data.Button = button;
    return data;
  }
  void Drag(int32_t documentID, std::initializer_list<TPoint> path, TShiftState shift = {}) {
    const TPoint first = *path.begin();
    FTool->MouseDown(documentID, Event(first.X, first.Y, shift));
    for (const TPoint& p : path)
      FTool->MouseMove(documentID, Event(p.X, p.Y, shift));
    const TPoint last = *(path.end() - 1);
    FTool->MouseUp(documentID, Event(last.X, last.Y, shift));
  }
  void AltClick(int32_t documentID, int32_t x, int32_t y) { Drag(documentID, {{x, y}}, {TShiftStateFlag::Alt}); }
  static bool WaitFor(const std::function<bool()>& condition) {
    return ServeMainThreadUntil(condition, std::chrono::seconds(20));
  }
  bool WaitIdle() {
    return WaitFor([this] { return FTool->Points().PointCount() == 0 && !FTool->GetIsPainting(); }) &&
           WaitFor([this] { return !FServices->UserInteraction->IsBlocked(TInteraction::Palettes); });
  }
  TCustomCursor Cursor(int32_t x, int32_t y, TShiftState shift = {}) {
    TCustomCursor cursor = TCustomCursor::Arrow;
    FTool->MouseCursor(1, Event(x, y, shift), cursor);
    return cursor;
  }
  int Sent(TMessageClass messageClass) const { return int(std::ranges::count(FMessenger->Sent(), messageClass)); }
  TColorRGBA8 Pixel(const TDocumentData& document, int32_t x, int32_t y) const {
    TColorRGBA8 pixel;
    document.Layer().Active()->Pixel().TileManager()->ReadTileData(x, y, x, y, reinterpret_cast<uint8_t*>(&pixel), 4);
    return pixel;
  }
  // A hard stamp of size 5 at full strength, so that its middle copies exactly.
  void HardStamp() {
    FTool->SetProfile(TStampToolProfile::Hard);
    FTool->SetSize(5);
    FTool->SetSizePressure(false);
    FTool->SetOpacityPressure(false);
  }

  TTestOverlays FOverlays;
  std::shared_ptr<TKitDocuments> FDocuments = std::make_shared<TKitDocuments>();
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  TPublishedChanges FChanges{FMessenger};
  std::shared_ptr<TStandInPreferences> FPreferences = std::make_shared<TStandInPreferences>();
  std::shared_ptr<TStandInQuickInfo> FQuickInfo = std::make_shared<TStandInQuickInfo>();
  std::unique_ptr<TPaintingServices> FServices = std::make_unique<TPaintingServices>();
  std::shared_ptr<TPaintCore> FEngine;
  std::shared_ptr<TStampTool> FTool;
};

TEST_F(StampTool, RecordIsTheRoundBrushWithTheCloneMethod) {
  FTool->SetMode(TPaintCoreCloneMode::RepeatSourcePixels);
  FTool->SetJitter(7);
  FTool->SetSizePressure(false);
  FTool->SetProfile(TStampToolProfile::Hard);
  const auto brush = TStampToolPaintSettings::BrushSettings(FTool->Settings());
  EXPECT_EQ(brush.General_BrushType, 0);
  EXPECT_EQ(brush.General_BrushMethod, 5);
  EXPECT_EQ(brush.General_BrushCategory, 1);
  EXPECT_EQ(brush.Clone_Mode, TPaintCoreCloneMode::RepeatSourcePixels);
  EXPECT_EQ(brush.Color_CloneMode, TPaintCoreCloneMode::RepeatEdgePixels);
  EXPECT_EQ(brush.Jitter_Rate, 7);
  EXPECT_EQ(brush.Size_Controller, TController::None);
  EXPECT_EQ(brush.Opacity_Controller, TController::Pressure);
  EXPECT_EQ(brush.General_Profile, TPaintCoreBrushProfile::PixelEdge);
  EXPECT_EQ(brush.Shape_Shape, TPaintCoreBrushShape::Circle);
  EXPECT_EQ(brush.Impasto_DrawTo, TPaintCoreImpastoDrawTo::Color);
  EXPECT_EQ(brush.Spacing_Spacing, 25);
  EXPECT_EQ(brush.Angle_Range, 0);
  EXPECT_EQ(FTool->GetOptions().Bits(), 0x95u);
}

TEST_F(StampTool, AltClickStoresThePointRelativeToTheCentre) {
  Open(2, 100, 50);
  Open(3, 101, 51);
  for (const int32_t id : {2, 3}) {
    AltClick(id, 10, 20);
    EXPECT_EQ(FTool->Source().DocumentID(), id);
    EXPECT_EQ(FTool->Source().SourcePos(), (TPoint{-40, -5})) << id;
    EXPECT_TRUE(FTool->Source().IsValid());
  }
  // Dragging with Alt held keeps the pressed point.
  Drag(2, {{10, 20}, {50, 30}}, {TShiftStateFlag::Alt});
  EXPECT_EQ(FTool->Source().SourcePos(), (TPoint{-40, -5}));
  FDocuments->Close(2);
  EXPECT_FALSE(FTool->Source().IsValid()) << "its document closed";
  EXPECT_EQ(FTool->Points().PointCount(), 0);
}

TEST_F(StampTool, ShiftAltResizesWithoutSettingTheSource) {
  const TShiftState both{TShiftStateFlag::Shift, TShiftStateFlag::Alt};
  Drag(1, {{30, 30}, {3000, 30}}, both);
  EXPECT_EQ(FTool->GetSize(), 999);
  EXPECT_FALSE(FTool->Source().IsValid());
  EXPECT_EQ(Sent(MessageClassOf<TStampToolSettingsChangedMessage>()), 1);
  FPreferences->SetValue(TPreferencesEntry::BrushLegacyResize, true);
  FMessenger->SendMessage(nullptr, TPreferencesChangedMessage());
  Drag(1, {{30, 30}}, both);
  EXPECT_EQ(FTool->GetSize(), 1);
  Drag(1, {{30, 30}}, both);
  EXPECT_EQ(Sent(MessageClassOf<TStampToolSettingsChangedMessage>()), 2) << "the same size is not announced";
}

TEST_F(StampTool, InvalidSourcePaintsNothingAndComplainsAtMouseUp) {
  const auto message = MessageClassOf<TStampToolCloneSourceInvalidMessage>();
  FTool->MouseDown(1, Event(5, 5));
  FTool->MouseMove(1, Event(9, 5));
  EXPECT_EQ(Sent(message), 0);
  EXPECT_EQ(FTool->Points().PointCount(), 0);
  FTool->MouseUp(1, Event(9, 5));
  EXPECT_EQ(Sent(message), 1);
  EXPECT_TRUE(FOverlays.Take().filter(QStringLiteral("Crosshair")).isEmpty());
}

TEST_F(StampTool, CursorsForPaintSourceAndRefusal) {
  EXPECT_EQ(Cursor(5, 5), TCustomCursor::StampToolPaint);
  EXPECT_EQ(Cursor(5, 5, {TShiftStateFlag::Alt}), TCustomCursor::StampToolSource);
  FDocuments->Get(1)->Data()->Layer().Active()->SetVisible(false);
  EXPECT_EQ(Cursor(5, 5), TCustomCursor::No);
}

TEST_F(StampTool, SessionValuesAndReset) {
  EXPECT_TRUE(FTool->LoadSession({{"Stamp.Profile", "square"},
                                  {"Stamp.Size", "70000"},
                                  {"Stamp.SizePressure", "2"},
                                  {"Stamp.Jitter", "300"},
                                  {"Stamp.Mode", "repeatedgepixels"}}));
  EXPECT_EQ(FTool->GetProfile(), TStampToolProfile::Square);
  EXPECT_EQ(FTool->GetSize(), 20);
  EXPECT_TRUE(FTool->GetSizePressure());
  EXPECT_EQ(FTool->GetJitter(), 0);
  EXPECT_EQ(FTool->GetMode(), TPaintCoreCloneMode::RepeatEdgePixels);
  FTool->LoadSession({{"Stamp.Profile", "Squares"}, {"Stamp.Size", "0"}, {"Stamp.SizePressure", "yes"}});
  EXPECT_EQ(FTool->GetProfile(), TStampToolProfile::Square);
  EXPECT_EQ(FTool->GetSize(), 0);
  TSessionValues values;
  EXPECT_TRUE(FTool->SaveSession(values));
  EXPECT_EQ(values.at("Stamp.Mode"), "RepeatEdgePixels");
  EXPECT_EQ(values.at("Stamp.SizePressure"), "-1");
  EXPECT_EQ(values.size(), 7u);

  AltClick(1, 3, 3);
  FTool->Reset();
  EXPECT_EQ(FTool->GetProfile(), TStampToolProfile::Soft);
  EXPECT_EQ(FTool->GetSize(), 20);
  EXPECT_EQ(FTool->GetJitter(), 0);
  EXPECT_EQ(FTool->GetMode(), TPaintCoreCloneMode::SourceAreaOnly);
  EXPECT_TRUE(FTool->Source().IsValid()) << "the source stays";
}

TEST(StampToolEventsItem, OldItemsReplayWithTheirOwnPositions) {
  TStampToolEventsItem item;
  item.SetDefaults();
  EXPECT_EQ(item.CloneSource(), (TPoint{0, 0}));
  EXPECT_EQ(item.CloneDestination(), (TPoint{0, 0}));
  const auto& properties = item.Properties();
  ASSERT_EQ(properties.size(), 13u);
  EXPECT_EQ(properties[11].Name, QStringLiteral("CloneSource"));
  EXPECT_EQ(properties[12].Name, QStringLiteral("CloneDestination"));
  EXPECT_EQ(ToolEventsKey(TToolEventsID::Stamp), 2016);
}

class StampToolStress : public StampTool {
protected:
  // Stamps a short horizontal stroke at row y from x0 to x1 after an Alt-click at source,
  // waits for it, and answers whether the interface came back.
  void Stamp(TPoint source, int32_t x0, int32_t x1, int32_t y) {
    AltClick(1, source.X, source.Y);
    Drag(1, {{x0, y}, {(x0 + x1) / 2, y}, {x1, y}});
    ASSERT_TRUE(WaitIdle());
  }
  // The middle row of the stroke copies the source pattern shifted by offset.
  void ExpectCopied(const TDocumentData& document, int32_t x0, int32_t x1, int32_t y, TPoint offset) {
    for (int32_t x = x0; x <= x1; ++x)
      EXPECT_EQ(Pixel(document, x, y), Pattern(x + offset.X, y + offset.Y)) << x << "," << y;
  }
};

TEST_F(StampToolStress, StrokeCopiesTheSourceAndReplaysBitExact) {
  HardStamp();
  auto copy = TDocumentDataCopier(*FDocuments->Get(1)->Data())
                  .CopyTo(QStringLiteral("Copy"), {TDocumentCopierContent::Layer}, QStringLiteral("New"), false, {}, 100);
  // Source (20, 30) is (-12, -2) from the centre; the stroke starts at (40, 44), (8, 12) from
  // it: every pixel comes from 20 columns left and 14 rows up.
  Stamp({20, 30}, 40, 50, 44);
  const TDocumentData& document = *FDocuments->Get(1)->Data();
  ExpectCopied(document, 40, 50, 44, {-20, -14});
  EXPECT_EQ(Pixel(document, 45, 50), Pattern(45, 50)) << "away from the stroke";
  EXPECT_EQ(FServices->Blocked->Calls(), PaintingBlockedOnce());
  // The stroke published its stamped layer and its history entry.
  ASSERT_EQ(FChanges.Count(), 1u);
  EXPECT_EQ(FChanges.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::LayerPixels, TDocumentChange::History}));
  EXPECT_EQ(FChanges.Last().Items(TDocumentChange::LayerPixels), std::vector<int32_t>{document.Layer().Active()->ID()});

  ASSERT_EQ(document.Events().Count(), 1);
  const auto item = std::dynamic_pointer_cast<TStampToolEventsItem>(document.Events().GetItem(0));
  ASSERT_TRUE(item);
  EXPECT_EQ(item->CloneSource(), (TPoint{-12, -2}));
  EXPECT_EQ(item->BrushSettings().General_BrushMethod, 5);
  EXPECT_TRUE(item->PaperPreset().isNull());

  // Replayed on the player's thread over the copy made before the stroke: the same pixels.
  auto replayDocuments = std::make_shared<TKitDocuments>();
  const auto copyDocument = std::make_shared<TRecordingDocument>(2, std::move(copy));
  replayDocuments->Add(copyDocument);
  TPaintingServices replayServices;
  TStampToolEventsExecutor executor(replayDocuments, FEngine, FPreferences, std::make_shared<TTestPaintPresets>(),
                                    std::make_shared<TStandInLocalization>(), replayServices.UserInteraction,
                                    FMessenger);
  std::atomic<bool> replayed{false};
  std::atomic<bool> done{false};
  std::thread player([&] {
    replayed = executor.Execute(item);
    done = true;
  });
  const bool finished = WaitFor([&] { return done.load(); });
  player.join();
  ASSERT_TRUE(finished);
  EXPECT_TRUE(replayed);
  EXPECT_TRUE(LayerPixels(*copyDocument->Data()) == LayerPixels(document));
  EXPECT_EQ(copyDocument->Data()->History().Entries(copyDocument->Data()->History().EntryCount() - 1)->Caption(),
            QStringLiteral("Stamp tool"));
}

TEST_F(StampToolStress, SourceOnTheCentreColumnStartsAtTheSourcePoint) {
  HardStamp();
  // Source (32, 20) lies on the centre column; the stroke at (10, 50) takes (32, 20) first.
  Stamp({32, 20}, 10, 16, 50);
  ExpectCopied(*FDocuments->Get(1)->Data(), 10, 16, 50, {22, -30});
}

TEST_F(StampToolStress, CrosshairShowsTheSourceDocumentWhileStamping) {
  AltClick(1, 20, 20);
  FOverlays.Take();
  FTool->MouseDown(1, Event(40, 40));
  ASSERT_TRUE(WaitFor([this] { return FTool->GetIsPainting(); }));
  FTool->MouseMove(1, Event(42, 40));
  FTool->MouseUp(1, Event(42, 40));
  ASSERT_TRUE(WaitIdle());
  const QStringList calls = FOverlays.Take().filter(QStringLiteral("Crosshair"));
  ASSERT_GE(calls.size(), 2);
  EXPECT_EQ(calls.first(), QStringLiteral("Crosshair.New"));
  EXPECT_EQ(calls.last(), QStringLiteral("Crosshair.Free"));
}

}  // namespace
