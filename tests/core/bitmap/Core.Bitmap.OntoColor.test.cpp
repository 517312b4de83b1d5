#include "core/bitmap/Core.Bitmap.OntoColor.h"

#include "engine/composite/ZTK.Composite.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class BlendOntoColor : public TEngineTest {};

// Every alpha with colours below, at and above the destination's, against the engine's Blend
// routine onto RGB8 pixels filled with the colour; counts that end in and out of whole blocks
// of eight, with a guard after the last pixel that must stay untouched.
TEST_F(BlendOntoColor, MatchesTheBlendRoutineOntoPixelsOfTheColour) {
  const TLineCombineEvent blend =
      LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGB8, TZTKBlendMode::Blend)];
  std::vector<TColorRGBA8> source;
  for (uint32_t alpha = 0; alpha < 256; ++alpha)
    for (uint32_t value : {0u, 1u, 77u, 128u, 200u, 254u, 255u})
      source.push_back({uint8_t(value), uint8_t(255 - value), uint8_t(value * 3 + alpha), uint8_t(alpha)});
  const auto* bytes = reinterpret_cast<const uint8_t*>(source.data());
  for (const TColorRGB8 colour : {TColorRGB8{255, 255, 255}, TColorRGB8{0, 0, 0}, TColorRGB8{10, 200, 128}})
    for (const uint32_t count : {0u, 1u, 7u, 8u, 9u, 63u, 64u, uint32_t(source.size())}) {
      std::vector<TColorRGB8> expected(count + 1, colour);
      expected[count] = {1, 2, 3};
      std::vector<TColorRGB8> fused(count + 1, TColorRGB8{9, 9, 9});
      fused[count] = {1, 2, 3};
      blend(bytes, expected.data(), count, 255, nullptr);
      BlendOntoColorRGB8(bytes, reinterpret_cast<uint8_t*>(fused.data()), count, colour);
      EXPECT_EQ(fused, expected) << "colour " << int(colour.R) << ", count " << count;
    }
}

}  // namespace
