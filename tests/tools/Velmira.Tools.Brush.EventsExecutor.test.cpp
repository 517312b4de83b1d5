/*
 * Replays recorded brush strokes through a real paint engine and checks what the executor leaves
 * behind. A test builds an item with Stroke, passes it to Execute, and then reads the outcome from
 * the engine's start and stop counters, the document's event list, the recorded interface blocking
 * and the changes published through the messenger. The last two tests skip painting and inspect
 * the settings that GetReplayPaintSettings builds from an item. The presets library starts without
 * the paper that Stroke names, and tests that need a paper or gradient add it themselves.
 */
#include "tools/Velmira.Tools.Brush.EventsExecutor.h"

#include "document/gradient/Core.Gradient.Renderer.h"
#include "tests/document/Core.DocumentTest.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/support/Velmira.PublishedChanges.h"
#include "tests/support/Velmira.TestMessenger.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/support/Velmira.PaintingServices.h"
#include "tests/support/Velmira.StandIn.Preferences.h"
#include "tests/support/Velmira.TestPaintPresets.h"

#include <gtest/gtest.h>

namespace {

// No test adds a paper with this id, so looking it up fails. The letters AB matter: the expected
// warning spells them in upper case, while QUuid's own toString writes lower case.
const QUuid ExecutorPaperID{QStringLiteral("{44444444-0000-0000-0000-0000000000AB}")};

TPaintCorePaintInput At(int32_t x, int32_t y) {
  return TPaintCorePaintInput::Create(TPaintCorePaintSpacing::Default, x, y, 1.0f, 0.0f, 0.0f);
}

// Shares the base class with brush items, so it can be passed to CanExecute and Execute, but SetUp
// does not register it. The expected warning contains this class name, so renaming the class
// breaks that test.
class UnregisteredStrokeItem : public TPaintingToolEventsItem {};

class BrushToolEventsExecutor : public TDocumentTest {
protected:
  // Order matters: the layer is added and its pointer taken while the fixture still owns Doc,
  // which is then moved into the recording document. From there on the document is reached through
  // FDocument.
  void SetUp() override {
    TDocumentTest::SetUp();
    RegisterBrushToolEventsItem();
    NewDocument(64, 64);
    AddPixel(64, 64);
    FLayer = Layers().Active();
    FDocuments->Add(std::make_shared<TRecordingDocument>(1, std::move(Doc)));
    FDocument = FDocuments->Get(1);
    FEngine = std::make_shared<TPaintCore>(3);
    FEngine->Initialize();
    FExecutor = std::make_unique<TBrushToolEventsExecutor>(FDocuments, FEngine, std::make_shared<TStandInPreferences>(),
                                                           FPresets, std::make_shared<TStandInLocalization>(),
                                                           FServices->UserInteraction, FMessenger);
    // The callbacks capture the fixture, so the engine must not outlive it; TearDown drops the
    // engine while the counters still exist.
    FEngine->OnPaintingStarted = [this](TPaintCore&) { ++FStarted; };
    FEngine->OnPaintingStopped = [this](TPaintCore&) { ++FStopped; };
  }
  // Releases the executor before the engine, services and documents it was built with, and leaves
  // the base fixture for last.
  void TearDown() override {
    FExecutor.reset();
    FEngine.reset();
    FServices.reset();
    FDocument.reset();
    FDocuments.reset();
    TDocumentTest::TearDown();
  }

  // Of the five ids only the fourth, the paper, is set; the others stay null. The points may be
  // empty, which suits tests that need just the settings.
  std::shared_ptr<TBrushToolEventsItem> Stroke(std::vector<TPaintCorePaintInput> points) {
    auto settings = TPaintCorePaintSettings::Default();
    settings.BrushSettings.Size_Size = 5;
    settings.BrushSettings.Opacity_Opacity = 100;
    auto item = std::make_shared<TBrushToolEventsItem>(settings, QUuid(), QUuid(), QUuid(), ExecutorPaperID, QUuid());
    item->Update(points);
    return item;
  }
  TEvents& Events() const { return FDocument->Data()->Events(); }

  std::shared_ptr<TKitDocuments> FDocuments = std::make_shared<TKitDocuments>();
  std::shared_ptr<TPaintCore> FEngine;
  std::shared_ptr<TTestPaintPresets> FPresets = std::make_shared<TTestPaintPresets>();
  std::unique_ptr<TPaintingServices> FServices = std::make_unique<TPaintingServices>();
  std::shared_ptr<TTestMessenger> FMessenger = std::make_shared<TTestMessenger>();
  // Initialised from FMessenger, so it has to stay declared after it.
  TPublishedChanges FChanges{FMessenger};
  std::unique_ptr<TBrushToolEventsExecutor> FExecutor;
  std::shared_ptr<IDocument> FDocument;
  // Not owned: it points into the document that was moved to FDocuments.
  TPixelLayer* FLayer = nullptr;
  int FStarted = 0;
  int FStopped = 0;
};

TEST_F(BrushToolEventsExecutor, AcceptsBrushItemsOnly) {
  EXPECT_TRUE(FExecutor->GetOptions().IsEmpty());
  TBrushToolEventsItem brush;
  UnregisteredStrokeItem other;
  EXPECT_TRUE(FExecutor->CanExecute(brush));
  EXPECT_FALSE(FExecutor->CanExecute(other));
}

TEST_F(BrushToolEventsExecutor, FewerThanTwoPointsPaintNothing) {
  // Zero points and one point are the two cases below the minimum. Both are refused before the
  // engine starts and before the interface is blocked, unlike a refusal by the engine itself,
  // which comes after blocking.
  for (const auto& points : {std::vector<TPaintCorePaintInput>{}, std::vector<TPaintCorePaintInput>{At(1, 1)}}) {
    EXPECT_FALSE(FExecutor->Execute(Stroke(points)));
  }
  EXPECT_EQ(FStarted, 0);
  EXPECT_EQ(Events().Count(), 0) << "a failed item stays with the player";
  EXPECT_TRUE(FServices->Blocked->Calls().isEmpty());
}

TEST_F(BrushToolEventsExecutor, TwoPointsStartAndStopOnly) {
  // The first point starts the stroke and the last one stops it, so two points leave nothing in
  // between to paint.
  const auto item = Stroke({At(10, 10), At(30, 10)});
  ASSERT_TRUE(FExecutor->Execute(item));
  EXPECT_EQ(FStarted, 1);
  EXPECT_EQ(FStopped, 1);
  ASSERT_EQ(Events().Count(), 1);
  // Compares shared pointers: the document receives the very item that was executed, not a copy.
  EXPECT_EQ(Events().GetItem(0), item);
  EXPECT_EQ(FServices->Blocked->Calls(), PaintingBlockedOnce());
  // The stop point is not painted: the document did not change, and nothing is published.
  EXPECT_EQ(FChanges.Count(), 0u);
}

TEST_F(BrushToolEventsExecutor, AReplayedStrokePublishesItsLayerAndHistoryEntryOnTheMainThread) {
  // With four points, those at 20 and 30 lie between start and stop and are painted. They still
  // lead to one publication that carries both the layer and the history change.
  ASSERT_TRUE(FExecutor->Execute(Stroke({At(10, 10), At(20, 10), At(30, 10), At(40, 10)})));
  ASSERT_EQ(FChanges.Count(), 1u);
  EXPECT_EQ(FChanges.Last().Kinds(), (TDocumentChangeKinds{TDocumentChange::LayerPixels, TDocumentChange::History}));
  EXPECT_EQ(FChanges.Last().Items(TDocumentChange::LayerPixels), std::vector<int32_t>{FLayer->ID()});
  EXPECT_TRUE(FChanges.AllOnMainThread());
}

TEST_F(BrushToolEventsExecutor, StrokeTheEngineRefusesIsNotRecorded) {
  // The text layer is what makes the engine refuse; the stroke itself has enough points to paint.
  FDocument->Data()->Layer().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
  EXPECT_FALSE(FExecutor->Execute(Stroke({At(10, 10), At(20, 20), At(30, 30)})));
  EXPECT_EQ(Events().Count(), 0);
  EXPECT_EQ(FServices->Blocked->Calls(), PaintingBlockedOnce()) << "the interface comes back";
}

TEST_F(BrushToolEventsExecutor, UnknownItemClassIsRefusedWithAWarning) {
  // Must exist before Execute runs, or the warning would be missed.
  TLoggerCapture capture;
  auto item = std::make_shared<UnregisteredStrokeItem>();
  // Two points are enough for a stroke, so the refusal can come only from the item's class.
  item->Update(std::vector<TPaintCorePaintInput>{At(1, 1), At(2, 2)});
  EXPECT_FALSE(FExecutor->Execute(item));
  ASSERT_FALSE(capture.Lines().empty());
  EXPECT_EQ(capture.Lines().back().Msg,
            QStringLiteral("{TPaintingToolEventsExecutorBase} Unknown events item UnregisteredStrokeItem"));
  EXPECT_EQ(FStarted, 0);
}

TEST_F(BrushToolEventsExecutor, MissingPaperFallsBackToTheActiveOneWithAWarning) {
  // The paper is a single grey pixel, so reading one byte is enough to tell which paper was used.
  const uint8_t grey = 77;
  ASSERT_FALSE(FPresets->PaperLibrary
                   ->AddActive(QUuid::createUuid(), QStringLiteral("active"),
                               TPaintCoreBuffer::CreateFromMemory(&grey, 1, 1, TZTKColorFormat::Gray8))
                   .isNull());
  const auto settings = FExecutor->GetReplayPaintSettings(*Stroke({}), FDocument);
  // Created after the settings on purpose. The one captured line shows that the paper is looked up
  // when PaperData.Data() is first read, not when the settings are built.
  TLoggerCapture capture;
  EXPECT_EQ(*settings.PaperData.Data().Data(), grey);
  ASSERT_EQ(capture.Lines().size(), 1u);
  EXPECT_EQ(capture.Lines()[0].Severity, TZTKLoggerSeverity::Warning);
  EXPECT_EQ(capture.Lines()[0].Msg, QStringLiteral("{TPaintingToolEventsExecutorBase} Paper "
                                                   "{44444444-0000-0000-0000-0000000000AB} not found, using default "
                                                   "instead"));
  EXPECT_EQ(settings.UndoKind, THistoryEntryKind::BrushTool);
  EXPECT_EQ(settings.UndoCaption, QStringLiteral("Brush tool"));
  EXPECT_TRUE(settings.Options.Contains(TPaintCorePaintSettingsOption::ReleasePaperData));
  EXPECT_EQ(settings.Document, FDocument->Data());
}

TEST_F(BrushToolEventsExecutor, RecordedGradientWinsOverTheActiveOne) {
  const QUuid recorded = QUuid::createUuid();
  // A library stores gradients with segments; the ramp of a Plain one ignores them.
  auto plain = TGradientData::CreateDefault();
  plain.AddSegment(0, 0.5f, 1, TGradientColor::Create(1, 0, 0, 1), TGradientColor::Create(0, 1, 0, 1),
                   TGradientSegmentStyle::Linear);
  auto reversed = plain;
  // Turning the ramp by 180 degrees makes its table differ from the plain one. Otherwise the two
  // gradients could not be told apart.
  reversed.Angle = 180;
  ASSERT_EQ(FPresets->GradientLibrary->AddActive(recorded, QStringLiteral("recorded"), reversed), recorded);
  // Added second so that the plain gradient is the active one during replay. The recorded gradient
  // can then be found only through the id stored in the item.
  ASSERT_FALSE(FPresets->GradientLibrary->AddActive(QUuid::createUuid(), QStringLiteral("active"), plain).isNull());
  auto settings = TPaintCorePaintSettings::Default();
  TBrushToolEventsItem item(settings, QUuid(), QUuid(), recorded, QUuid(), QUuid());
  const auto replay = FExecutor->GetReplayPaintSettings(item, FDocument);
  EXPECT_EQ(replay.GradientData.Data(), CreateGradientTable({0, 0, 0}, {255, 255, 255}, reversed));
  // Guards the check above: if both tables were equal, it would pass whichever gradient was
  // chosen.
  EXPECT_NE(replay.GradientData.Data(), CreateGradientTable({0, 0, 0}, {255, 255, 255}, plain));
}

}  // namespace
