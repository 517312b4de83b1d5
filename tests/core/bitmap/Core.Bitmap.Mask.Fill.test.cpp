/*
 * Checks the contiguous and the area mask fill against shapes drawn as text and against results
 * worked out pixel by pixel. The fills get a cursor, which hands out source pixels by pointer and
 * keeps the mask they write. The hand-drawn cases pin down limits, corners and partial values on a
 * Gray8 picture. The random test then builds noisy pictures in seven formats, floods from a seed,
 * compares with a plain stack fill, and runs the area fill over the same mask. Its inputs come
 * from one seeded generator, so adding or moving a draw changes the pictures and rules that
 * follow.
 */
#include "core/bitmap/Core.Bitmap.Mask.Area.h"
#include "core/bitmap/Core.Bitmap.Mask.Contiguous.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// A Gray8 source and Gray8 mask drawn as text: '#' is 255, '.' is 0, digits d are d * 10.
struct TBufferCursor {
  // The width comes from the first row, so there must be at least one row and the others must be
  // as long. Pixels are stored row by row without padding, which the y * W + x indexing relies on.
  explicit TBufferCursor(std::vector<std::string> rows) : W(int(rows[0].size())), H(int(rows.size())) {
    for (const auto& r : rows)
      for (char c : r) Src.push_back(c == '#' ? 255 : c == '.' ? 0 : uint8_t((c - '0') * 10));
    Mask.assign(Src.size(), 0);
  }
  const uint8_t* Pixel(int x, int y) const { return &Src[y * W + x]; }
  TColorGray16 MaskAt(int x, int y) const { return Mask[y * W + x]; }
  // Keeps only the low byte, which loses nothing as long as the fill's values stay within 0..255.
  void SetMask(int x, int y, TColorGray16 v) { Mask[y * W + x] = uint8_t(v); }
  // Only a full 255 prints as '#'; '+' marks a partial value, so a soft edge cannot pass for a
  // full match. Each row ends in a newline, the last one too.
  std::string Shape() const {
    std::string s;
    for (int y = 0; y < H; ++y, s += '\n')
      for (int x = 0; x < W; ++x) s += Mask[y * W + x] == 255 ? '#' : Mask[y * W + x] ? '+' : '.';
    return s;
  }
  int W, H;
  std::vector<uint8_t> Src, Mask;
};

// The reference list holds addresses, not colours, so this byte has to live as long as kRefs.
const uint8_t kWhite = 255;
const TBitmapMaskColors kRefs{&kWhite};
// Threshold 0 without anti-aliasing: a pixel either equals the reference and gets 255, or gets 0.
const TBitmapMaskRule kExact{TZTKColorFormat::Gray8, 0, false, false, false};

}  // namespace

// The blocks meet only at the corner between (1,1) and (2,2). Neighbours are left, right, up and
// down, so the lower block stays empty.
TEST(FillMaskContiguous, NeverCrossesADiagonalContact) {
  TBufferCursor c({"##..", "##..", "..##", "..##"});
  FillMaskContiguous(c, {0, 0, 4, 4}, {0, 0}, kRefs, kExact);
  EXPECT_EQ(c.Shape(), "##..\n##..\n....\n....\n");
}

// The path goes down, right, back up, right again, down the last column and then left along the
// bottom row. A fill that only swept downwards or to the right would miss part of it.
TEST(FillMaskContiguous, FollowsWindingRegions) {
  TBufferCursor c({"#.###", "#.#.#", "###.#", "....#", "#####"});
  FillMaskContiguous(c, {0, 0, 5, 5}, {0, 0}, kRefs, kExact);
  EXPECT_EQ(c.Shape(), "#.###\n#.#.#\n###.#\n....#\n#####\n");
}

TEST(FillMaskContiguous, OneRowLimitFillsOnlyTheSeedRow) {
  TBufferCursor c({"#####", "#####", "#####"});
  // Right and Bottom are exclusive: the limit covers x 1 to 3 and y 1 alone, although the white
  // area goes on around it.
  FillMaskContiguous(c, {1, 1, 4, 2}, {2, 1}, kRefs, kExact);
  EXPECT_EQ(c.Shape(), ".....\n.###.\n.....\n");
}

TEST(FillMaskContiguous, PartialValuesCarryTheFill) {
  // 24 is within 1.5 x tolerance 16 of 0 after anti-aliasing: a partial value that passes on.
  TBufferCursor c({".2.", "###", "..."});
  // The digit 2 is stored as 20, which is 1.25 tolerances from black and so inside the soft band.
  // It gets a partial value and still lets the fill reach the third pixel. The white row is 255
  // away and shuts off the bottom row.
  const uint8_t black = 0;
  const TBitmapMaskColors refs{&black};
  const TBitmapMaskRule aa{TZTKColorFormat::Gray8, 16, true, false, false};
  FillMaskContiguous(c, {0, 0, 3, 3}, {0, 0}, refs, aa);
  EXPECT_EQ(c.Shape(), "#+#\n...\n...\n");
}

TEST(FillMaskContiguous, SeedOutsideTheLimitFillsNothing) {
  TBufferCursor c({"###", "###"});
  // x 2 is the first column past the exclusive right side, so the fill must stop before it writes
  // the seed, even though the seed matches.
  FillMaskContiguous(c, {0, 0, 2, 2}, {2, 0}, kRefs, kExact);
  EXPECT_EQ(c.Shape(), "...\n...\n");
}

TEST(FillMaskArea, SelectsMatchesOnlyInsideTheLimit) {
  TBufferCursor c({"#.#", "#.#", "###"});
  // No seed is passed, so matches need not be connected. The limit leaves x and y 1 to 2, and
  // there only (1,1) is black.
  FillMaskArea(c, {1, 1, 3, 3}, kRefs, kExact);
  EXPECT_EQ(c.Shape(), "...\n..#\n.##\n");
}

namespace {

// Packed pixels of any format and a mask of 16-bit values.
struct TRawCursor {
  int W, H, Bpp;
  std::vector<uint8_t> Src;
  std::vector<TColorGray16> Mask;
  const uint8_t* Pixel(int x, int y) const { return &Src[(static_cast<size_t>(y) * W + x) * Bpp]; }
  TColorGray16 MaskAt(int x, int y) const { return Mask[y * W + x]; }
  void SetMask(int x, int y, TColorGray16 v) { Mask[y * W + x] = v; }
};

// Blocks of a few levels with noise, so that references match regions of some size with
// ragged edges; alpha comes out 0 now and then.
TRawCursor RandomPicture(std::mt19937& rng, TZTKColorFormat format, int w, int h) {
  const bool wide = !TBitmapMaskHelper::Is8BitFormat(format);
  const int channelBytes = wide ? 2 : 1;
  TRawCursor c{w, h, BytesPerPixel(format), {}, std::vector<TColorGray16>(w * h, 0)};
  c.Src.resize(static_cast<size_t>(w) * h * c.Bpp);
  // One level per block of 4 x 3 pixels, with an extra column and row for the remainder. A picture
  // of 41 x 29 takes 11 x 10 levels, and its last pixel reads index 9 * 11 + 10 = 109.
  std::vector<int> levels((w / 4 + 1) * (h / 3 + 1));
  for (int& l : levels) l = static_cast<int>(rng() % 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      for (int ch = 0; ch < c.Bpp / channelBytes; ++ch) {
        // About one channel in ten draws a level of its own, which makes the holes and ragged
        // edges inside the blocks.
        const int level = rng() % 10 == 0 ? static_cast<int>(rng() % 3) : levels[(y / 3) * (w / 4 + 1) + x / 4];
        // Full scale is 32768 for 16-bit channels and 255 for 8-bit ones. Level 2 plus noise can
        // pass both, as in 32000 + 2999 or 240 + 23, hence the clamps.
        const int v = wide ? std::min(level * 16000 + int(rng() % 3000), 32768) : std::min(level * 120 + int(rng() % 24), 255);
        uint8_t* at = &c.Src[(static_cast<size_t>(y) * w + x) * c.Bpp + ch * channelBytes];
        // Low byte first, as a little-endian machine reads a 16-bit channel.
        at[0] = static_cast<uint8_t>(v);
        if (wide) at[1] = static_cast<uint8_t>(v >> 8);
      }
  return c;
}

TBitmapMaskRule RandomRule(std::mt19937& rng, TZTKColorFormat format) {
  const bool wide = !TBitmapMaskHelper::Is8BitFormat(format);
  // A quarter of the rules ask for an exact match; the others draw a tolerance of 0 to 39 on the
  // 8-bit scale. For 16-bit formats the return rescales it, rounded to nearest: 39 becomes 5012,
  // and 255 would become 32768.
  const uint32_t tolerance = rng() % 4 == 0 ? 0 : rng() % 40;
  return {format, wide ? (tolerance * 32768 * 2 + 255) / 510 : tolerance, rng() % 2 == 0,
          TBitmapMaskHelper::HasAlpha(format), rng() % 2 == 0};
}

// The filled set by definition: the 4-connected pixels of non-zero value around the seed,
// each holding its value.
std::vector<TColorGray16> ReferenceFill(const TRawCursor& c, const TRect& limit, TPoint seed,
                                        const TBitmapMaskColors& refs, const TBitmapMaskRule& rule) {
  // The mask doubles as the visited set: a non-zero entry means the pixel has been filled and
  // expanded.
  std::vector<TColorGray16> mask(c.W * c.H, 0);
  std::vector<TPoint> stack{seed};
  while (!stack.empty()) {
    const TPoint p = stack.back();
    stack.pop_back();
    // Neighbours are pushed unchecked and sorted out here. The limit tests must come before the
    // mask lookup, because x -1 would otherwise read the end of the row above.
    if (p.X < limit.Left || p.X >= limit.Right || p.Y < limit.Top || p.Y >= limit.Bottom || mask[p.Y * c.W + p.X]) continue;
    const TColorGray16 v = TBitmapMaskHelper::GetColorDifference(refs, c.Pixel(p.X, p.Y), rule);
    // A pixel without a match is never marked, so it may be tested again from another side, but it
    // pushes nothing and the loop still ends.
    if (v == 0) continue;
    mask[p.Y * c.W + p.X] = v;
    for (TPoint n : {TPoint{p.X - 1, p.Y}, TPoint{p.X + 1, p.Y}, TPoint{p.X, p.Y - 1}, TPoint{p.X, p.Y + 1}}) stack.push_back(n);
  }
  return mask;
}

}  // namespace

TEST(FillMask, BothFillsValuePixelsAsTheHelperDoes) {
  std::mt19937 rng(11);
  const TZTKColorFormat formats[] = {TZTKColorFormat::Gray8,  TZTKColorFormat::RGB8,   TZTKColorFormat::RGBA8,
                                     TZTKColorFormat::Impasto8, TZTKColorFormat::Gray16, TZTKColorFormat::RGB16,
                                     TZTKColorFormat::RGBA16};
  for (TZTKColorFormat format : formats)
    for (int round = 0; round < 12; ++round) {
      SCOPED_TRACE(testing::Message() << int(format) << " round " << round);
      TRawCursor c = RandomPicture(rng, format, 41, 29);
      const TBitmapMaskRule rule = RandomRule(rng, format);
      // Up to four pixels are cut from each side, so the limit is never empty and the modulo for
      // the seed never divides by zero.
      const TRect limit{int(rng() % 5), int(rng() % 5), c.W - int(rng() % 5), c.H - int(rng() % 5)};
      const TPoint seed{limit.Left + int(rng() % (limit.Right - limit.Left)), limit.Top + int(rng() % (limit.Bottom - limit.Top))};
      // The seed's own colour and other pixels of the picture as references; none at first.
      TBitmapMaskColors refs;
      // The references point into the picture's own bytes, so c.Src must not be resized while they
      // are in use. Round 0 has none and must select nothing; later rounds have one to three.
      if (round > 0) refs.push_back(c.Pixel(seed.X, seed.Y));
      for (int i = 1; i < round % 4; ++i) refs.push_back(c.Pixel(rng() % c.W, rng() % c.H));
      FillMaskContiguous(c, limit, seed, refs, rule);
      EXPECT_EQ(c.Mask, ReferenceFill(c, limit, seed, refs, rule));
      // The mask is not cleared after the flood fill. The check below therefore also shows that
      // the area fill replaces what was there and that neither fill wrote outside the limit.
      FillMaskArea(c, limit, refs, rule);
      for (int y = 0; y < c.H; ++y)
        for (int x = 0; x < c.W; ++x) {
          const bool inside = x >= limit.Left && x < limit.Right && y >= limit.Top && y < limit.Bottom;
          ASSERT_EQ(c.Mask[y * c.W + x], inside ? TBitmapMaskHelper::GetColorDifference(refs, c.Pixel(x, y), rule) : 0)
              << x << "," << y;
        }
    }
}
