/*
 * Checks the formulas that combine a stroke's colour with the pixel under it, first as plain
 * channel functions and then through the merge procedures chosen for a stroke. Setting up hands
 * the procedures the merge opacity, selecting picks the attribute and the alpha lock, and merging
 * then applies them to one pixel or a run. Channels run to 32768 in 16 bits and to 255 in 8 bits,
 * and the two depths round differently, so each has its own table. The last case runs two sets of
 * procedures on two threads to show that they share no state.
 */
#include "paintcore/Core.PaintCore.StrokeAttributes.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

using A = TPaintCoreStrokeAttribute;

struct TFormulaCase {
  A Attribute;
  int32_t S, D, Expected;
};

TEST(StrokeAttributeFormulas, SixteenBit) {
  // The first number is the stroke's channel, the second the pixel's. Screen of 16384 and 8192 is
  // their sum less their product, 24576 - 4096 = 20480. Results are held within the range:
  // Substractive gives 20000 + 20000 - 32768 = 7232 but stops at 0 for smaller sums, and
  // ColorDodge stops at 32768. ColorBurn with 0 and ColorDodge with 32768 would divide by zero and
  // have fixed results.
  const TFormulaCase cases[] = {
      {A::Darken, 16384, 8192, 8192},      {A::Lighten, 16384, 8192, 8192},    {A::Multiply, 16384, 8192, 4096},
      {A::Screen, 16384, 8192, 20480},     {A::Difference, 16384, 8192, 8192}, {A::Exclusion, 16384, 8192, 16384},
      {A::ColorBurn, 16384, 8192, 0},      {A::ColorBurn, 32768, 24576, 24576}, {A::ColorBurn, 0, 100, 0},
      {A::Substractive, 16384, 8192, 0},   {A::Substractive, 20000, 20000, 7232},
      {A::ColorDodge, 16384, 8192, 16384}, {A::ColorDodge, 32768, 5, 32768},   {A::ColorDodge, 30000, 30000, 32768},
      {A::HardLight, 16384, 8192, 8192},   {A::HardLight, 8192, 16384, 8192},  {A::SoftLight, 16384, 8192, 8192},
      {A::Average, 16384, 8192, 12288},    {A::Overlay, 16384, 8192, 8192},    {A::Overlay, 8192, 16384, 8192},
      {A::Multiply, 32768, 32768, 32768},  {A::Screen, 0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StrokeAttributeChannel16(c.Attribute, c.S, c.D), c.Expected) << int(c.Attribute) << " " << c.S << " " << c.D;
}

TEST(StrokeAttributeFormulas, EightBit) {
  // Some of the 8-bit formulas scale by 256 although the channel ends at 255, and the expected
  // values keep that. Substractive gives 200 + 100 - 256 = 44, and Exclusion of 255 with 255 gives
  // 510 - 508 = 2 rather than 0. Multiply of 255 with 255 must still give 255, or white would
  // darken with repeated painting.
  const TFormulaCase cases[] = {
      {A::Darken, 128, 64, 64},      {A::Multiply, 128, 64, 32},   {A::Screen, 128, 64, 160},
      {A::Difference, 128, 64, 64},  {A::Exclusion, 128, 64, 128}, {A::Exclusion, 255, 255, 2},
      {A::ColorBurn, 128, 64, 0},    {A::ColorBurn, 0, 64, 0},     {A::ColorBurn, 255, 200, 200},
      {A::Substractive, 128, 64, 0}, {A::Substractive, 200, 100, 44},
      {A::ColorDodge, 128, 64, 129}, {A::ColorDodge, 255, 3, 255}, {A::HardLight, 128, 64, 66},
      {A::HardLight, 64, 128, 64},   {A::SoftLight, 128, 64, 63},  {A::Average, 128, 64, 96},
      {A::Overlay, 128, 64, 64},     {A::Overlay, 64, 128, 66},    {A::Multiply, 255, 255, 255},
  };
  for (const auto& c : cases)
    EXPECT_EQ(StrokeAttributeChannel8(c.Attribute, c.S, c.D), c.Expected) << int(c.Attribute) << " " << c.S << " " << c.D;
  // A value outside the known attributes returns the stroke's channel unchanged.
  EXPECT_EQ(StrokeAttributeChannel8(static_cast<A>(40), 7, 9), 7);
}

class StrokeAttributeProcs : public ::testing::Test {
protected:
  void Select(A attribute, bool lock = false) {
    // The opacity goes in as the member itself, not as a number fixed for the stroke: cases change
    // it after this call and the next merge uses the new value. It must therefore live as long as
    // the procedures are in use.
    Procs.SetupStrokeAttributes(Opacity);
    Procs.Select(lock, attribute);
  }
  uint16_t Opacity = 0x8000;
  TPaintCoreMergeProcs Procs;
};

TEST_F(StrokeAttributeProcs, FullOpacityTakesTheFormulaInEveryFormat) {
  const TColorRGB16 colour{16384, 8192, 32768};
  for (int a = 0; a < PaintCoreStrokeAttributeCount; ++a) {
    const A attribute = static_cast<A>(a);
    Select(attribute);
    // Darken and Lighten are expected as the plain smaller and larger channel, not through the
    // channel function: Lighten of 16384 over 8192 is 16384 here, while the table above has 8192
    // for it.
    const auto f16 = [&](int32_t s, int32_t d) {
      if (attribute == A::Darken) return std::min(s, d);
      if (attribute == A::Lighten) return std::max(s, d);
      return StrokeAttributeChannel16(attribute, s, d);
    };
    TColorRGB16 rgb16{8192, 16384, 4096};
    const TColorRGB16 before = rgb16;
    Procs.Merge(Procs.MergeBlendExRGB16, colour, rgb16, 0x8000);
    EXPECT_EQ(rgb16, (TColorRGB16{uint16_t(f16(colour.B, before.B)), uint16_t(f16(colour.G, before.G)),
                                  uint16_t(f16(colour.R, before.R))}))
        << a;
    TColorRGBA16 rgba16{8192, 16384, 4096, 0x8000};
    Procs.Merge(Procs.MergeBlendExRGBA16, colour, rgba16, 0x8000);
    // On an opaque pixel the format with alpha must give the same colours as the one without, and
    // leave alpha full.
    EXPECT_EQ(rgba16, (TColorRGBA16{rgb16.B, rgb16.G, rgb16.R, 0x8000})) << a;
  }
}

// The opacity weighs the formula against the stroke's own colour, not against the pixel. At 0 the
// stroke still paints, exactly as a plain blend would.
TEST_F(StrokeAttributeProcs, ZeroOpacityLeavesTheColourUnaltered) {
  Opacity = 0;
  const TColorRGB16 colour{1000, 20000, 32768};
  for (int a = 0; a < PaintCoreStrokeAttributeCount; ++a) {
    Select(static_cast<A>(a));
    TColorRGB16 rgb16{500, 600, 700}, plain16 = rgb16;
    Procs.Merge(Procs.MergeBlendExRGB16, colour, rgb16, 20000);
    BlendRGB16OnRGB16(colour, plain16, 20000);
    EXPECT_EQ(rgb16, plain16) << a;
    TColorRGBA8 rgba8{10, 20, 30, 200};
    Procs.Merge(Procs.MergeBlendExRGBA8, colour, rgba8, 20000);
    TColorRGBA8 plain8{10, 20, 30, 200};
    // For 8-bit pixels the first attribute blends the 16-bit colour directly, while the others
    // first reduce colour and value to 8 bits. The two ways round differently, so each needs its
    // own expected blend.
    if (a == 0) BlendRGB16OnRGBA8(colour, plain8, 20000);
    else BlendRGB8OnRGBA8({Channel16To8[1000], Channel16To8[20000], 255}, plain8, Channel16To8[20000]);
    EXPECT_EQ(rgba8, plain8) << a;
  }
}

// A pixel with alpha 0 has no colour to combine with, so the stroke's colour is taken as it is and
// alpha becomes full. In 8 bits, 16384 turns into 128 and 32768 into 255.
TEST_F(StrokeAttributeProcs, TransparentPixelsTakeTheColourUnaltered) {
  Select(A::Difference);
  const TColorRGB16 colour{32768, 0, 16384};
  TColorRGBA16 rgba16{0, 0, 0, 0};
  Procs.Merge(Procs.MergeBlendExRGBA16, colour, rgba16, 0x8000);
  EXPECT_EQ(rgba16, (TColorRGBA16{32768, 0, 16384, 0x8000}));
  TColorRGBA8 rgba8{0, 0, 0, 0};
  Procs.Merge(Procs.MergeBlendExRGBA8, colour, rgba8, 0x8000);
  EXPECT_EQ(rgba8, (TColorRGBA8{255, 0, 128, 255}));
}

TEST_F(StrokeAttributeProcs, MultiplyWithWhiteKeepsAndWithBlackGivesBlack) {
  Select(A::Multiply);
  const TColorRGB16 colour{4096, 8192, 16384};
  TColorRGB16 white{32768, 32768, 32768}, black{0, 0, 0};
  Procs.Merge(Procs.MergeBlendExRGB16, colour, white, 0x8000);
  Procs.Merge(Procs.MergeBlendExRGB16, colour, black, 0x8000);
  EXPECT_EQ(white, colour);
  EXPECT_EQ(black, (TColorRGB16{0, 0, 0}));
  TColorRGB8 white8{255, 255, 255};
  Procs.Merge(Procs.MergeBlendExRGB8, colour, white8, 0x8000);
  // White must give the converted colour exactly, without a further loss from the 8-bit
  // multiplication.
  EXPECT_EQ(white8, (TColorRGB8{Channel16To8[4096], Channel16To8[8192], Channel16To8[16384]}));
}

TEST_F(StrokeAttributeProcs, ValueZeroChangesNothingAndOpacityIsReadPerPixel) {
  const TColorRGB16 colour{32768, 32768, 32768};
  for (int a = 0; a < PaintCoreStrokeAttributeCount; ++a) {
    Select(static_cast<A>(a));
    TColorRGB8 rgb8{1, 2, 3};
    TColorRGB16 rgb16{1, 2, 3};
    Procs.Merge(Procs.MergeBlendExRGB8, colour, rgb8, 0);
    Procs.Merge(Procs.MergeBlendExRGB16, colour, rgb16, 0);
    EXPECT_EQ(rgb8, (TColorRGB8{1, 2, 3})) << a;
    EXPECT_EQ(rgb16, (TColorRGB16{1, 2, 3})) << a;
  }
  Select(A::Multiply);
  TColorRGB16 pixel{16384, 16384, 16384};
  // Set after Select and without a new setup, so the merge has to read the opacity at the time of
  // the call. At 0 the pixel becomes the white colour; at full opacity, Multiply with white leaves
  // it at 16384.
  Opacity = 0;
  Procs.Merge(Procs.MergeBlendExRGB16, colour, pixel, 0x8000);
  EXPECT_EQ(pixel, colour);
  Opacity = 0x8000;
  // The merge before has turned the pixel white, so it is set back to give the second one the same
  // start.
  pixel = {16384, 16384, 16384};
  Procs.Merge(Procs.MergeBlendExRGB16, colour, pixel, 0x8000);
  EXPECT_EQ(pixel, (TColorRGB16{16384, 16384, 16384}));
}

TEST_F(StrokeAttributeProcs, RunFormMatchesThePixelForm) {
  for (int a = 0; a < PaintCoreStrokeAttributeCount; ++a) {
    for (bool lock : {false, true}) {
      Select(static_cast<A>(a), lock);
      // Partial opacity makes both the formula and the plain colour count in the result, so a run
      // that mishandled either would differ.
      Opacity = 20000;
      const TColorRGB16 colour{30000, 100, 17000};
      TColorRGBA8 run[64], single[64];
      uint16_t values[64];
      for (int i = 0; i < 64; ++i) {
        run[i] = single[i] = {uint8_t(i * 3), uint8_t(255 - i), uint8_t(i * 7), uint8_t(i * 4)};
        // Values rise from 0 to 32256 while alpha rises from 0 to 252, so the run crosses
        // untouched, transparent and partly covered pixels.
        values[i] = uint16_t(i * 512);
        Procs.Merge(Procs.MergeBlendExRGBA8, colour, single[i], values[i]);
      }
      Procs.MergeRun(Procs.MergeBlendExRGBA8, colour, run, values, 64);
      for (int i = 0; i < 64; ++i) EXPECT_EQ(run[i], single[i]) << a << " " << i;
    }
  }
}

}  // namespace

namespace {

// Two operations on two threads, each with its own slots and merge opacity, as a brush stroke
// and a fill on another document run at once: neither sees the other's choice.
TEST(StrokeAttributeStress, OperationsOnTwoThreadsKeepTheirOwnState) {
  const auto run = [](TPaintCoreStrokeAttribute attribute, uint16_t opacity, std::vector<TColorRGBA8>& out) {
    TPaintCoreMergeProcs procs;
    procs.SetupStrokeAttributes(opacity);
    // The two operations differ in alpha lock as well as in attribute and opacity, so a choice
    // leaking from one thread to the other would change its pixels.
    procs.Select(attribute == TPaintCoreStrokeAttribute::None, attribute);
    std::vector<uint16_t> values(out.size());
    for (std::size_t i = 0; i < out.size(); ++i) {
      out[i] = {uint8_t(i), uint8_t(i * 3), uint8_t(i * 5), uint8_t(i * 7)};
      // The remainder keeps the values within 0 to 32768, the full range including its upper end.
      values[i] = uint16_t(i * 97 % 32769);
    }
    // Each pass paints over the result of the one before, which lengthens the time the threads
    // overlap and lets a wrong pixel carry on into the later passes.
    for (int pass = 0; pass < 20; ++pass)
      procs.MergeRun(procs.MergeBlendExRGBA8, TColorRGB16{30000, 100, 17000}, out.data(), values.data(),
                     int32_t(out.size()));
  };
  std::vector<TColorRGBA8> expectedA(4096), expectedB(4096), a(4096), b(4096);
  // The expected pixels come from the same code run alone, one operation after the other, before a
  // thread is started.
  run(TPaintCoreStrokeAttribute::SoftLight, 12000, expectedA);
  run(TPaintCoreStrokeAttribute::None, 32768, expectedB);
  std::thread first([&] { run(TPaintCoreStrokeAttribute::SoftLight, 12000, a); });
  std::thread second([&] { run(TPaintCoreStrokeAttribute::None, 32768, b); });
  // Both threads must have ended before their vectors are read; each wrote only to its own.
  first.join();
  second.join();
  EXPECT_EQ(a, expectedA);
  EXPECT_EQ(b, expectedB);
}

}  // namespace
