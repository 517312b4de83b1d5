#include "view/ZTK.CheckerUnder.h"

#include "engine/composite/ZTK.Composite.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace CheckerUnderTests {

struct TRunCase {
  const char* Name;
  int32_t X, Y, Count;
  // Of every 16 pixels, how many from the start of the group are opaque and how many after
  // them transparent; the rest are translucent.
  int Opaque, Transparent;
};

}  // namespace CheckerUnderTests

// Squares laid under the pixels that are not opaque give what laying the squares under the
// whole run and blending the run over them gives, for both blends the views use.
TEST(ZTKCheckerUnder, GivesTheSquaresThenBlendPicture) {
  using namespace CheckerUnderTests;
  InitCompositeTables();
  const TZTKCheckerboard board{0xFFCCCCCCu, 0xFFFFFFFFu, 2, -3, 5};
  const TRunCase cases[] = {
      {"opaque", 5, 7, 300, 16, 0},        {"transparent", -9, 2, 70, 0, 16},
      {"translucent", 1, 1, 600, 0, 0},    {"mixed", 13, -4, 517, 5, 3},
      {"single", 0, 0, 1, 0, 0},           {"odd runs", 2, 9, 41, 9, 6},
  };
  std::mt19937 random(120);
  for (const TZTKBlendMode mode : {TZTKBlendMode::Blend, TZTKBlendMode::BlendPreMult}) {
    const TLineCombineEvent blend = LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, mode)];
    for (const TRunCase& c : cases) {
      std::vector<uint32_t> source(std::size_t(c.Count));
      for (int32_t i = 0; i < c.Count; ++i) {
        const int k = i % 16;
        const uint32_t alpha = k < c.Opaque ? 255u : k < c.Opaque + c.Transparent ? 0u : random() % 255;
        uint32_t color = random() & 0x00FFFFFFu;
        if (mode == TZTKBlendMode::BlendPreMult) {
          // Premultiplied: no channel above alpha.
          const uint32_t b = (color & 0xFF) * alpha / 255, g = (color >> 8 & 0xFF) * alpha / 255,
                         r = (color >> 16 & 0xFF) * alpha / 255;
          color = r << 16 | g << 8 | b;
        }
        source[std::size_t(i)] = color | alpha << 24;
      }
      std::vector<uint32_t> expected(source.size());
      for (int32_t i = 0; i < c.Count; ++i) {
        expected[std::size_t(i)] = board.At(int64_t(c.X) + i, c.Y);
      }
      blend(source.data(), expected.data(), uint32_t(c.Count), 255, nullptr);
      std::vector<uint32_t> actual = source;
      CompositeOverCheckerboard(actual.data(), c.X, c.Y, c.Count, board, blend);
      EXPECT_EQ(actual, expected) << c.Name << (mode == TZTKBlendMode::Blend ? ", straight" : ", premultiplied");
    }
  }
}

// The views copy an opaque level instead of blending it: blend at full master alpha must take
// an opaque pixel as it is over any destination.
TEST(ZTKCheckerUnder, BlendTakesAnOpaquePixelAsItIs) {
  InitCompositeTables();
  const TLineCombineEvent blend =
      LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, TZTKBlendMode::Blend)];
  std::mt19937 random(7);
  std::vector<uint32_t> source(4096), destination(4096);
  for (std::size_t i = 0; i < source.size(); ++i) {
    source[i] = 0xFF000000u | (random() & 0x00FFFFFFu);
    destination[i] = random();
  }
  blend(source.data(), destination.data(), uint32_t(source.size()), 255, nullptr);
  EXPECT_EQ(destination, source);
}
