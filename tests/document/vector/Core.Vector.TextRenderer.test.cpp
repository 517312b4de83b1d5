/*
 * Checks text drawn through glyph outlines: first the measured widths and heights, then where the
 * ink falls, and last the coverage itself against another rasteriser. Small test fonts with round
 * metrics make the expected numbers easy to work out: at size 100 one font unit is a tenth of a
 * pixel. The kerning and coverage comparisons use DejaVu Sans, which has to be installed where the
 * font helper looks for it. Text is drawn in white on Gray8 buffers, so each pixel value is the
 * coverage.
 */
#include "document/vector/Core.Vector.TextRenderer.h"

#include "tests/document/vector/Core.Vector.TestFonts.h"
#include "tests/document/vector/Core.Vector.VectorTest.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <gtest/gtest.h>

#include <cmath>

namespace {

// The fonts are a member of the fixture, so they outlive the renderers, which are locals of the
// test bodies and draw from the font caches handed out here.
class VectorTextRenderer : public TEngineTest {
protected:
  // Drawing in white, so that a grey target receives the coverage.
  std::unique_ptr<TVectorTextRenderer> Renderer(const QString& family, double size) {
    auto renderer = std::make_unique<TVectorTextRenderer>(FFonts.Engine().GetFont(family, size, false, false));
    renderer->SetFontColor({255, 255, 255, 255});
    return renderer;
  }
  // The pixels with ink: (first x, first y, last x, last y).
  static TRect Ink(const TZTKBuffer& buffer) {
    // Starts inside out, so that the first inked pixel sets all four sides. A blank buffer returns
    // these start values, with left greater than right. Right and bottom are the last inked
    // pixels, not one past them as in an area.
    TRect r{INT32_MAX, INT32_MAX, -1, -1};
    for (int32_t y = 0; y < buffer.Height(); ++y)
      for (int32_t x = 0; x < buffer.Width(); ++x)
        if (PixelAt<uint8_t>(buffer, x, y) != 0)
          r = {std::min(r.Left, x), std::min(r.Top, y), std::max(r.Right, x), std::max(r.Bottom, y)};
    return r;
  }

  TTestFonts FFonts;
};

// At size 100, T advances 60 and i 30, which makes 90. Tracking of 11 is added once for the two
// glyphs, and the pair value of -100 units takes off 10.
TEST_F(VectorTextRenderer, WidthsFollowAdvancesTrackingAndKerning) {
  struct Case {
    const char* Family;
    const char* Text;
    int32_t Tracking;
    bool Kerning;
    float Width;
  };
  const Case cases[] = {
      {"Test Sans", "Ti", 0, false, 90},     {"Test Sans", "Ti", 11, false, 101},
      {"Test Sans", "Ti", 0, true, 90},      // no kern table: kerning changes nothing
      {"Kern Sans", "Ti", 0, false, 90},     {"Kern Sans", "Ti", 0, true, 80},
      {"Kern Sans", "iT", 0, true, 90},      // only the pair T i is kerned
      {"Test Sans", "mmmm", -1000, false, 80},  // the pen never goes below 0
      {"Test Sans", "T\ti\x01", 0, false, 90},  // control codes have no glyph
      {"Test Sans", "", 0, false, 0},
  };
  for (const Case& c : cases) {
    // A new renderer for each case, so tracking and kerning start from their defaults.
    auto renderer = Renderer(QString::fromLatin1(c.Family), 100);
    renderer->SetFontTracking(c.Tracking);
    renderer->SetFontKerning(c.Kerning);
    EXPECT_FLOAT_EQ(renderer->TextWidth(QString::fromLatin1(c.Text)), c.Width) << c.Family << " " << c.Text;
  }
  // Without a font, both measures are 0 rather than an error.
  TVectorTextRenderer none;
  EXPECT_EQ(none.TextWidth(QStringLiteral("Ti")), 0);
  EXPECT_EQ(none.TextHeight(QStringLiteral("Ti")), 0);
}

// The height comes from the outlines, not from a line height: T is 700 units tall. A space has an
// advance but no outline and measures 0.
TEST_F(VectorTextRenderer, HeightSpansTheGlyphBounds) {
  auto renderer = Renderer(QStringLiteral("Test Sans"), 100);
  EXPECT_FLOAT_EQ(renderer->TextHeight(QStringLiteral("T")), 70);
  EXPECT_FLOAT_EQ(renderer->TextHeight(QStringLiteral("im")), 50);
  EXPECT_EQ(renderer->TextHeight(QStringLiteral(" ")), 0);
}

TEST_F(VectorTextRenderer, KerningOfDejaVuIsTheKernValueTimesScale) {
  const auto cache = FFonts.Engine().GetFont(QStringLiteral("DejaVu Sans"), 100, false, false);
  ASSERT_NE(cache, nullptr);
  const pGlyphInfo a = cache->GetGlyph(u'A'), v = cache->GetGlyph(u'V');
  int32_t kern = 0;
  // The pairs are stored with the left glyph and found by the index of the right one. If the pair
  // is absent, kern stays 0 and the assertion below ends the test, since comparing two equal
  // widths would prove nothing.
  for (const TKern& k : a->Metrics.KernList)
    if (k.RightGlyphIdx == v->Metrics.GlyphIndex)
      kern = k.KernValue;
  ASSERT_NE(kern, 0) << "DejaVu Sans kerns A V";
  TVectorTextRenderer renderer(cache);
  const float plain = renderer.TextWidth(QStringLiteral("AV"));
  renderer.SetFontKerning(true);
  // The stored value is in font units, and Scale turns it into pixels. The tolerance covers float
  // rounding.
  EXPECT_NEAR(renderer.TextWidth(QStringLiteral("AV")) - plain, kern * cache->Scale(), 1e-3);
}

TEST_F(VectorTextRenderer, DrawsFromThePenOnTheBaseline) {
  auto buffer = ClearBuffer(200, 120, TZTKColorFormat::Gray8);
  auto renderer = Renderer(QStringLiteral("Test Sans"), 100);
  renderer->Attach(*buffer);
  renderer->RenderText({10, 100}, QStringLiteral("Ti"));
  // T spans 25..55 units x 10 from x = 10 and i 100..200 after an advance of 60; both sit on y = 100.
  EXPECT_EQ(Ink(*buffer), (TRect{15, 30, 89, 99}));
  EXPECT_EQ(PixelAt<uint8_t>(*buffer, 35, 80), 255);

  auto right = ClearBuffer(200, 120, TZTKColorFormat::Gray8);
  // X now counts from the right edge. The text is 90 wide and ends at 200 - 10 = 190, so its pen
  // starts at 100.
  renderer->SetTextAlignmentHorizontal(TAggTextAlignmentHorizontal::tahRight);
  renderer->Attach(*right);
  renderer->RenderText({10, 100}, QStringLiteral("Ti"));
  // Ends 10 before the right edge: the pen stops at 190, the i's ink at 190 - 10.
  EXPECT_EQ(Ink(*right).Right, 179);
}

TEST_F(VectorTextRenderer, NegativeTrackingStacksGlyphsAtZero) {
  auto buffer = ClearBuffer(200, 120, TZTKColorFormat::Gray8);
  auto renderer = Renderer(QStringLiteral("Test Sans"), 100);
  // After an m the pen would stand at 80 - 1000 = -920 and is held at 0 instead. All four glyphs
  // overlap, and the ink is that of a single m, 5..75.
  renderer->SetFontTracking(-1000);
  renderer->Attach(*buffer);
  renderer->RenderText({0, 100}, QStringLiteral("mmmm"));
  EXPECT_EQ(Ink(*buffer).Left, 5);
  EXPECT_EQ(Ink(*buffer).Right, 74);
}

TEST_F(VectorTextRenderer, StrikeOutAndUnderlineBars) {
  auto plain = ClearBuffer(200, 140, TZTKColorFormat::Gray8), lined = ClearBuffer(200, 140, TZTKColorFormat::Gray8);
  auto renderer = Renderer(QStringLiteral("Test Sans"), 100);
  renderer->Attach(*plain);
  // Drawn before the bars are switched on, so that this buffer shows the glyph alone.
  renderer->RenderText({10, 100}, QStringLiteral("i"));
  renderer->SetFontUnderline(true);
  renderer->SetFontStrikeOut(true);
  renderer->Attach(*lined);
  renderer->RenderText({10, 100}, QStringLiteral("i"));
  // Capital height 70 (the box of the missing H): bars 5.25 thick, the underline ending at
  // 100 + 1.5 × 6.25, the strike-out at 100 - 17.5 - 2.625 over the whole advance 10..40.
  EXPECT_EQ(Ink(*lined).Bottom, 109);
  // Column 12 lies within the advance 10..40 but left of the i's ink, which starts at 20, so any
  // value there comes from a bar.
  EXPECT_EQ(PixelAt<uint8_t>(*lined, 12, 105), 255);
  EXPECT_EQ(PixelAt<uint8_t>(*plain, 12, 105), 0);
  EXPECT_EQ(PixelAt<uint8_t>(*lined, 12, 77), 255);
  EXPECT_EQ(PixelAt<uint8_t>(*plain, 12, 77), 0);
  // The bars run over the full advance and so reach further than the glyph on both sides.
  EXPECT_EQ(Ink(*lined).Left, 10);
  EXPECT_EQ(Ink(*lined).Right, 39);
}

// The same outline through FreeType's anti-aliased rasteriser: both compute exact area
// coverage, FreeType on a 1/64 pixel grid and AGG on 1/256, so pixels differ by a few levels
// (up to 4 of 255 on these glyphs) and the totals by less than 0.2 %.
TEST_F(VectorTextRenderer, CoverageMatchesFreeType) {
  constexpr int32_t W = 160, H = 120;
  // A baseline at 90 of 120 leaves 30 rows for the parts of g and Q that hang below it.
  const TFloatPoint pen{12, 90};
  const auto cache = FFonts.Engine().GetFont(QStringLiteral("DejaVu Sans"), 72, false, false);
  ASSERT_NE(cache, nullptr);
  FT_Library library = nullptr;
  ASSERT_EQ(FT_Init_FreeType(&library), 0);
  for (char16_t code : {u'g', u'@', u'Q', u'&'}) {
    auto ours = ClearBuffer(W, H, TZTKColorFormat::Gray8);
    TVectorTextRenderer renderer(cache);
    renderer.SetFontColor({255, 255, 255, 255});
    renderer.Attach(*ours);
    renderer.RenderText(pen, QString(QChar(code)));

    const pGlyphInfo glyph = cache->GetGlyph(code);
    std::vector<FT_Vector> points;
    std::vector<char> tags;
    std::vector<short> ends;
    for (const TPathD& contour : glyph->Contours) {
      for (const TPointD& p : contour) {
        // Contour points are relative to the pen with y downwards, while FreeType counts y upwards
        // from the bottom in 1/64 pixel. A point 50 above the baseline gives 120 - 90 + 50 = 80
        // from the bottom, which is row 40 in both images.
        points.push_back({FT_Pos(std::lround((pen.X + p.X) * 64)), FT_Pos(std::lround((H - pen.Y - p.Y) * 64))});
        // The contours are treated as polygons: with each point tagged as lying on the curve,
        // FreeType joins them by straight lines.
        tags.push_back(FT_CURVE_TAG_ON);
      }
      // FreeType wants the index of the last point of each contour, not a count.
      ends.push_back(short(points.size() - 1));
    }
    FT_Outline outline{};
    outline.n_points = short(points.size());
    outline.n_contours = short(ends.size());
    // The outline borrows the vectors' memory, so they must not grow or go away before the
    // rendering call.
    outline.points = points.data();
    outline.tags = tags.data();
    outline.contours = ends.data();
    // Zeroed because the rasteriser writes where there is cover and leaves the other pixels as
    // they are.
    std::vector<unsigned char> pixels(std::size_t(W * H), 0);
    FT_Bitmap bitmap{};
    bitmap.rows = H;
    bitmap.width = W;
    // A positive pitch puts the top row first, so y × W + x addresses the same pixel as in our
    // buffer.
    bitmap.pitch = W;
    bitmap.buffer = pixels.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Raster_Params params{};
    params.target = &bitmap;
    params.flags = FT_RASTER_FLAG_AA;
    ASSERT_EQ(FT_Outline_Render(library, &outline, &params), 0);

    int32_t worst = 0;
    int64_t ourSum = 0, theirSum = 0;
    for (int32_t y = 0; y < H; ++y)
      for (int32_t x = 0; x < W; ++x) {
        const int32_t a = PixelAt<uint8_t>(*ours, x, y), b = pixels[std::size_t(y * W + x)];
        // The largest single difference finds local errors, while the sums find a small bias in
        // one direction that no single pixel would show.
        worst = std::max(worst, std::abs(a - b));
        ourSum += a;
        theirSum += b;
      }
    EXPECT_LE(worst, 6) << char(code);
    EXPECT_NEAR(double(ourSum), double(theirSum), double(theirSum) * 0.002) << char(code);
    // Two blank images would agree perfectly, so the reference must hold ink worth more than 100
    // full pixels.
    EXPECT_GT(theirSum, 255 * 100) << char(code);
  }
  FT_Done_FreeType(library);
}

}  // namespace
