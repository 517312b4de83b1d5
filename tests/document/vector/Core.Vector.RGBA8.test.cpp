#include "document/vector/Core.Vector.RGBA8.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

namespace {

// Rows of random pixels, opaque or of every alpha, blended through our span and AGG's plain
// format side by side; every cover, several colours, spans of many lengths and starts (the
// eight-pixel blocks, their scalar tail, blocks with one transparent pixel).
TEST(VectorPixelFormatRGBA8, SolidSpansMatchAGGsPlainBlender) {
  constexpr int width = 300;
  std::mt19937 random(7);
  std::vector<agg::int8u> covers(width);
  const agg::rgba8 colours[] = {{200, 120, 40, 128}, {10, 250, 99, 255}, {255, 0, 128, 1}, {5, 6, 7, 0},
                                {77, 66, 55, 254}};
  for (const bool opaque : {true, false}) {
    std::vector<agg::int8u> start(std::size_t(width) * 4);
    for (std::size_t i = 0; i < start.size(); ++i) start[i] = agg::int8u(random());
    // Opaque but for one pixel, whose block falls back to AGG's own blend; or every eleventh
    // pixel of any alpha.
    for (int x = 0; x < width; ++x)
      if (opaque ? x != 40 : x % 11 != 0) start[std::size_t(x) * 4 + 3] = 255;
    for (const agg::rgba8& colour : colours) {
      for (int cover = 0; cover < 256; ++cover) {
        for (int x = 0; x < width; ++x) covers[std::size_t(x)] = agg::int8u((cover + x * 37 * (x % 3)) & 255);
        std::vector<agg::int8u> ours = start, theirs = start;
        agg::rendering_buffer oursBuffer(ours.data(), width, 1, width * 4);
        agg::rendering_buffer theirsBuffer(theirs.data(), width, 1, width * 4);
        TVectorPixelFormatRGBA8 oursFormat(oursBuffer);
        agg::pixfmt_bgra32_plain theirsFormat(theirsBuffer);
        const int from = cover % 13, len = width - from - cover % 7;
        oursFormat.blend_solid_hspan(from, 0, unsigned(len), colour, covers.data());
        theirsFormat.blend_solid_hspan(from, 0, unsigned(len), colour, covers.data());
        ASSERT_EQ(0, std::memcmp(ours.data(), theirs.data(), ours.size()))
            << "cover " << cover << " alpha " << int(colour.a) << " opaque " << opaque;
      }
    }
  }
}

}  // namespace
