#include "core/bitmap/Core.Bitmap.Blur.Kernel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

// Straight convolution with clamped indices: the definition the run-length blur must meet.
template <class T>
std::vector<T> SlowBlur(const TBlurKernel& k, const std::vector<T>& in) {
  const int n = static_cast<int>(in.size());
  std::vector<T> out(n);
  for (int l = 0; l < n; ++l) {
    int64_t sum = 0;
    for (int o = -k.Radius; o < k.Radius; ++o) sum += int64_t(k.Weight(o)) * in[std::clamp(l + o, 0, n - 1)];
    out[l] = static_cast<T>(sum / k.Total);
  }
  return out;
}

template <class T>
std::vector<T> Blur(const TBlurKernel& k, const std::vector<T>& in) {
  std::vector<T> out(in.size());
  TBlurLineBuffer buffer(static_cast<int>(in.size()));
  buffer.BlurLine(k, in.data(), out.data(), static_cast<int>(in.size()));
  return out;
}

}  // namespace

TEST(TBlurKernel, RadiusOneHasWeights255AndOne) {
  const TBlurKernel k(1.0f);
  EXPECT_EQ(k.Radius, 1);
  EXPECT_EQ(k.Weight(0), 255);
  EXPECT_EQ(k.Weight(-1), 1);
  EXPECT_EQ(k.Weight(1), 1);
  EXPECT_EQ(k.Total, 256);
}

TEST(TBlurKernel, RadiusTenWeights) {
  const TBlurKernel k(10.0f);
  EXPECT_EQ(k.Radius, 10);
  const int expected[] = {255, 241, 204, 154, 105, 63, 34};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(k.Weight(i), expected[i]);
    EXPECT_EQ(k.Weight(-i), expected[i]);
  }
  EXPECT_LE(k.Weight(10), 1);
}

TEST(TBlurLineBuffer, RadiusOneMixesTheLeftNeighbour) {
  const TBlurKernel k(1.0f);
  const std::vector<uint8_t> in = {0, 255, 255, 0, 100};
  const auto out = Blur(k, in);
  for (int l = 0; l < 5; ++l) {
    SCOPED_TRACE(l);
    EXPECT_EQ(out[l], (in[std::max(l - 1, 0)] + 255 * in[l]) / 256);
  }
}

TEST(TBlurLineBuffer, ConstantLinesStayExact) {
  for (float radius : {1.0f, 3.5f, 10.0f, 50.0f}) {
    SCOPED_TRACE(radius);
    const TBlurKernel k(radius);
    EXPECT_EQ(Blur(k, std::vector<uint8_t>(37, 200)), std::vector<uint8_t>(37, 200));
    EXPECT_EQ(Blur(k, std::vector<uint16_t>(37, 32768)), std::vector<uint16_t>(37, 32768));
  }
}

TEST(TBlurLineBuffer, WideKernelOverFullSixteenBitValuesDoesNotOverflow) {
  const TBlurKernel k(800.0f);
  ASSERT_GT(32768 * k.Total, int64_t(1) << 31);
  EXPECT_EQ(Blur(k, std::vector<uint16_t>(50, 32768)), std::vector<uint16_t>(50, 32768));
  std::vector<uint16_t> half(50, 0);
  std::fill(half.begin() + 25, half.end(), 32768);
  EXPECT_EQ(Blur(k, half), SlowBlur(k, half));
}

TEST(TBlurLineBuffer, SinglePixelLineKeepsItsValue) {
  const TBlurKernel k(5.0f);
  EXPECT_EQ(Blur(k, std::vector<uint8_t>{77}), std::vector<uint8_t>{77});
}

TEST(TBlurLineBuffer, RunsMatchTheDirectConvolution) {
  std::mt19937 rng(7);
  for (float radius : {1.0f, 2.0f, 6.3f, 20.0f}) {
    const TBlurKernel k(radius);
    for (int n : {1, 2, 5, 17, 64, 130}) {
      SCOPED_TRACE(testing::Message() << "radius " << radius << " length " << n);
      std::vector<uint16_t> in(n);
      // Few distinct values, so that runs form.
      for (auto& v : in) v = static_cast<uint16_t>((rng() % 4) * 10000);
      EXPECT_EQ(Blur(k, in), SlowBlur(k, in));
      std::vector<uint8_t> in8(n);
      for (auto& v : in8) v = static_cast<uint8_t>(rng() % 3 == 0 ? rng() % 256 : 255);
      EXPECT_EQ(Blur(k, in8), SlowBlur(k, in8));
    }
  }
}
