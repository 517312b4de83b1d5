/*
 * Checks the turning of a whole document by any number of degrees: the size of the new canvas,
 * where layers end up, and what fills the uncovered corners. Positive angles turn clockwise. Most
 * expected values come from plain trigonometry, while the bilinear results are pinned by hashes of
 * the pixels.
 */
#include "document/Core.DocumentData.FreeRotator.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "tests/document/Core.DocumentData.OperationTest.h"

#include <cmath>
#include <numbers>

namespace {

class FreeRotatorTest : public TDocumentOperationTest {
protected:
  static std::vector<uint8_t> PixelOf(TZTKBitmap& bitmap, int32_t x, int32_t y) {
    // Bpp counts bytes here, so an RGBA8 pixel comes back as four entries.
    std::vector<uint8_t> pixel(size_t(bitmap.Bpp()));
    TZTKBitmapHelper(bitmap).GetPixel(x, y, pixel.data());
    return pixel;
  }
};

TEST_F(FreeRotatorTest, ZeroKeepsTheCanvasSize) {
  Build(300, 200);
  // An angle of 0 still reports success, although the canvas and the layer positions stay the
  // same.
  ASSERT_TRUE(TDocumentDataFreeRotator(*Doc).FreeRotate(0, TBitmapTransformQuality::Nearest, {}));
  EXPECT_EQ(Doc->Width(), 300);
  EXPECT_EQ(Doc->Height(), 200);
  EXPECT_EQ(Layers().GetLayer(1)->Location(), (TFloatRect{10, 20, 60, 50}));
}

TEST_F(FreeRotatorTest, FortyFiveDegreesGrowTheCanvasAndFillTheNewCorners) {
  NewDocument(100, 100);
  Layers().NewBackground(QStringLiteral("Background"), {200, 200, 200}, {});
  TPixelLayer* cover = AddPixel(100, 100);
  TZTKBitmapHelper(cover->Pixel()).Clear(TColorRGBA8{9, 9, 9, 255});
  const TDocumentState after = ExpectUndoRedo(TurnKinds, [&] {
    return TDocumentDataFreeRotator(*Doc).FreeRotate(45, TBitmapTransformQuality::Linear, TColorRGB8{1, 2, 3});
  });
  // The turned square needs 100 * (cos 45 + sin 45) = 141.4 pixels, which becomes 141.
  EXPECT_EQ(after.Width, 141);
  EXPECT_EQ(after.Height, 141);
  TPixelLayer* background = Layers().GetLayer(0);
  EXPECT_EQ(background->Location(), (TFloatRect{0, 0, 141, 141}));
  // The corners lie outside the turned square and take the given colour, while the middle keeps
  // the old one.
  EXPECT_EQ(PixelOf(background->Pixel(), 0, 0), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(PixelOf(background->Pixel(), 140, 140), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(PixelOf(background->Pixel(), 70, 70), (std::vector<uint8_t>{200, 200, 200}));
  // The layer that covered the canvas comes out covering the new one, its corners clear.
  EXPECT_EQ(cover->Location(), (TFloatRect{0, 0, 141, 141}));
  // A layer with alpha is cleared to full transparency; the colour 1, 2, 3 is for the background
  // only.
  EXPECT_EQ(PixelOf(cover->Pixel(), 0, 0), (std::vector<uint8_t>{0, 0, 0, 0}));
  EXPECT_EQ(PixelOf(cover->Pixel(), 70, 70), (std::vector<uint8_t>{9, 9, 9, 255}));
}

TEST_F(FreeRotatorTest, SmallLayerFollowsTheTurnOfTheCanvas) {
  // The angles have both signs and go past 90 and 180 degrees. Each needs a fresh document,
  // because a turn changes the canvas.
  for (int16_t angle : {int16_t(30), int16_t(-75), int16_t(100), int16_t(-200)}) {
    SCOPED_TRACE(angle);
    NewDocument(400, 300);
    Layers().NewBackground(QStringLiteral("Background"), {255, 255, 255}, {});
    TPixelLayer* layer = AddPixel(40, 20);
    layer->SetLocation({300, 50, 340, 70});
    ASSERT_TRUE(TDocumentDataFreeRotator(*Doc).FreeRotate(angle, TBitmapTransformQuality::Nearest, {}));
    // The old centre (320, 60) turned clockwise by angle about (200, 150), on the new canvas.
    const double a = angle * std::numbers::pi / 180, dx = 120, dy = -90;
    // The canvas grows equally on both sides, hence half the growth is added. At 30 degrees the
    // centre moves to about (348.9, 132.1) before that shift.
    const double x = 200 + dx * std::cos(a) - dy * std::sin(a) + (Doc->Width() - 400) / 2.0;
    const double y = 150 + dx * std::sin(a) + dy * std::cos(a) + (Doc->Height() - 300) / 2.0;
    const TFloatRect& at = layer->Location();
    EXPECT_NEAR((at.Left + at.Right) / 2, x, 1.0);
    EXPECT_NEAR((at.Top + at.Bottom) / 2, y, 1.0);
  }
}

TEST_F(FreeRotatorTest, ClearColoursFollowTheFormat) {
  using F = TZTKColorFormat;
  struct TCase {
    F format;
    std::vector<uint8_t> bytes;
  };
  // Only the RGB formats use the given colour. In 16 bits, 255 corresponds to 32768, so 10 becomes
  // 1285, which is 0x0505 and reads the same in either byte order. Likewise the 0x80 of Impasto8
  // becomes 0x4040 in Impasto16.
  const TCase cases[] = {
      {F::Gray8, {0}},
      {F::Gray16, {0, 0}},
      {F::RGB8, {10, 20, 30}},
      {F::RGB16, {0x05, 0x05, 0x0A, 0x0A, 0x0F, 0x0F}},
      {F::RGBA8, {0, 0, 0, 0}},
      {F::RGBA16, {0, 0, 0, 0, 0, 0, 0, 0}},
      {F::Impasto8, {0x80, 0x80, 0x00}},
      {F::Impasto16, {0x40, 0x40, 0x40, 0x40, 0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.format));
    const TBitmapTransformColor color = TDocumentDataFreeRotator::ClearColor(c.format, TColorRGB8{10, 20, 30});
    EXPECT_EQ(std::vector<uint8_t>(color.Value(), color.Value() + color.Bpp()), c.bytes);
  }
  // Caught by hand because the message is checked as well as the type. FAIL ends the test if
  // nothing is thrown.
  try {
    TDocumentDataFreeRotator::ClearColor(F::None, {});
    FAIL() << "no error";
  } catch (const EBitmapNotSupported& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Unsupported clear format None"));
  }
}

// The exact pixels of bilinear turns of RGB8 and RGB16 backgrounds and RGBA8 and RGBA16
// layers, whose odd sides end inside edge tiles.
TEST_F(FreeRotatorTest, BilinearTurnsKeepTheirExactPixels) {
  struct TCase {
    TZTKColorMode mode;
    int16_t angle;
    uint64_t background, layer;
  };
  // Any change to the interpolation or its rounding alters these hashes. They show that pixels
  // differ, not which ones, so new values belong here only after an intended change of the result.
  const TCase cases[] = {
      {TZTKColorMode::RGB8, 30, 2056461385844824055ull, 1774888174568299369ull},
      {TZTKColorMode::RGB8, 7, 14242708998951294343ull, 15564081847686330458ull},
      {TZTKColorMode::RGB16, 30, 8450608494069686705ull, 5920197379425806906ull},
      {TZTKColorMode::RGB16, 7, 1520402242143354554ull, 6436777926673445138ull},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.mode) << " angle " << c.angle);
    BuildPatterned(c.mode);
    ASSERT_TRUE(TDocumentDataFreeRotator(*Doc).FreeRotate(c.angle, TBitmapTransformQuality::Linear, {40, 50, 60}));
    EXPECT_EQ(PixelHash(Layers().GetLayer(0)->Pixel()), c.background);
    EXPECT_EQ(PixelHash(Layers().GetLayer(1)->Pixel()), c.layer);
    // Lets go of the document before the next case builds its own.
    Doc.reset();
  }
}

}  // namespace
