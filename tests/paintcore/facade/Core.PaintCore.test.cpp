#include "paintcore/facade/Core.PaintCore.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.DocumentData.SelectionAccess.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "engine/base/ZTK.Rounding.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"
#include "tests/support/Core.PaintCore.StandIn.BrushOperators.h"

#include <algorithm>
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
  EXPECT_THROW(engine.Jitter().Setup({}), EInvalidOperation);

  engine.Initialize(StandInBrushTypes(), StandInBrushMethods());
  EXPECT_NE(engine.Renderer().Context(), nullptr);
  EXPECT_EQ(engine.BrushOperators().TypeCount(), 8);
  EXPECT_EQ(engine.Expression().ControllersCount(), 15);
  engine.Jitter().Setup({});
  EXPECT_THROW(engine.Initialize({}, {}), EInvalidOperation);
}

}  // namespace

namespace {

class PaintCoreStrokeTest : public TPaintCoreStrokeTest {
protected:
  struct TLayerCase {
    const char* Name;
    TZTKColorMode Mode;
    TZTKColorFormat Format;  // None: the document's background
    std::vector<uint8_t> Line;
  };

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
    const auto before = ReadAll(layer->Pixel());
    const int32_t entries = Doc->History().EntryCount();
    ASSERT_TRUE(Stroke(Brush(), {At(20, 20), At(200, 20)}));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
    for (int32_t x = 20; x <= 200; x += 5)
      for (int32_t y = 16; y <= 24; y += 2) ASSERT_EQ(Pixel(layer, x, y), c.Line) << x << "," << y;
    const auto after = ReadAll(layer->Pixel());
    // Everything 30 pixels or more off the line keeps its pixels.
    const int32_t bpp = layer->Pixel().Bpp();
    for (int32_t y = 0; y < 256; ++y)
      for (int32_t x = 0; x < 256; ++x) {
        if (y < 50 && x < 230) continue;
        const std::size_t at = (std::size_t(y) * 256 + x) * bpp;
        ASSERT_TRUE(std::equal(after.begin() + at, after.begin() + at + bpp, before.begin() + at)) << x << "," << y;
      }
    ASSERT_EQ(Doc->History().EntryCount(), entries + 1);
    EXPECT_EQ(Doc->History().Entries(entries)->Caption(), QStringLiteral("Brush"));
    EXPECT_EQ(Doc->History().Entries(entries)->Kind(), THistoryEntryKind::BrushTool);
    const TPixelDataItem* item = Pushed(entries, layer);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(ValidTiles(*item->Data), 4);
    ExpectUndoRedo(layer, before, after);
  }
}

}  // namespace

namespace {

TEST_F(PaintCoreStrokeTest, AnExpandedLayerGetsItsSizeAndPlaceBackOnUndo) {
  NewDocument(256, 256);
  TPixelLayer* layer = AddLayer(100, 80, TZTKColorFormat::RGBA8);
  const auto before = ReadAll(layer->Pixel());
  const int32_t entries = Doc->History().EntryCount();
  TPaintCorePaintSettings settings = Brush();
  settings.Options = {TPaintCorePaintSettingsOption::Undo, TPaintCorePaintSettingsOption::ExpandLayer};
  ASSERT_TRUE(Stroke(settings, {At(20, 20), At(200, 20)}));
  ASSERT_GE(layer->Pixel().Width(), 256);
  const TRect location = RoundRect(layer->Location());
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
  ASSERT_TRUE(Stroke(settings, {At(20, 60), At(120, 100), At(230, 60), At(120, 20)}));
  EXPECT_TRUE(Errors.isEmpty());
  const auto after = ReadAll(layer->Pixel());
  int32_t painted = 0;
  for (int32_t y = 0; y < 256; ++y)
    for (int32_t x = 0; x < 256; ++x) {
      const std::size_t at = (std::size_t(y) * 256 + x) * 4;
      const bool changed = !std::equal(after.begin() + at, after.begin() + at + 4, before.begin() + at);
      if (x < 60 || x >= 150) ASSERT_FALSE(changed) << x << "," << y;
      painted += changed ? 1 : 0;
    }
  EXPECT_GT(painted, 1000);
  ExpectUndoRedo(layer, before, after);
}

TEST_F(PaintCoreStrokeTest, DeclinesWhatItCannotPaint) {
  TPaintCorePaintSettings settings = Brush();
  EXPECT_FALSE(Engine->StartPainting(settings, At(1, 1)));
  EXPECT_FALSE(Engine->Painting());
  EXPECT_TRUE(Errors.isEmpty());

  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  struct TCase {
    TPaintCoreType Type;
    TPaintCoreMethod Method;
    QString Error;
  };
  const TCase cases[] = {
      {3, 0, QStringLiteral("Brush type 3 is not available")},  {7, 0, QStringLiteral("Brush type 7 is not available")},
      {-1, 0, QStringLiteral("Brush type -1 is not available")}, {0, 6, QStringLiteral("Brush method 6 is not available")},
      {0, 8, QStringLiteral("Brush method 8 is not available")},
  };
  for (const TCase& c : cases) {
    Errors.clear();
    settings = Brush(c.Method);
    settings.BrushSettings.General_BrushType = c.Type;
    EXPECT_FALSE(Engine->StartPainting(settings, At(1, 1)));
    EXPECT_EQ(Errors, QStringList{c.Error});
    EXPECT_FALSE(Engine->Painting());
  }
  // The clone method without a clone document cannot paint at all: declined without an error.
  Errors.clear();
  EXPECT_FALSE(Engine->StartPainting(Brush(5), At(1, 1)));
  EXPECT_TRUE(Errors.isEmpty());
  EXPECT_EQ(Engine->BrushOperators().TypeCount(), 3);
  EXPECT_EQ(Engine->BrushOperators().MethodCount(), 5);
  EXPECT_TRUE(Engine->StartPainting(Brush(), At(1, 1)));
  EXPECT_TRUE(Engine->StopPainting());
}

TEST_F(PaintCoreStrokeTest, OneStrokeAtATimeWithItsEvents) {
  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  int32_t started = 0, stopped = 0;
  Engine->OnPaintStart = [&] { ++started; };
  Engine->OnPaintStop = [&] { ++stopped; };
  EXPECT_FALSE(Engine->PaintTo(At(3, 3)));
  EXPECT_FALSE(Engine->StopPainting());
  EXPECT_FALSE(Engine->CancelPainting());
  ASSERT_TRUE(Engine->StartPainting(Brush(), At(5, 5)));
  EXPECT_FALSE(Engine->StartPainting(Brush(), At(5, 5)));
  EXPECT_TRUE(Engine->PaintTo(At(30, 5)));
  EXPECT_TRUE(Engine->StopPainting());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(stopped, 1);
  // The lock is not the thread's: another thread may run the next stroke.
  std::thread([&] {
    EXPECT_TRUE(Engine->StartPainting(Brush(), At(5, 5)));
    EXPECT_TRUE(Engine->PaintTo(At(5, 30)));
  }).join();
  EXPECT_TRUE(Engine->StopPainting());
  EXPECT_EQ(stopped, 2);
}

TEST_F(PaintCoreStrokeTest, ACancelledStrokeStopsAtTheNextStep) {
  NewDocument(64, 64);
  TPixelLayer* layer = AddLayer(64, 64, TZTKColorFormat::RGBA8);
  const int32_t entries = Doc->History().EntryCount();
  ASSERT_TRUE(Engine->StartPainting(Brush(), At(5, 5)));
  EXPECT_TRUE(Engine->PaintTo(At(20, 5)));
  const auto painted = ReadAll(layer->Pixel());
  EXPECT_TRUE(Engine->CancelPainting());
  EXPECT_FALSE(Engine->CancelPainting());
  EXPECT_TRUE(Engine->PaintTo(At(60, 60)));
  EXPECT_FALSE(Engine->Painting());
  EXPECT_FALSE(Engine->PaintTo(At(60, 60)));
  EXPECT_EQ(ReadAll(layer->Pixel()), painted);
  EXPECT_EQ(Doc->History().EntryCount(), entries + 1);
}

TEST_F(PaintCoreStrokeTest, AFailureEndsTheStrokeAndFreesTheEngine) {
  NewDocument(64, 64);
  AddLayer(64, 64, TZTKColorFormat::Gray8);
  int32_t stopped = 0;
  Engine->OnPaintStop = [&] { ++stopped; };
  ASSERT_TRUE(Engine->StartPainting(Brush(), At(5, 5)));
  EXPECT_FALSE(Engine->PaintTo(At(20, 5)));
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported MergeBlendEx: 1")});
  EXPECT_FALSE(Engine->Painting());
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(Engine->StopPainting());

  // A failure while the stroke starts declines it.
  Errors.clear();
  AddLayer(64, 64, TZTKColorFormat::RGBA8);
  TPaintCorePaintSettings captured = Brush();
  captured.BrushSettings.General_BrushType = 2;
  EXPECT_FALSE(Engine->StartPainting(captured, At(5, 5)));
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Empty captured shape")});
  EXPECT_FALSE(Engine->Painting());
  EXPECT_TRUE(Engine->StartPainting(Brush(), At(5, 5)));
  EXPECT_TRUE(Engine->StopPainting());
}

}  // namespace
