/*
 * Tests the assembled engine from two sides. The first test checks that the modules found by type
 * are the ones the accessors return, and that they work only after the single allowed Initialize.
 * The stroke test then paints a whole line on layers of different formats, compares the pixels on
 * and off the line, and follows the result into the history, where one entry must hold the touched
 * tiles and take the layer back and forward again.
 */
#include "paintcore/Core.PaintCore.h"

#include "core/Core.InvalidOperation.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"
#include "tests/support/Core.PaintCore.StandIn.BrushOperators.h"

#include <algorithm>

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
  // The modules exist from construction on, but Jitter's Setup throws until Initialize has run;
  // the same call succeeds further down.
  EXPECT_THROW(engine.Jitter().Setup({}), EInvalidOperation);

  engine.Initialize(StandInBrushTypes(), StandInBrushMethods());
  EXPECT_NE(engine.Renderer().Context(), nullptr);
  EXPECT_EQ(engine.BrushOperators().TypeCount(), 8);
  EXPECT_EQ(engine.Expression().ControllersCount(), 15);
  engine.Jitter().Setup({});
  // Even empty lists are refused the second time.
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
    // The bytes of one pixel on the line. For RGBA16 the last two, 0 and 0x80, form the
    // little-endian alpha 32768.
    std::vector<uint8_t> Line;
  };

  TPixelLayer* MakeLayer(const TLayerCase& c) {
    NewDocument(256, 256, c.Mode);
    if (c.Format == TZTKColorFormat::None) {
      Layers().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
      // The background is fetched as the active layer, so nothing may change the selection in
      // between.
      return Layers().Active();
    }
    return AddLayer(256, 256, c.Format);
  }
  std::vector<uint8_t> Pixel(TPixelLayer* layer, int32_t x, int32_t y) {
    return Read(layer->Pixel(), {x, y, x + 1, y + 1});
  }
  // Gives null for a missing entry or item, so that the caller's ASSERT_NE reports it instead of
  // the test crashing.
  const TPixelDataItem* Pushed(int32_t entry, TPixelLayer* layer) {
    THistoryEntry* e = Doc->History().Entries(entry);
    if (e == nullptr || e->HistoryItem() == nullptr) return nullptr;
    return e->HistoryItem()->PixelLayerData().Item(layer->ID(), TPixelDataItemContent::Pixel);
  }
  // Leaves the layer in its painted state. A failed ASSERT here ends only this helper, not the
  // test that called it.
  void ExpectUndoRedo(TPixelLayer* layer, const std::vector<uint8_t>& before, const std::vector<uint8_t>& after) {
    THistoryItemRestoreOptions options;
    ASSERT_TRUE(Doc->History().StepBack(options));
    EXPECT_EQ(ReadAll(layer->Pixel()), before);
    ASSERT_TRUE(Doc->History().StepForward(options));
    EXPECT_EQ(ReadAll(layer->Pixel()), after);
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
    // Also the index of the entry the stroke will add, as entries count from 0.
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
        // Skips the box around the line: it ends at x 200 and runs at y 20, so 30 pixels further
        // are 230 and 50. To the left and above, the box reaches the layer's edge.
        if (y < 50 && x < 230) continue;
        const std::size_t at = (std::size_t(y) * 256 + x) * bpp;
        ASSERT_TRUE(std::equal(after.begin() + at, after.begin() + at + bpp, before.begin() + at)) << x << "," << y;
      }
    ASSERT_EQ(Doc->History().EntryCount(), entries + 1);
    EXPECT_EQ(Doc->History().Entries(entries)->Caption(), QStringLiteral("Brush"));
    EXPECT_EQ(Doc->History().Entries(entries)->Kind(), THistoryEntryKind::BrushTool);
    const TPixelDataItem* item = Pushed(entries, layer);
    ASSERT_NE(item, nullptr);
    // Tiles are 64 pixels wide, so x from 20 to 200 crosses columns 0 to 3, and the line stays
    // within the first row.
    EXPECT_EQ(ValidTiles(*item->Data), 4);
    ExpectUndoRedo(layer, before, after);
  }
}

}  // namespace
