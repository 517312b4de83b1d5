#include "core/bitmap/Core.Bitmap.Mask.Area.h"
#include "core/bitmap/Core.Bitmap.Mask.Contiguous.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A Gray8 source and Gray8 mask drawn as text: '#' is 255, '.' is 0, digits d are d * 10.
struct TBufferCursor {
  explicit TBufferCursor(std::vector<std::string> rows) : W(int(rows[0].size())), H(int(rows.size())) {
    for (const auto& r : rows)
      for (char c : r) Src.push_back(c == '#' ? 255 : c == '.' ? 0 : uint8_t((c - '0') * 10));
    Mask.assign(Src.size(), 0);
  }
  const uint8_t* Pixel(int x, int y) const { return &Src[y * W + x]; }
  TColorGray16 MaskAt(int x, int y) const { return Mask[y * W + x]; }
  void SetMask(int x, int y, TColorGray16 v) { Mask[y * W + x] = uint8_t(v); }
  std::string Shape() const {
    std::string s;
    for (int y = 0; y < H; ++y, s += '\n')
      for (int x = 0; x < W; ++x) s += Mask[y * W + x] == 255 ? '#' : Mask[y * W + x] ? '+' : '.';
    return s;
  }
  int W, H;
  std::vector<uint8_t> Src, Mask;
};

const uint8_t kWhite = 255;
const TBitmapMaskColors kRefs{&kWhite};
const TBitmapMaskRule kExact{TZTKColorFormat::Gray8, 0, false, false, false};

}  // namespace

TEST(FillMaskContiguous, NeverCrossesADiagonalContact) {
  TBufferCursor c({"##..", "##..", "..##", "..##"});
  FillMaskContiguous(c, {0, 0, 4, 4}, {0, 0}, kRefs, kExact);
  EXPECT_EQ(c.Shape(), "##..\n##..\n....\n....\n");
}

TEST(FillMaskContiguous, FollowsWindingRegions) {
  TBufferCursor c({"#.###", "#.#.#", "###.#", "....#", "#####"});
  FillMaskContiguous(c, {0, 0, 5, 5}, {0, 0}, kRefs, kExact);
  EXPECT_EQ(c.Shape(), "#.###\n#.#.#\n###.#\n....#\n#####\n");
}

TEST(FillMaskContiguous, OneRowLimitFillsOnlyTheSeedRow) {
  TBufferCursor c({"#####", "#####", "#####"});
  FillMaskContiguous(c, {1, 1, 4, 2}, {2, 1}, kRefs, kExact);
  EXPECT_EQ(c.Shape(), ".....\n.###.\n.....\n");
}

TEST(FillMaskContiguous, PartialValuesCarryTheFill) {
  // 24 is within 1.5 x tolerance 16 of 0 after anti-aliasing: a partial value that passes on.
  TBufferCursor c({".2.", "###", "..."});
  const uint8_t black = 0;
  const TBitmapMaskColors refs{&black};
  const TBitmapMaskRule aa{TZTKColorFormat::Gray8, 16, true, false, false};
  FillMaskContiguous(c, {0, 0, 3, 3}, {0, 0}, refs, aa);
  EXPECT_EQ(c.Shape(), "#+#\n...\n...\n");
}

TEST(FillMaskContiguous, SeedOutsideTheLimitFillsNothing) {
  TBufferCursor c({"###", "###"});
  FillMaskContiguous(c, {0, 0, 2, 2}, {2, 0}, kRefs, kExact);
  EXPECT_EQ(c.Shape(), "...\n...\n");
}

TEST(FillMaskArea, SelectsMatchesOnlyInsideTheLimit) {
  TBufferCursor c({"#.#", "#.#", "###"});
  FillMaskArea(c, {1, 1, 3, 3}, kRefs, kExact);
  EXPECT_EQ(c.Shape(), "...\n..#\n.##\n");
}
