/*
 * Checks the AVX2 narrowing and RGB8 packing helpers against the scalar table and against lanes
 * built by hand. The intrinsics run inside functions targeted at AVX2, which hand plain arrays
 * back to the test bodies; the fixture's processor check must come before any of those calls.
 */
#include "engine/composite/ZTK.CompositeAVX2.h"

#include "engine/composite/ZTK.ColorConversion.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <vector>

namespace {

class CompositeAVX2 : public testing::Test {
protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so no AVX2 instruction executes on a
    // processor that lacks it.
    if (!__builtin_cpu_supports("avx2")) GTEST_SKIP() << "no AVX2";
  }
};

[[gnu::target("avx2")]] std::vector<uint16_t> Narrowed(const std::vector<uint16_t>& values) {
  std::vector<uint16_t> out(values.size());
  // Each step reads and writes 16 whole values, so the size must be a multiple of 16; 65536 values
  // take 4096 steps.
  for (std::size_t i = 0; i < values.size(); i += 16)
    Store32Bytes(&out[i], NarrowChannels16To8(Load32Bytes(&values[i])));
  return out;
}

TEST_F(CompositeAVX2, NarrowingIsTheTableForEverySixteenBitValue) {
  std::vector<uint16_t> values(65536);
  for (uint32_t v = 0; v < values.size(); ++v) values[v] = uint16_t(v);
  const std::vector<uint16_t> narrowed = Narrowed(values);
  for (uint32_t v = 0; v < values.size(); ++v) ASSERT_EQ(narrowed[v], Channel16To8[v]) << v;
}

[[gnu::target("avx2")]] void NarrowPixels(const uint16_t* wide, uint8_t* narrow) {
  Store32Bytes(narrow, NarrowPixels16To8(wide));
}

// Eight pixels of distinct channels keep their order and the order of their channels.
TEST_F(CompositeAVX2, NarrowedPixelsKeepTheirOrder) {
  std::mt19937 random(3);
  uint16_t wide[32];
  for (uint16_t& v : wide) v = uint16_t(random());
  uint8_t narrow[32];
  NarrowPixels(wide, narrow);
  for (int i = 0; i < 32; ++i) ASSERT_EQ(narrow[i], Channel16To8[wide[i]]) << i;
}

[[gnu::target("avx2")]] void RoundTripRGB8(const uint8_t* packed, uint32_t* lanes, uint8_t* back) {
  const __m256i pixels = LoadRGB8x8(packed);
  Store32Bytes(lanes, pixels);
  StoreRGB8x8(back, pixels);
}

// 24 packed bytes become eight lanes with alpha 255 and go back unchanged; the bytes around
// them stay untouched.
TEST_F(CompositeAVX2, PackedRGB8PixelsWidenToOpaqueLanesAndBack) {
  uint8_t packed[24];
  // The bytes run from 1 to 162 without repeats, so a swapped byte shows, and none equals the 0xA5
  // filler.
  for (int i = 0; i < 24; ++i) packed[i] = uint8_t(7 * i + 1);
  uint32_t lanes[8];
  uint8_t back[32];
  std::memset(back, 0xA5, sizeof back);
  RoundTripRGB8(packed, lanes, back);
  // Pixel 0 has the bytes 1, 8, 15 and becomes 0xFF0F0801.
  for (int k = 0; k < 8; ++k)
    EXPECT_EQ(lanes[k], 0xFF000000u | packed[3 * k] | packed[3 * k + 1] << 8 | packed[3 * k + 2] << 16) << k;
  EXPECT_EQ(0, std::memcmp(back, packed, 24));
  for (int i = 24; i < 32; ++i) EXPECT_EQ(back[i], 0xA5) << i;
}

}  // namespace
