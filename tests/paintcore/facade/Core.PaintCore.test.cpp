/*
 * Drives the paint engine through whole strokes and checks what each leaves behind in layer
 * pixels, undo history, events, error messages and the painting lock. Most tests use a fixture
 * that holds one document, one engine and a list of reported errors; they make a document and a
 * layer, run start, steps and stop, then compare with snapshots taken beforehand. A stroke belongs
 * to the thread that started it, and its lock has to be free again after a stop, a refusal or a
 * failed start, so several tests finish by painting from a second thread. The remaining tests
 * cover one-time initialisation, the order of engine and error handler setup, and strokes
 * competing from several threads.
 */
#include "paintcore/facade/Core.PaintCore.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"
#include "paintcore/facade/Core.PaintCore.Init.h"
#include "paintcore/facade/Core.PaintCore.StrokeGuard.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Cover.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

namespace {

TEST(PaintCore, RegistersItsModulesAndInitializesThemOnce) {
  TPaintCore engine;
  EXPECT_EQ(engine.Find<TPaintCoreExpression>(), &engine.Expression());
  EXPECT_EQ(engine.Find<TPaintCoreUndo>(), &engine.Undo());
  EXPECT_EQ(engine.Find<TPaintCoreRenderer>(), &engine.Renderer());
  EXPECT_EQ(engine.Find<TPaintCoreClone>(), &engine.Clone());
  EXPECT_EQ(engine.Find<TPaintCoreColors>(), &engine.Colors());
  EXPECT_EQ(engine.Find<TPaintCoreImpasto>(), &engine.Impasto());
  EXPECT_EQ(engine.Find<TPaintCoreBufferTransformation>(), &engine.BufferTransformation());
  EXPECT_EQ(engine.Find<TPaintCoreBufferSubsample>(), &engine.BufferSubsample());
  EXPECT_EQ(engine.Find<TPaintCoreMirror>(), &engine.Mirror());
  EXPECT_EQ(engine.Find<TPaintCoreJitter>(), &engine.Jitter());
  EXPECT_EQ(engine.PaintSession().PaintData, nullptr);
  EXPECT_EQ(engine.Renderer().Context(), nullptr);
  // Setup serves as a probe for initialisation: it throws here, and the same call has to pass once
  // Initialize has run.
  EXPECT_THROW(engine.Jitter().Setup({}), EInvalidOperation);

  engine.Initialize();
  EXPECT_NE(engine.Renderer().Context(), nullptr);
  EXPECT_EQ(engine.BrushOperators().TypeCount(), 8);
  EXPECT_EQ(engine.Expression().ControllersCount(), 15);
  engine.Jitter().Setup({});
  // A plain try block is used instead of EXPECT_THROW so that the message can be checked too. The
  // type count afterwards must still be 8, which shows that the refused second call appended
  // nothing.
  try {
    engine.Initialize();
    FAIL() << "initialised twice";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Brush operators already initialized"));
  }
  EXPECT_EQ(engine.BrushOperators().TypeCount(), 8);
}

}  // namespace

namespace {

class PaintCoreStrokeTest : public TPaintCoreStrokeTest {
protected:
  // One layer format to paint on, with the exact bytes a fully covered pixel must hold afterwards.
  struct TLayerCase {
    const char* Name;
    TZTKColorMode Mode;
    TZTKColorFormat Format;  // None: the document's background
    // Compared as a whole vector, so its length must equal the bytes per pixel of the format. For
    // RGBA16 the last two bytes, 0x00 0x80, are the little-endian 0x8000, which is 32768 for full
    // alpha.
    std::vector<uint8_t> Line;
  };

  // The painting lock is free: a stroke on another thread starts and ends.
  void ExpectAnotherThreadPaints() {
    // The active layer must be paintable, or the start fails for a reason unrelated to the lock.
    // Starts from competing threads wait for their turn, so a lock still held would show as a hang
    // in join rather than as a failed expectation.
    std::thread([&] {
      EXPECT_TRUE(Engine->StartPainting(Brush(), At(1, 1)));
      EXPECT_TRUE(Engine->StopPainting(At(1, 1)));
    }).join();
  }

  // Starts a new document each time, so no case sees the layers or history of the one before. The
  // background is made by its own call and has no alpha, hence the three expected bytes in its
  // case.
  TPixelLayer* MakeLayer(const TLayerCase& c) {
    NewDocument(256, 256, c.Mode);
    if (c.Format == TZTKColorFormat::None) {
      Layers().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
      return Layers().Active();
    }
    return AddLayer(256, 256, c.Format);
  }
};

TEST_F(PaintCoreStrokeTest, AFlatCoverLineBecomesOneUndoEntryOfItsTiles) {
  const TLayerCase cases[] = {
      {"RGBA8", TZTKColorMode::RGB8, TZTKColorFormat::RGBA8, {0, 0, 0, 255}},
      {"RGBA16", TZTKColorMode::RGB16, TZTKColorFormat::RGBA16, {0, 0, 0, 0, 0, 0, 0, 0x80}},
      {"RGB8 background", TZTKColorMode::RGB8, TZTKColorFormat::None, {0, 0, 0}},
  };
  for (const TLayerCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TPixelLayer* layer = MakeLayer(c);
    // Both the pixels and the entry count are taken after the layer exists, so that creating it
    // does not count as part of the stroke.
    const auto before = ReadAll(layer->Pixel());
    const int32_t entries = Doc->History().EntryCount();
    ASSERT_TRUE(Stroke(Brush(), {At(20, 20), At(200, 20)}));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
    // Samples 37 columns by 5 rows around the line at y = 20, up to 4 pixels above and below it,
    // where the brush must cover completely.
    for (int32_t x = 20; x <= 200; x += 5)
      for (int32_t y = 16; y <= 24; y += 2) ASSERT_EQ(Pixel(layer, x, y), c.Line) << x << "," << y;
    const auto after = ReadAll(layer->Pixel());
    // Everything 30 pixels or more off the line keeps its pixels.
    const int32_t bpp = layer->Pixel().Bpp();
    for (int32_t y = 0; y < 256; ++y)
      for (int32_t x = 0; x < 256; ++x) {
        // The line runs from x = 20 to x = 200 at y = 20, so 30 pixels of clearance puts the
        // limits at row 50 and column 230. There is no limit on the left or at the top, because
        // the layer's edge is only 20 pixels away there.
        if (y < 50 && x < 230) continue;
        // Rows are packed without padding, so pixel (x, y) starts at (y * 256 + x) * bpp. For
        // example, (0, 50) in RGBA8 starts at byte 51200.
        const std::size_t at = (std::size_t(y) * 256 + x) * bpp;
        ASSERT_TRUE(std::equal(after.begin() + at, after.begin() + at + bpp, before.begin() + at)) << x << "," << y;
      }
    // Entries are indexed from zero, so the old count is the index of the new entry in the lines
    // below.
    ASSERT_EQ(Doc->History().EntryCount(), entries + 1);
    EXPECT_EQ(Doc->History().Entries(entries)->Caption(), QStringLiteral("Brush"));
    EXPECT_EQ(Doc->History().Entries(entries)->Kind(), THistoryEntryKind::BrushTool);
    const TPixelDataItem* item = Pushed(entries, layer);
    ASSERT_NE(item, nullptr);
    // The same 4 tiles are expected for all three formats: the count follows from where the stroke
    // went, not from the bytes per pixel.
    EXPECT_EQ(ValidTiles(*item->Data), 4);
    ExpectUndoRedo(layer, before, after);
  }
}

}  // namespace

namespace {

// The stroke leaves a 100 by 80 layer at x = 100 and goes on to x = 200, so the layer has to grow
// while painting. Undo must then restore three things together: size, location and pixels.
TEST_F(PaintCoreStrokeTest, AnExpandedLayerGetsItsSizeAndPlaceBackOnUndo) {
  NewDocument(256, 256);
  TPixelLayer* layer = AddLayer(100, 80, TZTKColorFormat::RGBA8);
  const auto before = ReadAll(layer->Pixel());
  const int32_t entries = Doc->History().EntryCount();
  TPaintCorePaintSettings settings = Brush();
  // This assignment replaces the whole option set from Brush(), so Undo has to be named again
  // beside ExpandLayer for the history checks below.
  settings.Options = {TPaintCorePaintSettingsOption::Undo, TPaintCorePaintSettingsOption::ExpandLayer};
  ASSERT_TRUE(Stroke(settings, {At(20, 20), At(200, 20)}));
  ASSERT_GE(layer->Pixel().Width(), 256);
  const TRect location = RoundRect(layer->Location());
  // Growing can move the layer's origin, so the document point is converted to layer coordinates
  // first. With Left at -10, for instance, document column 200 would be layer column 210.
  EXPECT_EQ(Pixel(layer, 200 - location.Left, 20 - location.Top), (std::vector<uint8_t>{0, 0, 0, 255}));
  const auto after = ReadAll(layer->Pixel());
  ASSERT_EQ(Doc->History().EntryCount(), entries + 1);
  THistoryItemRestoreOptions options;
  ASSERT_TRUE(Doc->History().StepBack(options));
  EXPECT_EQ(layer->Pixel().Width(), 100);
  EXPECT_EQ(layer->Pixel().Height(), 80);
  EXPECT_EQ(layer->Location(), (TFloatRect{0, 0, 100, 80}));
  EXPECT_EQ(ReadAll(layer->Pixel()), before);
  ASSERT_TRUE(Doc->History().StepForward(options));
  EXPECT_EQ(RoundRect(layer->Location()), location);
  EXPECT_EQ(ReadAll(layer->Pixel()), after);
}

// Jitter and colour variation make the exact result unpredictable, so the test checks where pixels
// changed and not which colour they got.
TEST_F(PaintCoreStrokeTest, AJitteredVariedStrokePaintsOnlyInsideTheSelection) {
  NewDocument(256, 256);
  TPixelLayer* layer = AddLayer(256, 256, TZTKColorFormat::RGBA8);
  Doc->Selection().CreateMask(TRect{60, 0, 150, 256}, 32768);
  const auto before = ReadAll(layer->Pixel());
  TPaintCorePaintSettings settings = Brush(0, 1, 24);
  settings.BrushSettings.Jitter_Rate = 150;
  settings.BrushSettings.Color_Variation = TPaintCoreColorVariation::RGB;
  settings.BrushSettings.Color_VariationA = 80;
  settings.BrushSettings.Color_VariationB = 80;
  settings.BrushSettings.Color_VariationC = 80;
  settings.ForegroundColor = {40, 120, 200};
  // The path begins at x = 20 and reaches x = 230, both outside the selected columns 60 to 149, so
  // the mask really has something to hold back.
  ASSERT_TRUE(Stroke(settings, {At(20, 60), At(120, 100), At(230, 60), At(120, 20)}));
  EXPECT_TRUE(Errors.isEmpty());
  const auto after = ReadAll(layer->Pixel());
  int32_t painted = 0;
  for (int32_t y = 0; y < 256; ++y)
    for (int32_t x = 0; x < 256; ++x) {
      const std::size_t at = (std::size_t(y) * 256 + x) * 4;
      const bool changed = !std::equal(after.begin() + at, after.begin() + at + 4, before.begin() + at);
      // The right edge of the mask rectangle is exclusive: column 149 may change, column 150 may
      // not.
      if (x < 60 || x >= 150) {
        ASSERT_FALSE(changed) << x << "," << y;
      }
      painted += changed ? 1 : 0;
    }
  // Without this lower bound a stroke that painted nothing would pass the check above. The
  // selection holds 90 * 256 = 23040 pixels, so 1000 is a modest demand.
  EXPECT_GT(painted, 1000);
  ExpectUndoRedo(layer, before, after);
}

TEST_F(PaintCoreStrokeTest, DeclinesWhatItCannotPaintWithoutTouchingTheLock) {
  // No document, a text layer, a group: refused at once, without an error.
  EXPECT_FALSE(Engine->StartPainting(Brush(), At(1, 1)));
  NewDocument(64, 64);
  Layers().NewText(QStringLiteral("Text"), 100, {}, TZTKBlendMode::Blend, false, -1);
  EXPECT_FALSE(Engine->StartPainting(Brush(), At(1, 1)));
  AddGroup();
  EXPECT_FALSE(Engine->StartPainting(Brush(), At(1, 1)));
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  // The clone method without a clone document.
  EXPECT_FALSE(Engine->StartPainting(Brush(5), At(1, 1)));
  // IsPainting alone would not reveal a lock left behind by a refusal, which is why the second
  // thread is tried as well. The RGBA8 layer added last is the active one that thread paints on.
  EXPECT_FALSE(Engine->IsPainting());
  EXPECT_TRUE(Errors.isEmpty());
  ExpectAnotherThreadPaints();

  // Ids no type or method has: False without an error event, and the lock is free.
  const std::pair<TPaintCoreType, TPaintCoreMethod> ids[] = {{8, 0}, {100, 0}, {9, 0}, {-1, 0}, {0, 9}, {0, 12}};
  // Each pair is a type and a method. With 8 types and 9 methods registered, 8 and 9 are the first
  // ids past the end of their lists, and -1 lies below the start.
  for (auto [type, method] : ids) {
    TPaintCorePaintSettings settings = Brush(method);
    settings.BrushSettings.General_BrushType = type;
    EXPECT_FALSE(Engine->StartPainting(settings, At(1, 1))) << type << " " << method;
    EXPECT_FALSE(Engine->IsPainting());
  }
  EXPECT_TRUE(Errors.isEmpty());
  ExpectAnotherThreadPaints();
}

TEST_F(PaintCoreStrokeTest, OneStrokeAtATimeWithItsEvents) {
  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  const int32_t entries = Doc->History().EntryCount();
  int32_t started = 0, stopped = 0;
  // The event fires when the stroke already counts as open. These handlers capture locals by
  // reference, so no stroke may start or stop on this engine after the test body has returned.
  Engine->OnPaintingStarted = [&](TPaintCore& sender) {
    EXPECT_EQ(&sender, Engine.get());
    EXPECT_TRUE(sender.IsPainting());
    ++started;
  };
  Engine->OnPaintingStopped = [&](TPaintCore&) { ++stopped; };
  // With no stroke open, both forms of step, the stop and the cancel all answer false and leave
  // the history alone.
  EXPECT_FALSE(Engine->PaintTo(At(3, 3)));
  EXPECT_FALSE(Engine->PaintTo(At(3, 3), At(4, 4)));
  EXPECT_FALSE(Engine->StopPainting(At(3, 3)));
  EXPECT_FALSE(Engine->CancelPainting());
  EXPECT_EQ(Doc->History().EntryCount(), entries);

  ASSERT_TRUE(Engine->StartPainting(Brush(), At(5, 5)));
  // A second start on the thread of the open stroke is refused, not nested.
  EXPECT_FALSE(Engine->StartPainting(Brush(), At(5, 5)));
  EXPECT_TRUE(Engine->IsPainting());
  EXPECT_TRUE(Engine->PaintTo(At(30, 5)));
  // Another thread may neither walk nor end this thread's stroke, but may cancel it.
  std::thread([&] {
    EXPECT_FALSE(Engine->PaintTo(At(40, 40)));
    EXPECT_FALSE(Engine->StopPainting(At(40, 40)));
  }).join();
  EXPECT_TRUE(Engine->StopPainting(At(30, 5)));
  EXPECT_FALSE(Engine->StopPainting(At(30, 5)));
  // One start and one stop are counted although each was called twice on this thread, so a refused
  // call raises no event.
  EXPECT_EQ(started, 1);
  EXPECT_EQ(stopped, 1);
  EXPECT_EQ(Doc->History().EntryCount(), entries + 1);
  // The lock is free for another thread.
  std::thread([&] {
    EXPECT_TRUE(Engine->StartPainting(Brush(), At(5, 5)));
    EXPECT_TRUE(Engine->PaintTo(At(5, 30)));
    EXPECT_TRUE(Engine->StopPainting(At(5, 30)));
  }).join();
  EXPECT_EQ(stopped, 2);
  EXPECT_TRUE(Errors.isEmpty());
}

// Cancelling only marks the stroke. The thread that owns it performs the stop at its next call, so
// IsPainting stays true in between.
TEST_F(PaintCoreStrokeTest, ACancelledStrokeStopsAtTheNextStep) {
  NewDocument(64, 64);
  TPixelLayer* layer = AddLayer(64, 64, TZTKColorFormat::RGBA8);
  const int32_t entries = Doc->History().EntryCount();
  int32_t stopped = 0;
  Engine->OnPaintingStopped = [&](TPaintCore&) { ++stopped; };
  ASSERT_TRUE(Engine->StartPainting(Brush(), At(5, 5)));
  EXPECT_TRUE(Engine->PaintTo(At(20, 5)));
  // Taken after the last real step and before the cancel, so any pixel painted by the later call
  // to (60, 60) would show as a difference.
  const auto painted = ReadAll(layer->Pixel());
  bool cancelled = false;
  // The join completes before the result is read, so the plain bool needs no atomic. A second
  // cancel of the same stroke answers false even though the stroke is still open.
  std::thread([&] { cancelled = Engine->CancelPainting(); }).join();
  EXPECT_TRUE(cancelled);
  EXPECT_FALSE(Engine->CancelPainting());
  EXPECT_TRUE(Engine->IsPainting());
  // The next step runs the stop and answers its result; nothing more is painted.
  EXPECT_TRUE(Engine->PaintTo(At(60, 60)));
  EXPECT_FALSE(Engine->IsPainting());
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(Engine->PaintTo(At(60, 60)));
  EXPECT_FALSE(Engine->CancelPainting());
  EXPECT_EQ(ReadAll(layer->Pixel()), painted);
  // A cancelled stroke is not rolled back: what it had painted stays on the layer and gets its
  // undo entry.
  EXPECT_EQ(Doc->History().EntryCount(), entries + 1);
}

// The Gray8 layer is accepted by the start and fails at the first step. The failure arrives as one
// error and a false result, not as an exception, and acts like a cancel: the stroke stays open
// until the next call closes it.
TEST_F(PaintCoreStrokeTest, AFailedStepCancelsAndTheNextCallEndsTheStroke) {
  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::Gray8);
  const int32_t entries = Doc->History().EntryCount();
  int32_t stopped = 0;
  Engine->OnPaintingStopped = [&](TPaintCore&) { ++stopped; };
  ASSERT_TRUE(Engine->StartPainting(Brush(), At(5, 5)));
  EXPECT_FALSE(Engine->PaintTo(At(20, 5)));
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported MergeBlendEx: 1")});
  EXPECT_TRUE(Engine->IsPainting());
  EXPECT_EQ(stopped, 0);
  EXPECT_TRUE(Engine->StopPainting(At(20, 5)));
  EXPECT_FALSE(Engine->IsPainting());
  EXPECT_EQ(stopped, 1);
  // The history entry is written at the stop even though a step failed before it.
  EXPECT_EQ(Doc->History().EntryCount(), entries + 1);
  EXPECT_FALSE(Engine->StopPainting(At(20, 5)));
}

// Unlike the silent refusals for a missing document or an unknown id, these starts fail on the
// brush settings and report exactly one error. In both situations the engine must be left idle.
TEST_F(PaintCoreStrokeTest, AFailedStartReportsAndFreesTheEngine) {
  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  const int32_t entries = Doc->History().EntryCount();
  int32_t started = 0, stopped = 0;
  Engine->OnPaintingStarted = [&](TPaintCore&) { ++started; };
  Engine->OnPaintingStopped = [&](TPaintCore&) { ++stopped; };
  // Change spoils one setting of an otherwise valid brush, so the expected message can only come
  // from that setting.
  struct TCase {
    const char* Name;
    std::function<void(TPaintCoreBrushSettings&)> Change;
    QString Error;
  };
  const TCase cases[] = {
      {"captured without a shape", [](TPaintCoreBrushSettings& b) { b.General_BrushType = 2; },
       QStringLiteral("Empty captured shape")},
      {"an unknown size source",
       [](TPaintCoreBrushSettings& b) { b.Size_Controller = static_cast<TPaintCoreInputController>(8); },
       QStringLiteral("Expression controller 8 not supported")},
      {"an unknown opacity source",
       [](TPaintCoreBrushSettings& b) { b.Opacity_Controller = static_cast<TPaintCoreInputController>(200); },
       QStringLiteral("Expression controller 200 not supported")},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Errors.clear();
    TPaintCorePaintSettings settings = Brush();
    c.Change(settings.BrushSettings);
    // An unexpected success is closed at once, so that the next case does not inherit an open
    // stroke and fail for the wrong reason.
    if (Engine->StartPainting(settings, At(5, 5))) {
      ADD_FAILURE() << "started";
      Engine->StopPainting(At(5, 5));
    }
    EXPECT_EQ(Errors, QStringList{c.Error});
    EXPECT_FALSE(Engine->IsPainting());
    EXPECT_FALSE(Engine->PaintTo(At(6, 6)));
    // The session must not keep the brush type chosen by a start that failed.
    EXPECT_EQ(Engine->PaintSession().BrushType, nullptr);
  }
  EXPECT_EQ(started, 0);
  EXPECT_EQ(stopped, 0);
  EXPECT_EQ(Doc->History().EntryCount(), entries);
  ExpectAnotherThreadPaints();
}

TEST_F(PaintCoreStrokeTest, TheGuardEndsAStrokeItsClientLeftOpen) {
  NewDocument(64, 64);
  TPixelLayer* layer = AddLayer(64, 64, TZTKColorFormat::RGBA8);
  const auto before = ReadAll(layer->Pixel());
  const int32_t entries = Doc->History().EntryCount();
  try {
    // Declared inside the try block, so unwinding destroys the guard, and with it ends the stroke,
    // before the handler is entered. The checks after the block therefore see a finished stroke.
    TPaintCoreStrokeGuard stroke(*Engine);
    ASSERT_TRUE(stroke.Start(Brush(), At(5, 5)));
    // A refused second start must not make the guard forget the stroke it already holds: the next
    // step still works, and the destructor still has to end it.
    EXPECT_FALSE(stroke.Start(Brush(), At(5, 5)));
    ASSERT_TRUE(stroke.PaintTo(At(40, 5)));
    throw std::runtime_error("the client failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_FALSE(Engine->IsPainting());
  EXPECT_EQ(Doc->History().EntryCount(), entries + 1);
  EXPECT_NE(ReadAll(layer->Pixel()), before);
  {
    // A stroke stopped through the guard is not stopped again; one that never started is
    // never stopped.
    TPaintCoreStrokeGuard stroke(*Engine);
    ASSERT_TRUE(stroke.Start(Brush(), At(5, 5)));
    EXPECT_TRUE(stroke.PaintTo(At(5, 5), At(5, 40)));
    EXPECT_TRUE(stroke.Stop(At(5, 40)));
    EXPECT_FALSE(stroke.Stop(At(5, 40)));
    EXPECT_FALSE(stroke.PaintTo(At(5, 5)));
    TPaintCoreStrokeGuard refused(*Engine);
    EXPECT_FALSE(refused.Start(Brush(9), At(5, 5)));
  }
  // Two entries for two strokes: the one ended by unwinding and the one stopped explicitly. The
  // refused start adds none.
  EXPECT_EQ(Doc->History().EntryCount(), entries + 2);
  ExpectAnotherThreadPaints();
}

// The engine keeps a single paint data object for all strokes, so anything not reset would leak
// into the next one. The two strokes differ in size, opacity and size controller to make such a
// leak visible.
TEST_F(PaintCoreStrokeTest, StrokesShareThePaintDataAndKeepNothingOfEachOther) {
  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  TPaintCorePaintData* data = &Engine->PaintData();
  TPaintCorePaintSettings first = Brush(0, 0, 30);
  first.BrushSettings.Opacity_Opacity = 40;
  first.BrushSettings.Size_Controller = TPaintCoreInputController::Grow;
  ASSERT_TRUE(Engine->StartPainting(first, At(5, 5)));
  ASSERT_TRUE(Engine->PaintTo(At(50, 5)));
  EXPECT_EQ(data->Opacity(), PercentTo16(40));
  ASSERT_TRUE(Engine->StopPainting(At(50, 5)));
  // Cleared between strokes.
  EXPECT_EQ(data->Layer(), nullptr);
  EXPECT_EQ(data->BrushData(), nullptr);
  EXPECT_EQ(data->Opacity(), 0);
  EXPECT_EQ(data->Document(), nullptr);

  TPaintCorePaintSettings second = Brush(0, 0, 12);
  second.BrushSettings.Size_Controller = TPaintCoreInputController::None;
  ASSERT_TRUE(Engine->StartPainting(second, At(5, 20)));
  EXPECT_EQ(&Engine->PaintData(), data);
  // The whole record is compared, so a Grow controller, a size of 30 or an opacity of 40 surviving
  // from the first stroke would fail here or in the checks below.
  EXPECT_EQ(data->OriginalBrushSettings(), second.BrushSettings);
  ASSERT_TRUE(Engine->PaintTo(At(50, 20)));
  EXPECT_EQ(data->Opacity(), 32768);
  EXPECT_EQ(data->BrushSettings().Size_Size, 12);
  EXPECT_TRUE(Engine->StopPainting(At(50, 20)));
}

// The cover method counting what the engine asks of it, beside a type without the Method feature.
class TCountingMethod : public TPaintCoreBrushMethodCover {
public:
  TCountingMethod(TPaintCoreRegistry& registry, int32_t& calls) : TPaintCoreBrushMethodCover(registry), FCalls(calls) {}
  // Each override counts first and then forwards to the cover method, so counting does not change
  // how the method paints.
  void PaintStart(TPaintCorePaintData& paintData) override {
    ++FCalls;
    TPaintCoreBrushMethodCover::PaintStart(paintData);
  }
  void PaintReady() override {
    ++FCalls;
    TPaintCoreBrushMethodCover::PaintReady();
  }
  void PaintTo(const TPaintCorePaintInput& point) override {
    ++FCalls;
    TPaintCoreBrushMethodCover::PaintTo(point);
  }
  void PaintStop() override {
    ++FCalls;
    TPaintCoreBrushMethodCover::PaintStop();
  }

private:
  // A reference, because the engine owns the method object while the test reads the total. The
  // counter must outlive the engine, which is why the test declares it first.
  int32_t& FCalls;
};

TEST_F(PaintCoreStrokeTest, ATypeWithoutTheMethodFeatureNeverCallsItsMethod) {
  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  int32_t calls = 0;
  TPaintCore engine(3);
  const std::vector<TPaintCoreBrushMethodClass> methods{
      [&calls](TPaintCoreRegistry& registry) { return std::make_unique<TCountingMethod>(registry, calls); }};
  // The counting method is the only one registered, so any method call this engine makes ends up
  // in the counter. A separate engine is needed because the method list is given through
  // Initialize, which runs only once per engine.
  engine.Initialize(GetBrushTypeClasses(), methods);
  TPaintCorePaintSettings pixel = Brush();
  pixel.BrushSettings.General_BrushType = 5;  // Pixel, which has no Method feature
  ASSERT_TRUE(engine.StartPainting(pixel, At(5, 5)));
  EXPECT_TRUE(engine.PaintTo(At(20, 5)));
  EXPECT_TRUE(engine.PaintTo(At(20, 5), At(20, 20)));
  EXPECT_TRUE(engine.StopPainting(At(20, 20)));
  // Zero means something only because the start, both forms of step and the stop all succeeded
  // above; a refused stroke would give zero as well.
  EXPECT_EQ(calls, 0);
}

TEST_F(PaintCoreStrokeTest, RecordsAtTheirExtremesPaintOrRefuseCleanly) {
  NewDocument(48, 48);
  TPixelLayer* layer = AddLayer(48, 48, TZTKColorFormat::RGBA8);
  // Every byte of the settings record gets the same value. Read as a signed number, 0xFF fields
  // are -1 and 0x7F fields are large positives. With 3 types and 5 methods this makes 60 strokes.
  for (uint8_t fill : {uint8_t(0), uint8_t(1), uint8_t(0x7F), uint8_t(0xFF)})
    for (TPaintCoreType type : {0, 1, 2})
      for (TPaintCoreMethod method : {0, 1, 2, 3, 4}) {
        SCOPED_TRACE(testing::Message() << int(fill) << " " << type << " " << method);
        TPaintCoreBrushSettings::TBytes bytes;
        bytes.fill(fill);
        TPaintCorePaintSettings settings = Brush();
        settings.BrushSettings = TPaintCoreBrushSettings::FromBytes(bytes);
        // Type and method are set after FromBytes, which would otherwise replace them with the
        // fill value.
        settings.BrushSettings.General_BrushType = type;
        settings.BrushSettings.General_BrushMethod = method;
        Errors.clear();
        if (Engine->StartPainting(settings, At(10, 10, 0.5))) {
          // The results are ignored on purpose, since a step may fail with such settings. What
          // counts is that the stroke is closed after the stop. The last segment ends at (-5, 60),
          // outside the 48 by 48 layer.
          Engine->PaintTo(At(30, 25, 1));
          Engine->PaintTo(At(10, 10), At(-5, 60));
          Engine->StopPainting(At(-5, 60));
        } else {
          // Unknown input sources (any byte past 7) and missing preset data are refused.
          EXPECT_EQ(Errors.size(), 1);
        }
        EXPECT_FALSE(Engine->IsPainting());
      }
  EXPECT_EQ(layer->Pixel().Width(), 48);
}

TEST(PaintCoreInit, InitializesTheEngineThenReportsItsFailures) {
  // Records at the moment of Enable whether the engine was already initialised, which makes the
  // order of the two steps inside PaintCoreInit testable.
  struct THandler : IUnhandledExceptionHandler {
    TExceptionSources Enabled;
    bool EngineReady = false;
    TPaintCore* Engine = nullptr;
    bool Enable(TExceptionSources sources) override {
      EngineReady = Engine->BrushOperators().Initialized();
      Enabled = sources;
      return true;
    }
    bool Disable(TExceptionSources) override { return false; }
  } handler;
  TPaintCore engine;
  // Must be set before PaintCoreInit, because Enable reads the engine through this pointer.
  handler.Engine = &engine;
  PaintCoreInit(engine, handler);
  EXPECT_TRUE(handler.EngineReady);
  EXPECT_EQ(handler.Enabled, TExceptionSources{TExceptionSource::PaintCore});
  EXPECT_EQ(engine.BrushOperators().TypeCount(), 8);
  EXPECT_EQ(engine.BrushOperators().MethodCount(), 9);
  EXPECT_EQ(engine.Expression().ControllersCount(), 15);
  // Cleared so that a second Enable would be noticed. Engine initialisation comes first and
  // throws, so the handler must not be reached.
  handler.Enabled = {};
  EXPECT_THROW(PaintCoreInit(engine, handler), EInvalidOperation);
  EXPECT_EQ(handler.Enabled, TExceptionSources{});
}

// Threads painting into one document: whole strokes run one after the other, each one undo
// entry; a thread without a stroke of its own paints nothing into theirs.
class PaintCoreStress : public TPaintCoreStrokeTest {};

TEST_F(PaintCoreStress, StrokesOfSeveralThreadsRunOneAfterTheOther) {
  NewDocument(96, 96);
  TPixelLayer* layer = AddLayer(96, 96, TZTKColorFormat::RGBA8);
  const int32_t entries = Doc->History().EntryCount();
  // The events run on whichever thread is painting, hence the atomics. The open count goes up at
  // each start and down at each stop; any value other than 1 right after a start means that two
  // strokes overlapped.
  std::atomic<int32_t> open{0}, overlaps{0};
  Engine->OnPaintingStarted = [&](TPaintCore&) {
    if (++open != 1) ++overlaps;
  };
  Engine->OnPaintingStopped = [&](TPaintCore&) { --open; };
  constexpr int32_t Strokes = 4;
  const auto paint = [&](int32_t row) {
    for (int32_t i = 0; i < Strokes; ++i) {
      // A failed ASSERT returns from this lambda only. The guard then ends the open stroke on the
      // way out, so the other thread is not left waiting for the lock.
      TPaintCoreStrokeGuard stroke(*Engine);
      // The rows are 5, 15, 25 and 35 for one thread and 50, 60, 70 and 80 for the other, so no
      // two strokes share a line.
      ASSERT_TRUE(stroke.Start(Brush(0, 0, 6), At(4, row + i * 10)));
      ASSERT_TRUE(stroke.PaintTo(At(90, row + i * 10)));
      ASSERT_TRUE(stroke.Stop(At(90, row + i * 10)));
    }
  };
  std::atomic<bool> done{false};
  std::atomic<int32_t> strayPaints{0};
  // Keeps asking for a step without ever starting a stroke. Each answer must be false, even while
  // another thread has a stroke open.
  std::thread bystander([&] {
    while (!done.load()) {
      if (Engine->PaintTo(At(48, 30))) ++strayPaints;
    }
  });
  std::thread first(paint, 5), second(paint, 50);
  first.join();
  second.join();
  // Set only after both painters have finished, so the bystander competes with them to the end.
  done = true;
  bystander.join();
  EXPECT_EQ(overlaps.load(), 0);
  EXPECT_EQ(strayPaints.load(), 0);
  EXPECT_EQ(Doc->History().EntryCount(), entries + 2 * Strokes);
  // Row 5 is the first stroke of one thread and row 80 the last of the other, 50 + 3 * 10.
  EXPECT_EQ(Pixel(layer, 50, 5), (std::vector<uint8_t>{0, 0, 0, 255}));
  EXPECT_EQ(Pixel(layer, 50, 80), (std::vector<uint8_t>{0, 0, 0, 255}));
  EXPECT_TRUE(Errors.isEmpty());
}

}  // namespace
