#pragma once
// Checks shared by the tests of the run kernels of the plain blend.

#include "engine/base/ZTK.ColorTypes.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// The routines among candidates that this CPU has (the others are nullptr).
template <class R>
std::vector<R> AvailableRoutines(std::initializer_list<R> candidates) {
  std::vector<R> routines;
  for (const R routine : candidates)
    if (routine != nullptr) routines.push_back(routine);
  return routines;
}

// The run routine over a whole table against the pixel kernel one pixel after the other; the
// first few differences are reported.
template <class P, class R, class K>
void ExpectRunMatchesPixelKernel(R run, K kernel, const std::vector<P>& pixels, const std::vector<uint16_t>& values,
                                 const TColorRGB16& colour) {
  std::vector<P> expected = pixels, actual = pixels;
  for (std::size_t i = 0; i < expected.size(); ++i) kernel(colour, expected[i], values[i]);
  run(colour, actual.data(), values.data(), static_cast<int32_t>(actual.size()));
  std::size_t mismatches = 0;
  for (std::size_t i = 0; i < expected.size(); ++i) {
    if (expected[i] == actual[i]) continue;
    if (++mismatches <= 5)
      ADD_FAILURE() << "pixel " << i << " alpha " << +pixels[i].A << " value " << values[i] << ": " << +actual[i].B
                    << "," << +actual[i].G << "," << +actual[i].R << "," << +actual[i].A << " instead of "
                    << +expected[i].B << "," << +expected[i].G << "," << +expected[i].R << "," << +expected[i].A;
  }
  EXPECT_EQ(mismatches, 0u);
}

// Runs of every length up to 35 (one and two groups of sixteen with every short end) from
// starts spread over a table of pixels and values, and from the table's end (where the values
// past full scale lie), each inside a window of 56 pixels: the run routine gives the pixel
// kernel's pixels and leaves the rest of the window untouched.
template <class P, class R, class K>
void ExpectShortRunsTouchOnlyTheirOwnPixels(R run, K kernel, const std::vector<P>& pixels,
                                            const std::vector<uint16_t>& values) {
  const TColorRGB16 colour{12000, 32767, 1};
  const std::size_t window = 56;
  std::vector<std::size_t> starts;
  for (std::size_t start = 0; start + window <= pixels.size(); start += pixels.size() / 997) starts.push_back(start);
  starts.push_back(pixels.size() - window);
  for (const std::size_t start : starts)
    for (int32_t count = 0; count <= 35; ++count) {
      std::vector<P> expected(pixels.begin() + std::ptrdiff_t(start), pixels.begin() + std::ptrdiff_t(start + window));
      std::vector<P> actual = expected;
      const uint16_t* v = values.data() + start + 8;
      for (int32_t i = 0; i < count; ++i) kernel(colour, expected[std::size_t(8 + i)], v[i]);
      run(colour, actual.data() + 8, v, count);
      ASSERT_TRUE(expected == actual) << "start " << start << " count " << count;
    }
}

// A span routine: over the whole table for a few colours, and over short spans as above, a
// value of 0 leaves its pixel as it is and any other blends as the pixel kernel does.
template <class P, class R, class K>
void ExpectSpanMatchesPixelKernel(R span, K kernel, const std::vector<P>& pixels, const std::vector<uint16_t>& values) {
  const auto skipping = [&kernel](const TColorRGB16& c, P& p, uint16_t v) {
    if (v != 0) kernel(c, p, v);
  };
  for (const TColorRGB16& colour : {TColorRGB16{0, 0, 0}, TColorRGB16{32768, 32768, 32768}, TColorRGB16{12000, 32767, 1}})
    ExpectRunMatchesPixelKernel(span, skipping, pixels, values, colour);
  ExpectShortRunsTouchOnlyTheirOwnPixels(span, skipping, pixels, values);
}
