/*
 * Checks the build-up brush at two levels: dabs painted onto a filled layer and read back from the
 * dab's centre, and the colour calculation called directly with 16-bit values, where 32768 stands
 * for one.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.BuildUp.h"

#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <gtest/gtest.h>

namespace {

class PaintCoreBuildUpTest : public TPaintCoreStrokeTest {
protected:
  // Pass succeeds as false when the dab is expected to be refused; the pixel is still read and
  // returned.
  std::vector<uint8_t> BuildUp(TColorRGB8 paint, TZTKColorFormat format, const std::vector<uint8_t>& pixel,
                               bool succeeds = true) {
    TPixelLayer* layer = FilledLayer(format, pixel);
    TPaintCorePaintSettings settings = FlatBrush(2, 0);
    settings.ForegroundColor = paint;
    settings.Document = Doc.get();
    EXPECT_EQ(Dabs(settings, {{16, 16}}), succeeds);
    return Pixel(layer, 16, 16);
  }
};

TEST_F(PaintCoreBuildUpTest, MultipliesThePaintWithThePixel) {
  EXPECT_EQ(BuildUp({255, 255, 255}, TZTKColorFormat::RGBA8, {100, 150, 200, 255}),
            (std::vector<uint8_t>{100, 150, 200, 255}));
  EXPECT_EQ(BuildUp({255, 255, 255}, TZTKColorFormat::RGB8, {100, 150, 200}), (std::vector<uint8_t>{100, 150, 200}));
  EXPECT_EQ(BuildUp({0, 0, 0}, TZTKColorFormat::RGBA8, {100, 150, 200, 255}), (std::vector<uint8_t>{0, 0, 0, 255}));
  // A fully transparent pixel has no colour to multiply with, so the paint arrives unchanged and
  // opaque.
  EXPECT_EQ(BuildUp({10, 20, 30}, TZTKColorFormat::RGBA8, {0, 0, 0, 0}), (std::vector<uint8_t>{10, 20, 30, 255}));
  const std::vector<uint8_t> half = BuildUp({128, 128, 128}, TZTKColorFormat::RGB8, {200, 200, 200});
  // 200 * 128 / 255 is about 100.4; the tolerance of 1 absorbs rounding.
  EXPECT_NEAR(half[0], 100, 1);
  EXPECT_TRUE(Errors.isEmpty());
  // Runs last because it leaves an error behind, and the list must be empty up to here.
  BuildUp({0, 0, 0}, TZTKColorFormat::Gray8, {7}, false);
  EXPECT_EQ(Errors, QStringList{QStringLiteral("Unsupported BuildUpBlend: 1")});
}

TEST(PaintCoreBuildUpColor, BlendsByThePixelsAlpha) {
  const TColorRGB16 paint{32768, 16384, 0};
  EXPECT_EQ(TPaintCoreBrushMethodBuildUp::MultipliedColor(paint, TColorRGBA16{16384, 16384, 16384, 0}), paint);
  EXPECT_EQ(TPaintCoreBrushMethodBuildUp::MultipliedColor(paint, TColorRGBA16{16384, 16384, 16384, 32768}),
            (TColorRGB16{16384, 8192, 0}));
  // Half alpha lands midway between paint and product: 32768 and 16384 give 24576, 16384 and 8192
  // give 12288.
  EXPECT_EQ(TPaintCoreBrushMethodBuildUp::MultipliedColor(paint, TColorRGBA16{16384, 16384, 16384, 16384}),
            (TColorRGB16{24576, 12288, 0}));
}

}  // namespace
