/*
 * Checks the two stages of a bitmap transformation apart from each other: the point buffers that
 * give a source position for each destination pixel, and the row samplers that turn such positions
 * into pixels. The stages share the marker (-1, -1), which the buffers write for a position
 * outside the source clip and the samplers answer with the fill pixel. Small cases with
 * hand-worked values pin down edges, fractions and alpha weighting. A randomised comparison with
 * the reference sampler then covers eight formats byte for byte.
 */
#include "core/bitmap/Core.Bitmap.Transformation.Color.h"
#include "core/bitmap/Core.Bitmap.Transformation.Helper.h"
#include "core/bitmap/Core.Bitmap.Transformation.Sampling.h"
#include "tests/core/bitmap/Core.Bitmap.Transformation.Reference.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

namespace {

// The source rectangle is given by its last pixel, hence w - 1 and h - 1, and PrepareTransform
// comes after the setters, before the mapping is used.
TZTKAffineTransformation Identity(int w, int h) {
  TZTKAffineTransformation t;
  t.SetSrcRect({0, 0, float(w - 1), float(h - 1)});
  t.PrepareTransform();
  return t;
}

// A 3 x 2 Gray8 window: values 10, 20, 30 / 40, 50, 60.
const uint8_t kGray[] = {10, 20, 30, 40, 50, 60};
const TTransformWindow kWindow{kGray, {0, 0, 3, 2}, 1};
const TRect kClip{0, 0, 2, 1};  // inclusive: the whole window
const uint8_t kFill = 200;

// Samples one point of the grey window; x256 and y256 are in 1/256 pixel, so 256 is column or row
// 1.
uint8_t Linear(int x256, int y256) {
  const TPoint p{x256, y256};
  uint8_t out = 0;
  SampleLinearRow(TZTKColorFormat::Gray8, &p, 1, kWindow, kClip, &kFill, &out);
  return out;
}

}  // namespace

TEST(TBitmapTransformColor, KeepsThePixelBytes) {
  EXPECT_FALSE(TBitmapTransformColor().Valid());
  const TBitmapTransformColor c(TColorRGBA16{1, 2, 3, 32768});
  EXPECT_TRUE(c.Valid());
  EXPECT_EQ(c.Bpp(), 8);
  // The fourth channel starts at byte 6, and 32768 is 0x8000, stored low byte first as 00 80.
  EXPECT_EQ(c.Value()[6], 0x00);
  EXPECT_EQ(c.Value()[7], 0x80);
  EXPECT_EQ(TBitmapTransformColor(TColorImp8{1, 2, 3}).Bpp(), 3);
  EXPECT_EQ(TBitmapTransformColor(TColorGray16(7)).Bpp(), 2);
}

TEST(TBitmapTransformationHelper, IdentityMapsEveryPixelToItself) {
  const auto t = Identity(4, 3);
  TPointBuffer buffer;
  TRect bounds;
  // The destination rectangle includes its right and bottom edges, so {0, 0, 5, 2} makes 6 x 3
  // points, stored row by row with a stride of 6.
  TBitmapTransformationHelper::CreatePointBuffer(buffer, {0, 0, 3, 2}, {0, 0, 5, 2}, t, bounds);
  ASSERT_EQ(buffer.Count(), 6 * 3);
  EXPECT_EQ(buffer.Data()[1 * 6 + 2], (TPoint{2, 1}));
  EXPECT_EQ(buffer.Data()[1 * 6 + 4], (TPoint{-1, -1}));  // right of the source clip
  // The bounds, unlike the rectangles passed in, end one past the last accepted position: columns
  // 0 to 3 and rows 0 to 2 give {0, 0, 4, 3}.
  EXPECT_EQ(bounds, (TRect{0, 0, 4, 3}));
  TBitmapTransformationHelper::CreatePointBuffer256(buffer, {0, 0, 3, 2}, {1, 1, 1, 1}, t, bounds);
  EXPECT_EQ(buffer.Data()[0], (TPoint{256, 256}));
  EXPECT_EQ(bounds, (TRect{1, 1, 2, 2}));
  buffer.Free();
  EXPECT_EQ(buffer.Count(), 0);
}

TEST(TBitmapTransformationHelper, NothingAcceptedLeavesTheBoundsEmpty) {
  const auto t = Identity(4, 3);
  TPointBuffer buffer;
  TRect bounds;
  // Destination pixels 10 to 12 map to themselves, beyond the last source column 3 and row 2, so
  // no point is accepted.
  TBitmapTransformationHelper::CreatePointBuffer(buffer, {0, 0, 3, 2}, {10, 10, 12, 12}, t, bounds);
  EXPECT_TRUE(bounds.IsEmpty());
  for (int i = 0; i < buffer.Count(); ++i) EXPECT_EQ(buffer.Data()[i], (TPoint{-1, -1}));
}

// Rows and columns long enough to step along, positions on half pixels, and positions that run
// into the 32-bit limit midway, where stepping would wrap: every position of both buffers must
// be the mapping's own.
TEST(TBitmapTransformationHelper, PointBuffersEqualTheMappingOfEveryPixel) {
  struct TCase {
    float Angle, ScaleX, ScaleY;
    TRect DstRect;
  };
  // At scale 0.00025 one destination step covers 4000 source pixels. In 1/256 pixel the position
  // then passes 2^31 at about x = 2100, inside the range 2000 to 2300; the negative scales do the
  // same towards the lower limit.
  const TCase cases[] = {{30, 1, 1, {-5, -3, 140, 40}},         {-0.01f, 1, 1, {0, 0, 70, 20}},
                         {0, 2, 2, {0, 0, 40, 40}},             {45, 2, 0.5f, {-20, -20, 40, 40}},
                         {0, 0.00025f, 1, {2000, 0, 2300, 1}},  {0, -0.00025f, 1, {2000, 0, 2300, 1}},
                         {0, 1, 0.00025f, {0, 2000, 20, 2300}}, {0, 1, -0.00025f, {0, 2000, 20, 2300}}};
  // The clip is wide enough to accept the farthest position, about 2300 * 4000 = 9.2 million
  // against 2^24 = 16.7 million, so no point is replaced by the marker and each can be compared
  // with the mapping.
  const TRect everything{-(1 << 24), -(1 << 24), 1 << 24, 1 << 24};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Angle << " " << c.ScaleX << " " << c.ScaleY);
    TZTKAffineTransformation t;
    t.Rotate(3, 4, c.Angle);
    t.Scale(c.ScaleX, c.ScaleY);
    t.PrepareTransform();
    for (bool fine : {false, true}) {
      TPointBuffer buffer;
      TRect bounds;
      if (fine)
        TBitmapTransformationHelper::CreatePointBuffer256(buffer, everything, c.DstRect, t, bounds);
      else
        TBitmapTransformationHelper::CreatePointBuffer(buffer, everything, c.DstRect, t, bounds);
      // The pointer advances once per pixel, so the loops must visit rows and then columns with
      // both edges included, the order in which the buffer is filled.
      const TPoint* p = buffer.Data();
      for (int y = c.DstRect.Top; y <= c.DstRect.Bottom; ++y)
        for (int x = c.DstRect.Left; x <= c.DstRect.Right; ++x, ++p) {
          TPoint expected;
          if (fine) t.Transform256(x, y, expected.X, expected.Y);
          else t.Transform(x, y, expected.X, expected.Y);
          ASSERT_EQ(*p, expected) << x << ", " << y << (fine ? " in 1/256" : "");
        }
    }
  }
}

TEST(SampleLinearRow, Gray) {
  struct TCase { const char* name; int x, y; uint8_t expected; };
  // With the clip {0, 0, 2, 1} neighbours count as inside in columns 0 and 1 of row 0; others are
  // replaced by the fill 200. The point (256, 256) starts in row 1 and therefore gives 200,
  // although the window holds 50 there.
  const TCase cases[] = {
      {"exact pixel", 0, 0, 10},
      {"exact second column", 256, 0, 20},
      {"the last row counts as outside", 256, 256, 200},
      {"fraction 255 is the whole next pixel", 255, 0, 20},
      {"half way", 128, 0, 15},  // 10 + 10 * 128/255 = 15.02
      {"last column takes the fill on the right", 2 * 256 + 255, 0, 200},
      {"last row takes the fill below", 0, 256 + 255, 200},
      {"outside point", -1, -1, 200},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Linear(c.x, c.y), c.expected);
  }
}

TEST(SampleLinearRow, TransparentNeighboursGiveAlphaZero) {
  const uint8_t clear[4 * 4] = {50, 60, 70, 0, 50, 60, 70, 0, 50, 60, 70, 0, 50, 60, 70, 0};
  const TTransformWindow w{clear, {0, 0, 2, 2}, 4};
  // The four neighbours of this point all lie inside the clip, so the fill with its alpha of 9
  // adds nothing and the mixed alpha is exactly zero.
  const TPoint p{100, 100};
  const uint8_t fill[4] = {9, 9, 9, 9};
  uint8_t out[4] = {1, 1, 1, 1};
  SampleLinearRow(TZTKColorFormat::RGBA8, &p, 1, w, {0, 0, 2, 2}, fill, out);
  EXPECT_EQ(out[3], 0);
}

TEST(SampleLinearRow, ColourIsWeightedByAlpha) {
  // Opaque red beside transparent green: the colour stays red, only alpha drops.
  const uint16_t px[2 * 4] = {0, 0, 32768, 32768, 0, 32768, 0, 0};
  const TTransformWindow w{reinterpret_cast<const uint8_t*>(px), {0, 0, 2, 1}, 8};
  // The vertical fraction is 0, so the row below, which is outside the clip and taken from the
  // fill, has no weight.
  const TPoint p{128, 0};
  uint16_t out[4];
  const uint16_t fill[4] = {};
  SampleLinearRow(TZTKColorFormat::RGBA16, &p, 1, w, {0, 0, 2, 1}, reinterpret_cast<const uint8_t*>(fill),
                  reinterpret_cast<uint8_t*>(out));
  EXPECT_EQ(out[2], 32768);
  EXPECT_EQ(out[1], 0);
  // The red pixel keeps the weight 127/255, about 16319.75 of alpha. The integer expression cuts
  // this to 16319 while the sampler rounds, hence the tolerance of 1.
  EXPECT_NEAR(out[3], 32768 * 127 / 255, 1);
}

// Each neighbour's colour is weighted first and multiplied by its alpha afterwards,
// ((1 - fx) * c) * a: cases where the other order of the products rounds one lower.
TEST(SampleLinearRow, AlphaWeightingMultipliesInTheDefinedOrder) {
  // The arrays c and a hold the colour and alpha of the four neighbours, fx and fy the position in
  // 1/256 pixel, and the last two fields the expected result. In the first case the alpha mixes to
  // 178.9, stored as 179, and the colour comes to almost exactly 53.5, so the last bits of the
  // products decide between 53 and 54.
  struct TCase {
    const char* name;
    bool wide;
    int fx, fy;
    uint16_t c[4], a[4];
    uint16_t colour, alpha;
  };
  const TCase cases[] = {
      {"8-bit", false, 55, 234, {11, 33, 61, 35}, {10, 160, 178, 239}, 54, 179},
      {"8-bit, low alpha", false, 213, 90, {251, 57, 35, 228}, {70, 23, 4, 147}, 197, 63},
      {"16-bit", true, 49, 153, {21517, 13851, 496, 27850}, {7742, 15131, 8110, 17182}, 13268, 9577},
      {"16-bit, high alpha", true, 162, 244, {25835, 15239, 12593, 16186}, {8189, 31932, 10820, 16298}, 15291, 14687},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A 2 x 2 window of neighbours (0, 0), (1, 0), (0, 1), (1, 1), each grey with its alpha.
    uint16_t wide[4 * 4];
    uint8_t narrow[4 * 4];
    // Both layouts are filled for each case, but only the one chosen by c.wide is sampled; the
    // narrowed copy of a 16-bit case loses its high bytes and is not used.
    for (int i = 0; i < 4; ++i)
      for (int ch = 0; ch < 4; ++ch) {
        wide[i * 4 + ch] = ch == 3 ? c.a[i] : c.c[i];
        narrow[i * 4 + ch] = static_cast<uint8_t>(wide[i * 4 + ch]);
      }
    const int bpp = c.wide ? 8 : 4;
    const uint8_t* data = c.wide ? reinterpret_cast<const uint8_t*>(wide) : narrow;
    const TTransformWindow w{data, {0, 0, 2, 2}, bpp};
    const TPoint p{c.fx, c.fy};
    const uint8_t fill[8] = {};
    uint8_t out[8] = {};
    SampleLinearRow(c.wide ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGBA8, &p, 1, w, {0, 0, 2, 2}, fill, out);
    for (int ch = 0; ch < 4; ++ch) {
      uint16_t v = out[ch];
      // A 16-bit channel takes two bytes at 2 * ch, so the single byte read above is replaced.
      if (c.wide) std::memcpy(&v, out + 2 * ch, 2);
      EXPECT_EQ(v, ch == 3 ? c.alpha : c.colour) << "channel " << ch;
    }
  }
}

TEST(SampleNearestRow, CopiesPixelsOrFill) {
  // Nearest sampling takes whole pixels, not 1/256: (2, 1) is index 1 * 3 + 2 = 5, the value 60.
  // It gets no clip, so the marker alone selects the fill.
  const TPoint pts[] = {{2, 1}, {-1, -1}, {0, 0}};
  uint8_t out[3];
  SampleNearestRow(pts, 3, kWindow, &kFill, out);
  EXPECT_EQ(out[0], 60);
  EXPECT_EQ(out[1], 200);
  EXPECT_EQ(out[2], 10);
}

TEST(SampleLinearRow, EqualsTheDefinitionForEveryFormat) {
  // The fixed seed makes the generator produce the same sequence on each run, so a failure can be
  // repeated.
  std::mt19937 rng(5);
  const TZTKColorFormat formats[] = {TZTKColorFormat::Gray8,  TZTKColorFormat::RGB8,   TZTKColorFormat::RGBA8,
                                     TZTKColorFormat::Impasto8, TZTKColorFormat::Gray16, TZTKColorFormat::RGB16,
                                     TZTKColorFormat::RGBA16,   TZTKColorFormat::Impasto16};
  for (TZTKColorFormat format : formats) {
    SCOPED_TRACE(int(format));
    const int bpp = BytesPerPixel(format);
    const bool wide = ColorModeOf(format) == TZTKColorMode::RGB16;
    // A 9 x 7 window at (3, 2) inside a clip one column and row larger; alpha often 0 or full.
    std::vector<uint8_t> pixels(9 * 7 * bpp), fill(bpp);
    for (auto* bytes : {&pixels, &fill})
      for (size_t i = 0; i < bytes->size(); i += wide ? 2 : 1) {
        // About a quarter of the channel values are 0, a quarter full and half random. Full is
        // 32768 for 16-bit channels, yet the random ones go up to 65535, so values above full are
        // compared too.
        const uint32_t v = rng() % 4 == 0 ? 0 : rng() % 3 == 0 ? (wide ? 32768 : 255) : rng() % (wide ? 65536 : 256);
        (*bytes)[i] = static_cast<uint8_t>(v);
        if (wide) (*bytes)[i + 1] = static_cast<uint8_t>(v >> 8);
      }
    const TTransformWindow window{pixels.data(), {3, 2, 12, 9}, bpp};
    const TRect clip{3, 2, 12, 9};
    std::vector<TPoint> points(500);
    // Points start in columns 3 to 11 and rows 2 to 8. From column 11 or row 8 the next neighbour
    // is 12 or 9, outside the clip, so the mixing of window pixels with the fill is exercised as
    // well.
    for (auto& p : points)
      p = rng() % 10 == 0 ? TPoint{-1, -1} : TPoint{int(3 * 256 + rng() % (9 * 256)), int(2 * 256 + rng() % (7 * 256))};
    std::vector<uint8_t> out(points.size() * bpp), expected(out.size());
    SampleLinearRow(format, points.data(), int(points.size()), window, clip, fill.data(), out.data());
    ReferenceLinearRow(format, points.data(), int(points.size()), window, clip, fill.data(), expected.data());
    // The comparison is exact, without a tolerance, so a sampler that reorders its float
    // operations can fail here by one unit in one channel.
    EXPECT_EQ(out, expected);
  }
}
