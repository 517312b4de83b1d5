// Strokes of the spraying, pixel, bristle and watercolour brush types through the engine:
// what they change stays inside the rectangles they report and inside the selection, and
// one undo restores the layer exactly.
#include "document/Core.DocumentData.SelectionAccess.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Repainted ties the helpers together: the callback set in Natural appends to it during a stroke,
// and Reported searches it afterwards.
class PaintCoreNaturalMediaStressTest : public TPaintCoreStrokeTest {
protected:
  struct TFormat {
    TZTKColorFormat Format;
    std::vector<uint8_t> Pixel;
  };

  TPaintCorePaintSettings Natural(TPaintCoreType type) {
    TPaintCorePaintSettings settings = Brush(0, 0, 15);
    settings.BrushSettings.General_BrushType = type;
    settings.BrushSettings.Opacity_Opacity = 80;
    settings.BrushSettings.Airbrush_Flow = 60;
    settings.BrushSettings.Water_Rate = 10;
    settings.ForegroundColor = {40, 90, 200};
    // The callback captures this, so the settings must not be used after the fixture is gone.
    settings.RepaintDocument = [this](TPaintCorePaintSettingsRepaintAxis, TRect& area) { Repainted.push_back(area); };
    return settings;
  }
  // Right and Bottom are exclusive: a rectangle from 0 to 15 covers pixels 0 to 14.
  bool Reported(int32_t x, int32_t y) const {
    for (const TRect& r : Repainted)
      if (x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom) return true;
    return false;
  }
  // Every pixel that changed lies in a reported rectangle and passes inside.
  void ExpectChangesWithin(TPixelLayer* layer, const std::vector<uint8_t>& before, const auto& inside) {
    const std::vector<uint8_t> after = ReadAll(layer->Pixel());
    const int32_t bpp = layer->Pixel().Bpp(), width = layer->Pixel().Width();
    int32_t changed = 0;
    // Steps one pixel at a time and turns the byte offset into a position. With RGB8 and width 64,
    // offset 195 is pixel 65, so x is 1 and y is 1.
    for (std::size_t i = 0; i < after.size(); i += std::size_t(bpp)) {
      if (std::equal(after.begin() + i, after.begin() + i + bpp, before.begin() + i)) continue;
      const auto x = int32_t(i / bpp) % width, y = int32_t(i / bpp) / width;
      EXPECT_TRUE(Reported(x, y)) << x << "," << y;
      EXPECT_TRUE(inside(x, y)) << x << "," << y;
      ++changed;
    }
    // Without this, a stroke that painted nothing would pass.
    EXPECT_GT(changed, 0);
  }

  std::vector<TRect> Repainted;
};

TEST_F(PaintCoreNaturalMediaStressTest, StrokesStayInsideTheirDabsAndUndoExactly) {
  // Each fill value must have as many bytes as its format has per pixel: 4, 8 and 3.
  const TFormat formats[] = {{TZTKColorFormat::RGBA8, {0, 0, 0, 0}},
                             {TZTKColorFormat::RGBA16, {0, 0, 0, 0, 0, 0, 0, 0}},
                             {TZTKColorFormat::RGB8, {255, 255, 255}}};
  for (TPaintCoreType type = 3; type <= 7; ++type) {
    for (const TFormat& f : formats) {
      SCOPED_TRACE(testing::Message() << "type " << int(type) << " format " << int(f.Format));
      // Rectangles left from the previous combination could otherwise cover for one that this
      // stroke failed to report.
      Repainted.clear();
      TPixelLayer* layer = FilledLayer(f.Format, f.Pixel, 64);
      const std::vector<uint8_t> before = ReadAll(layer->Pixel());
      ASSERT_TRUE(Stroke(Natural(type), {At(12, 12), At(20, 16), At(30, 24), At(44, 30)}));
      EXPECT_TRUE(Errors.isEmpty()) << Errors.join(QStringLiteral("; ")).toStdString();
      // Everything passes inside here, so only the reported rectangles limit the changes.
      ExpectChangesWithin(layer, before, [](int32_t, int32_t) { return true; });
      // The painted state has to be read before the undo, as ExpectUndoRedo compares against both
      // states.
      const std::vector<uint8_t> after = ReadAll(layer->Pixel());
      ExpectUndoRedo(layer, before, after);
    }
  }
}

TEST_F(PaintCoreNaturalMediaStressTest, StrokesPaintOnlyInsideTheSelection) {
  for (TPaintCoreType type = 3; type <= 7; ++type) {
    SCOPED_TRACE(testing::Message() << "type " << int(type));
    Repainted.clear();
    TPixelLayer* layer = FilledLayer(TZTKColorFormat::RGB8, {255, 255, 255}, 64);
    Doc->Selection().CreateMask({20, 0, 64, 64}, 32768);
    const std::vector<uint8_t> before = ReadAll(layer->Pixel());
    // The stroke starts at x 12, left of the selection, and ends at 42, so its dabs meet the edge
    // at x 20 as well as lying on both sides of it.
    ASSERT_TRUE(Stroke(Natural(type), {At(12, 20), At(22, 20), At(32, 20), At(42, 20)}));
    EXPECT_TRUE(Errors.isEmpty());
    ExpectChangesWithin(layer, before, [](int32_t x, int32_t) { return x >= 20; });
  }
}

}  // namespace
