#include "paintcore/Core.PaintCore.BufferTransformation.h"

#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.RowBands.h"
#include "paintcore/Core.PaintCore.ScaledMasks.h"
#include "tests/paintcore/Core.PaintCore.PaintCoreTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

using TX = TPaintCoreBufferTransformation;

TPaintCoreBuffer Gray16(int32_t w, int32_t h, uint16_t value) {
  TPaintCoreBuffer buffer = TPaintCoreBuffer::Create(w, h, TZTKColorFormat::Gray16);
  auto* p = reinterpret_cast<uint16_t*>(buffer.Data());
  std::fill(p, p + std::size_t(w) * h, value);
  return buffer;
}

uint16_t At(const TPaintCoreBuffer& b, int32_t x, int32_t y) {
  uint16_t v;
  std::memcpy(&v, b.Pixel(x, y), sizeof(v));
  return v;
}

void ExpectArgumentError(auto call, const QString& message) {
  try {
    call();
    FAIL() << "no error: " << message.toStdString();
  } catch (const EPaintCoreArgumentError& e) {
    EXPECT_EQ(e.Message(), message);
  }
}

TEST(BufferTransformation, RotatesAndScalesToTheExpectedSizes) {
  struct TCase {
    int32_t W, H;
    float Scale;
    uint16_t Angle;
    int32_t ExpectW, ExpectH;
  };
  const TCase cases[] = {
      {30, 10, 1.0f, 90, 10, 30}, {30, 10, 1.0f, 270, 10, 30}, {30, 10, 1.0f, 360, 30, 10},
      {30, 10, 1.0f, 0, 30, 10},  {4, 4, 0.1f, 0, 2, 2},       {10, 20, 2.0f, 360, 20, 40},
  };
  for (const TCase& c : cases) {
    const TPaintCoreBuffer out = TX::RotateScale(Gray16(c.W, c.H, 32768).View(), c.Scale, c.Angle, TPaintCoreQuality::Linear);
    EXPECT_EQ(out.Width(), c.ExpectW) << c.Angle << " " << c.Scale;
    EXPECT_EQ(out.Height(), c.ExpectH) << c.Angle << " " << c.Scale;
    EXPECT_EQ(out.Format(), TZTKColorFormat::Gray16);
  }
}

TEST(BufferTransformation, BilinearGray16StaysInRangeAndFadesAtTheEdge) {
  const TPaintCoreBuffer mask = Gray16(101, 101, 32768);
  const TPaintCoreBuffer out = TX::RotateScale(mask.View(), 1.3f, 37, TPaintCoreQuality::Linear);
  int32_t full = 0;
  for (int32_t y = 0; y < out.Height(); ++y)
    for (int32_t x = 0; x < out.Width(); ++x) {
      ASSERT_LE(At(out, x, y), 32768);
      full += At(out, x, y) == 32768;
    }
  EXPECT_GT(full, 0);
  EXPECT_EQ(At(out, 0, 0), 0);
  EXPECT_EQ(At(out, out.Width() / 2, out.Height() / 2), 32768);
}

TEST(BufferTransformation, LargeMasksDoNotOverflow) {
  // 40000 columns: x times the step no longer fits 32 bits.
  const TPaintCoreBuffer mask = Gray16(40000, 2, 32768);
  const TPaintCoreBuffer out = TX::RotateScale(mask.View(), 0.5f, 0, TPaintCoreQuality::Linear);
  ASSERT_EQ(out.Width(), 20000);
  for (int32_t x : {100, 16000, 17000, 19000, 19998}) EXPECT_EQ(At(out, x, 1), 32768) << x;
}

TEST(BufferTransformation, RefusesBadScalesAndFormats) {
  const TPaintCoreBuffer mask = Gray16(4, 4, 1);
  for (float scale : {0.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
    EXPECT_THROW(TX::RotateScale(mask.View(), scale, 0, TPaintCoreQuality::Linear), EPaintCoreArgumentError);
  const TPaintCoreBuffer rgb = TPaintCoreBuffer::Create(4, 4, TZTKColorFormat::RGB8);
  ExpectArgumentError([&] { TX::RotateScale(rgb.View(), 2, 0, TPaintCoreQuality::Linear); },
                      "Unsupported TPaintCoreBuffer linear transformation (3)");
  ExpectArgumentError([&] { TX::RotateScale(rgb.View(), 2, 0, TPaintCoreQuality::Nearest); },
                      "Unsupported TPaintCoreBuffer nearest transformation (3)");
  TPaintCoreBuffer gray8 = TPaintCoreBuffer::Create(4, 4, TZTKColorFormat::Gray8);
  ExpectArgumentError([&] { TX::Flip(gray8, TPaintCoreFlipDirection::Vertical); },
                      "Unsupported TPaintCoreBuffer flip (1)");
  TX::Flip(gray8, TPaintCoreFlipDirection::None);
}

TEST(BufferTransformation, NearestScalingAndRGBAEdges) {
  TPaintCoreBuffer rgba = TPaintCoreBuffer::Create(2, 2, TZTKColorFormat::RGBA8);
  const TColorRGBA8 red{0, 0, 255, 255};
  for (int32_t y = 0; y < 2; ++y)
    for (int32_t x = 0; x < 2; ++x) std::memcpy(rgba.Pixel(x, y), &red, sizeof(red));
  const TPaintCoreBuffer bilinear = TX::RotateScale(rgba.View(), 4, 360, TPaintCoreQuality::Linear);
  // Fading towards the outside keeps the colour and lowers only alpha.
  int32_t faded = 0;
  for (int32_t y = 0; y < bilinear.Height(); ++y)
    for (int32_t x = 0; x < bilinear.Width(); ++x) {
      TColorRGBA8 p;
      std::memcpy(&p, bilinear.Pixel(x, y), sizeof(p));
      if (p.A == 0) continue;
      EXPECT_EQ(p.R, 255);
      EXPECT_EQ(p.B, 0);
      faded += p.A < 255;
    }
  EXPECT_GT(faded, 0);
  const TPaintCoreBuffer nearest = TX::RotateScale(rgba.View(), 4, 360, TPaintCoreQuality::Nearest);
  ASSERT_EQ(nearest.Width(), 8);
  TColorRGBA8 inner;
  std::memcpy(&inner, nearest.Pixel(4, 4), sizeof(inner));
  EXPECT_EQ(inner, red);
}

TEST(BufferTransformation, FlipsInPlace) {
  TPaintCoreBuffer mask = Gray16(3, 2, 0);
  auto* p = reinterpret_cast<uint16_t*>(mask.Data());
  for (int i = 0; i < 6; ++i) p[i] = static_cast<uint16_t>(i);
  TX::Flip(mask, TPaintCoreFlipDirection::Vertical);
  EXPECT_EQ(std::vector<uint16_t>(p, p + 6), (std::vector<uint16_t>{2, 1, 0, 5, 4, 3}));
  TX::Flip(mask, TPaintCoreFlipDirection::Horizontal);
  EXPECT_EQ(std::vector<uint16_t>(p, p + 6), (std::vector<uint16_t>{5, 4, 3, 2, 1, 0}));
  TX::Flip(mask, TPaintCoreFlipDirection::VerticalHorizontal);
  EXPECT_EQ(std::vector<uint16_t>(p, p + 6), (std::vector<uint16_t>{0, 1, 2, 3, 4, 5}));
}

// A mask of every kind of value, 0 and full included, from a fixed sequence.
TPaintCoreBuffer NoiseGray16(int32_t w, int32_t h, uint32_t seed) {
  TPaintCoreBuffer buffer = TPaintCoreBuffer::Create(w, h, TZTKColorFormat::Gray16);
  auto* p = reinterpret_cast<uint16_t*>(buffer.Data());
  for (std::size_t i = 0; i < std::size_t(w) * h; ++i) {
    seed = seed * 1664525u + 1013904223u;
    const uint32_t r = seed >> 8;
    p[i] = static_cast<uint16_t>(r % 7 == 0 ? 0 : r % 7 == 1 ? 32768 : r % 32769);
  }
  return buffer;
}

// FNV-1a of the buffer's size and pixels.
uint64_t HashOf(const TPaintCoreBuffer& b) {
  uint64_t h = 1469598103934665603ull;
  const auto mix = [&h](uint8_t byte) { h = (h ^ byte) * 1099511628211ull; };
  for (const int32_t side : {b.Width(), b.Height()})
    for (int i = 0; i < 4; ++i) mix(uint8_t(uint32_t(side) >> (8 * i)));
  for (std::size_t i = 0; i < std::size_t(b.Width()) * b.Height() * b.Bpp(); ++i) mix(b.Data()[i]);
  return h;
}

// Runs check on one thread and with row bands on the pool, then restores the switch.
template <class F>
void OnOneThreadAndOnThePool(F check) {
  const TZTKParallelMode mode = PaintCoreDabWalk::ParallelMode.load();
  for (const TZTKParallelMode walk : {TZTKParallelMode::SingleThreaded, TZTKParallelMode::MultiThreaded}) {
    PaintCoreDabWalk::ParallelMode = walk;
    check();
  }
  PaintCoreDabWalk::ParallelMode = mode;
}

// Pins the exact values of the unrotated bilinear Gray16 scaling and of the sub-pixel shift,
// on one thread and in row bands on the pool (masks of 64 x 64 pixels and more).
TEST(BufferTransformation, Gray16ScaleAndShiftKeepTheirValues) {
  struct TCase {
    int32_t W, H;
    float Scale;
    float Fx, Fy;
    uint64_t Scaled, Into, Shifted;
  };
  const TCase cases[] = {
      {7, 5, 0.3f, 0.25f, 0.75f, 0xb4d3383dfd5f7f1bull, 0x61a83afb005cd2f7ull, 0x26e9ceafb08a382full},
      {9, 9, 1.0f, 0.5f, 0.0f, 0x46399b66cf6432feull, 0x46399b66cf6432feull, 0x7a74d5c180913659ull},
      {31, 31, 0.77f, 0.0f, 0.4f, 0xc0591ec6b7cc9f44ull, 0x7623f6efa622f8acull, 0x6482e2d7b15a13b6ull},
      {31, 17, 1.7f, 0.9f, 0.1f, 0x1bc872c98a5b9debull, 0x1f6245e1b1ca8f6ull, 0x1717335ee648f1b7ull},
      {101, 101, 0.55f, 0.33f, 0.66f, 0x5061d2b1f4c837f7ull, 0xebcc868284069306ull, 0x59548e061fa0906bull},
      {201, 201, 0.93f, 0.125f, 0.875f, 0x6e8e48d5d9d8070cull, 0x9709b3d14b96920aull, 0x570831cf285610a4ull},
      {401, 401, 0.41f, 0.6f, 0.2f, 0x5a93529543c2296eull, 0x4cbfe343ab3aa3b7ull, 0x9d2c24e3f91971bbull},
      {150, 90, 2.3f, 0.01f, 0.99f, 0xf01feebc62d894c2ull, 0xf01feebc62d894c2ull, 0x7f00de3ca90c8520ull},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.W << "x" << c.H << " at " << c.Scale);
    const TPaintCoreBuffer mask = NoiseGray16(c.W, c.H, uint32_t(c.W * 31 + c.H));
    OnOneThreadAndOnThePool([&] {
      TPaintCoreBuffer scaled = TX::RotateScale(mask.View(), c.Scale, 0, TPaintCoreQuality::Linear);
      EXPECT_EQ(HashOf(scaled), c.Scaled);
      TPaintCoreBuffer into = TPaintCoreBuffer::Create(scaled.Width(), scaled.Height(), TZTKColorFormat::Gray16);
      TX::Scale(mask.View(), into, TPaintCoreQuality::Linear);
      EXPECT_EQ(HashOf(into), c.Into);
      TPaintCoreBufferSubsample::Shift(scaled, c.Fx, c.Fy);
      EXPECT_EQ(HashOf(scaled), c.Shifted);
    });
  }
}

// Paint data of a stroke whose brush was built at strokeSize, sized and turned per dab.
struct TScaledMaskStroke {
  explicit TScaledMaskStroke(uint16_t strokeSize, TPaintCoreQuality quality = TPaintCoreQuality::Linear) {
    TPaintCorePaintSettings settings;
    settings.BrushSettings.Size_Size = strokeSize;
    Data.Setup(settings, nullptr, quality, {TPaintCoreFeature::Size, TPaintCoreFeature::Angle});
  }
  TPaintCoreRandom Random;
  TPaintCorePaintData Data{Random};
};

// A stroke's scaled mask forms, kept by working size and shifted into the dab's mask, against
// the one pass that scales and shifts: the same pixels for sizes met for the first time and
// again, with and without a shift, on one thread and in row bands on the pool.
TEST(PaintCoreScaledMasks, KeptFormsShiftToTheOnePassPixels) {
  TScaledMaskStroke stroke(101);
  TPaintCorePaintData& data = stroke.Data;
  const TPaintCoreBuffer mask = NoiseGray16(101, 101, 77);
  struct TDab {
    uint16_t Size;
    float Fx, Fy;
  };
  const TDab dabs[] = {{60, 0.25f, 0.5f}, {60, 0.0f, 0.0f}, {33, 0.9f, 0.1f}, {60, 0.5f, 0.0f}, {250, 0.1f, 0.7f},
                       {33, 0.0f, 0.4f},  {7, 0.6f, 0.6f},  {1, 0.3f, 0.2f},  {250, 0.0f, 0.0f}, {7, 0.6f, 0.6f}};
  OnOneThreadAndOnThePool([&] {
    TPaintCoreScaledMasks forms;
    TPaintCoreBuffer expected, actual;
    for (const TDab& dab : dabs) {
      SCOPED_TRACE(testing::Message() << dab.Size << " at " << dab.Fx << ", " << dab.Fy);
      data.BrushSettings().Size_Size = dab.Size;
      TX::RotateScaleShift(mask.View(), data, dab.Fx, dab.Fy, expected);
      const TPaintCoreBuffer* form = forms.Scaled(mask.View(), data);
      ASSERT_NE(form, nullptr);
      TX::Shift(form->View(), dab.Fx, dab.Fy, actual);
      EXPECT_EQ(HashOf(actual), HashOf(expected));
    }
    EXPECT_EQ(forms.Count(), 5u);
  });
}

// A mask made a band of rows at a time, the bands in any order and of any height, against
// the whole-mask functions: scaled, shifted, both, neither, turned and of another quality,
// with and without the scaled form kept on the way. The same bands made into buffers of
// their own each hold their rows of the whole mask from their first row on, and the kept form
// is whole all the same; a turned mask, which the plan makes whole, is left where it is.
TEST(PaintCoreMaskRows, BandsInAnyOrderMakeTheWholeMask) {
  TScaledMaskStroke stroke(101);
  TPaintCorePaintData& data = stroke.Data;
  const TPaintCoreBuffer mask = NoiseGray16(101, 101, 41);
  struct TCase {
    uint16_t Size, Angle;
    float Fx, Fy;
    bool Kept;
  };
  const TCase cases[] = {{60, 0, 0.25f, 0.5f, true},  {60, 0, 0.0f, 0.0f, true},  {160, 0, 0.9f, 0.0f, true},
                         {101, 0, 0.3f, 0.6f, false}, {101, 0, 0.0f, 0.0f, false}, {60, 30, 0.4f, 0.2f, false},
                         {7, 0, 0.6f, 0.6f, true}};
  const auto expectOwnBands = [](const TPaintCoreMaskRows& rows, const TPaintCoreBuffer& expected, int32_t band) {
    TPaintCoreBuffer own;
    for (int32_t last = expected.Height(); last > 0; last -= band) {
      const int32_t first = std::max(0, last - band);
      rows.RowsInto(first, last, own);
      ASSERT_EQ(own.Width(), expected.Width());
      ASSERT_EQ(own.Height(), last - first);
      EXPECT_EQ(std::memcmp(own.Data(), expected.Pixel(0, first), own.Size()), 0) << "rows " << first << ".." << last;
    }
  };
  PaintCoreDabWalk::ParallelMode = TZTKParallelMode::SingleThreaded;
  for (const TCase& c : cases)
    for (const int32_t band : {1, 3, 16, 1000}) {
      SCOPED_TRACE(testing::Message() << c.Size << " turned " << c.Angle << " at " << c.Fx << ", " << c.Fy
                                      << " in bands of " << band);
      data.BrushSettings().Size_Size = c.Size;
      data.SetAngle(c.Angle);
      TPaintCoreBuffer expected, expectedForm, actual, form;
      TX::RotateScaleShift(mask.View(), data, c.Fx, c.Fy, expected);
      TX::RotateScale(mask.View(), data, expectedForm);
      TPaintCoreMaskRows rows;
      rows.PlanRotateScaleShift(mask.View(), data, c.Fx, c.Fy, actual, &form);
      ASSERT_EQ(rows.Kept(), c.Kept);
      ASSERT_EQ(actual.Width(), expected.Width());
      ASSERT_EQ(actual.Height(), expected.Height());
      // The bands from the bottom up, so that no band finds the rows above it made.
      for (int32_t last = actual.Height(); last > 0; last -= band) rows.Rows(std::max(0, last - band), last);
      EXPECT_EQ(HashOf(actual), HashOf(expected));
      if (c.Kept) {
        EXPECT_EQ(HashOf(form), HashOf(expectedForm));
      }
      TPaintCoreBuffer ownForm;
      rows.PlanRotateScaleShift(mask.View(), data, c.Fx, c.Fy, actual, &ownForm);
      EXPECT_EQ(rows.MadeWhole(), c.Angle != 0);
      if (!rows.MadeWhole()) expectOwnBands(rows, expected, band);
      if (c.Kept) {
        EXPECT_EQ(HashOf(ownForm), HashOf(expectedForm));
      }
      TPaintCoreBuffer shifted;
      TX::Shift(expectedForm.View(), c.Fx, c.Fy, expected);
      rows.PlanShift(expectedForm.View(), c.Fx, c.Fy, shifted);
      EXPECT_FALSE(rows.Kept());
      for (int32_t last = shifted.Height(); last > 0; last -= band) rows.Rows(std::max(0, last - band), last);
      EXPECT_EQ(HashOf(shifted), HashOf(expected));
      expectOwnBands(rows, expected, band);
    }
  PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
}

// A mask the plan only copies (unshifted, or not Gray16 and so never shifted) comes out as the
// source's rows, in any format: in bands of the result from the bottom up and into buffers of
// the bands' own, whose first row is the band's first.
TEST(PaintCoreMaskRows, CopiedRowsAreTheSourceRowsInEveryFormat) {
  struct TCase {
    TZTKColorFormat Format;
    int32_t Width, Height;
    float Fx, Fy;
  };
  const TCase cases[] = {{TZTKColorFormat::Gray16, 5, 5, 0.0f, 0.0f},
                         {TZTKColorFormat::RGBA8, 7, 6, 0.5f, 0.25f},
                         {TZTKColorFormat::RGBA16, 3, 9, 0.0f, 0.75f},
                         {TZTKColorFormat::Gray8, 33, 4, 0.0f, 0.0f}};
  PaintCoreDabWalk::ParallelMode = TZTKParallelMode::SingleThreaded;
  for (const TCase& c : cases)
    for (const int32_t band : {1, 2, 1000}) {
      SCOPED_TRACE(testing::Message() << int(c.Format) << " in bands of " << band);
      TPaintCoreBuffer source = TPaintCoreBuffer::Create(c.Width, c.Height, c.Format);
      for (std::size_t i = 0; i < source.Size(); ++i) source.Data()[i] = uint8_t(i * 37 + 11);
      TPaintCoreBuffer result, own;
      TPaintCoreMaskRows rows;
      rows.PlanShift(source.View(), c.Fx, c.Fy, result);
      ASSERT_FALSE(rows.MadeWhole());
      ASSERT_EQ(result.Size(), source.Size());
      std::memset(result.Data(), 0xA5, result.Size());
      for (int32_t last = result.Height(); last > 0; last -= band) {
        const int32_t first = std::max(0, last - band);
        rows.Rows(first, last);
        rows.RowsInto(first, last, own);
        ASSERT_EQ(own.Height(), last - first);
        EXPECT_EQ(std::memcmp(own.Data(), source.Pixel(0, first), own.Size()), 0) << "rows " << first << ".." << last;
      }
      EXPECT_EQ(std::memcmp(result.Data(), source.Data(), source.Size()), 0);
      std::memset(result.Data(), 0xA5, result.Size());
      rows.AllRows();
      EXPECT_EQ(std::memcmp(result.Data(), source.Data(), source.Size()), 0);
    }
  PaintCoreDabWalk::ParallelMode = TZTKParallelMode::MultiThreaded;
}

TEST(PaintCoreScaledMasks, TurnedUnscaledAndNearestDabsAndOtherMasksGoTheUsualWay) {
  TScaledMaskStroke stroke(40);
  TPaintCorePaintData& data = stroke.Data;
  const TPaintCoreBuffer mask = NoiseGray16(40, 40, 3);
  TPaintCoreScaledMasks forms;
  EXPECT_EQ(forms.Scaled(mask.View(), data), nullptr);  // the stroke's own size
  data.BrushSettings().Size_Size = 30;
  data.SetAngle(45);
  EXPECT_EQ(forms.Scaled(mask.View(), data), nullptr);
  data.SetAngle(0);
  const TPaintCoreBuffer rgba = TPaintCoreBuffer::Create(40, 40, TZTKColorFormat::RGBA8);
  EXPECT_EQ(forms.Scaled(rgba.View(), data), nullptr);
  ASSERT_NE(forms.Scaled(mask.View(), data), nullptr);
  EXPECT_EQ(forms.Count(), 1u);
  // Another mask drops the forms of the first.
  const TPaintCoreBuffer other = NoiseGray16(40, 40, 4);
  const TPaintCoreBuffer* form = forms.Scaled(other.View(), data);
  ASSERT_NE(form, nullptr);
  EXPECT_EQ(forms.Count(), 1u);
  TPaintCoreBuffer expected;
  TX::RotateScale(other.View(), data, expected);
  EXPECT_EQ(HashOf(*form), HashOf(expected));
  forms.Clear();
  EXPECT_EQ(forms.Count(), 0u);
  TScaledMaskStroke nearest(40, TPaintCoreQuality::Nearest);
  nearest.Data.BrushSettings().Size_Size = 30;
  EXPECT_EQ(forms.Scaled(mask.View(), nearest.Data), nullptr);
}

// A form begun for a queued dab is found only once it is made; meanwhile no second form of
// its size is begun. A form nothing will make is forgotten, and the caller's wait runs before
// forms go, never for the form that makes room.
TEST(PaintCoreScaledMasks, BegunFormsAreFoundOnceMade) {
  TScaledMaskStroke stroke(40);
  TPaintCorePaintData& data = stroke.Data;
  const TPaintCoreBuffer mask = NoiseGray16(40, 40, 5);
  TPaintCoreScaledMasks forms;
  int32_t waits = 0;
  forms.SetBeforeDrop([&waits] { ++waits; });
  data.BrushSettings().Size_Size = 30;
  TPaintCoreScaledMasks::TForm* form = forms.Begin(mask.View(), data);
  ASSERT_NE(form, nullptr);
  TX::RotateScale(mask.View(), data, form->Buffer);
  forms.Shaped(*form, true);
  EXPECT_EQ(forms.Find(mask.View(), data), nullptr);
  EXPECT_EQ(forms.Begin(mask.View(), data), nullptr);
  form->Made.store(true);
  EXPECT_EQ(forms.Find(mask.View(), data), &form->Buffer);
  EXPECT_EQ(forms.Bytes(), form->Buffer.Size());
  data.BrushSettings().Size_Size = 20;
  TPaintCoreScaledMasks::TForm* unmade = forms.Begin(mask.View(), data);
  ASSERT_NE(unmade, nullptr);
  forms.Shaped(*unmade, false);
  EXPECT_EQ(forms.Count(), 1u);
  EXPECT_NE(forms.Begin(mask.View(), data), nullptr);
  EXPECT_EQ(waits, 0);
  forms.Clear();
  EXPECT_EQ(waits, 1);
  EXPECT_EQ(forms.Count(), 0u);
  forms.Clear();
  EXPECT_EQ(waits, 1);
}

// A stroke after the first makes its forms in the memory of the last one's: Clear forgets
// the forms, not their buffers, and a form made there is the one made anew.
TEST(PaintCoreScaledMasks, ClearedFormsKeepTheirMemoryForTheNextStroke) {
  TScaledMaskStroke stroke(40);
  TPaintCorePaintData& data = stroke.Data;
  const TPaintCoreBuffer mask = NoiseGray16(40, 40, 6);
  TPaintCoreScaledMasks forms;
  data.BrushSettings().Size_Size = 30;
  const TPaintCoreBuffer* first = forms.Scaled(mask.View(), data);
  ASSERT_NE(first, nullptr);
  const uint8_t* memory = first->Data();
  const std::size_t bytes = forms.Bytes();
  forms.Clear();
  EXPECT_EQ(forms.Count(), 0u);
  EXPECT_EQ(forms.Bytes(), bytes);
  EXPECT_EQ(forms.Find(mask.View(), data), nullptr);
  const TPaintCoreBuffer other = NoiseGray16(40, 40, 7);
  const TPaintCoreBuffer* again = forms.Scaled(other.View(), data);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->Data(), memory);
  EXPECT_EQ(forms.Bytes(), bytes);
  EXPECT_EQ(forms.Count(), 1u);
  TPaintCoreBuffer expected;
  TX::RotateScale(other.View(), data, expected);
  EXPECT_EQ(HashOf(*again), HashOf(expected));
}

// Forms past the cap are dropped and made anew: the kept bytes stay under it.
TEST(PaintCoreScaledMasks, KeepsNoMoreThanItsCap) {
  TScaledMaskStroke stroke(999);
  TPaintCorePaintData& data = stroke.Data;
  const TPaintCoreBuffer mask = TPaintCoreBuffer::Create(999, 999, TZTKColorFormat::Gray16);
  TPaintCoreScaledMasks forms;
  std::size_t dropped = 0, waits = 0;
  forms.SetBeforeDrop([&waits] { ++waits; });
  for (uint16_t size = 990; size > 700; size -= 10) {
    data.BrushSettings().Size_Size = size;
    const std::size_t before = forms.Count();
    ASSERT_NE(forms.Scaled(mask.View(), data), nullptr);
    EXPECT_LE(forms.Bytes(), TPaintCoreScaledMasks::MaxBytes);
    if (forms.Count() <= before) ++dropped;
  }
  // About 1.9 to 1 MB each: the forms of 29 sizes are dropped a few times.
  EXPECT_GE(dropped, 2u);
  EXPECT_EQ(waits, dropped);
}

TEST(BufferSubsample, ShiftsByTheFraction) {
  TPaintCoreBuffer mask = Gray16(3, 3, 32768);
  TPaintCoreBufferSubsample::Shift(mask, 0, 0);
  EXPECT_EQ(At(mask, 0, 0), 32768);
  TPaintCoreBufferSubsample::Shift(mask, 0.5f, 0);
  for (int32_t y = 0; y < 3; ++y) {
    EXPECT_EQ(At(mask, 0, y), 16384);
    EXPECT_EQ(At(mask, 1, y), 32768);
    EXPECT_EQ(At(mask, 2, y), 32768);
  }
  TPaintCoreBuffer other = Gray16(3, 3, 32768);
  TPaintCoreBufferSubsample::Subsample(other, 10.0f, 7.5f);
  EXPECT_EQ(At(other, 1, 0), 16384);
  EXPECT_EQ(At(other, 1, 1), 32768);
}

// Rows shifted in one run give what ShiftRow gives row by row, for narrow and wide masks,
// whole or in bands (a band starts below the first row too), with full-range values.
TEST(BufferSubsample, RowsShiftedInOneRunMatchTheRowByRowShift) {
  struct TCase {
    int32_t Width, Height, First, Last;
    float Fx, Fy;
  };
  const TCase cases[] = {{1, 1, 0, 1, 0.5f, 0.5f},     {1, 7, 0, 7, 0.3f, 0.9f},   {5, 5, 0, 5, 0.25f, 0.75f},
                         {6, 7, 2, 5, 0.9f, 0.1f},     {7, 6, 1, 6, 0.0f, 0.6f},   {9, 4, 3, 4, 0.6f, 0.0f},
                         {17, 13, 0, 13, 0.41f, 0.37f}, {33, 9, 4, 9, 0.99f, 0.99f}, {100, 3, 0, 3, 0.5f, 0.01f}};
  uint32_t seed = 12345;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Width << " x " << c.Height << " rows " << c.First << ".." << c.Last);
    const std::size_t size = std::size_t(c.Width) * c.Height;
    std::vector<uint16_t> mask(size);
    for (uint16_t& v : mask) {
      seed = seed * 1103515245u + 12345u;
      v = static_cast<uint16_t>(seed >> 16);
    }
    mask[0] = 0xFFFF;
    const TPaintCoreShiftWeights weights = TPaintCoreBufferSubsample::Weights(c.Fx, c.Fy);
    std::vector<uint16_t> expected(size, 7), actual(size, 7);
    for (int32_t y = c.First; y < c.Last; ++y) {
      const uint16_t* row = mask.data() + std::size_t(y) * c.Width;
      TPaintCoreBufferSubsample::ShiftRow(row, y == 0 ? nullptr : row - c.Width,
                                          expected.data() + std::size_t(y) * c.Width, c.Width, weights);
    }
    TPaintCoreBufferSubsample::ShiftRows(mask.data(), actual.data(), c.Width, c.First, c.Last, weights);
    EXPECT_EQ(actual, expected);
  }
}

// The weights are the floors of the corner shares in 1/32768, for every fraction a point can
// have: whole multiples of 1/32768 (where a wrong rounding shows) and arbitrary ones.
TEST(BufferSubsample, WeightsAreTheFloorsOfTheShares) {
  std::vector<float> fractions;
  for (int32_t i = 0; i < 32768; i += 97) fractions.push_back(float(i) / 32768.0f);
  for (float f : {0.0f, 0.5f, 0.25f, 0.1f, 0.3f, 0.7f, 0.9999999f, std::nextafter(1.0f, 0.0f)}) fractions.push_back(f);
  const auto floorOf = [](double product) { return uint32_t(std::floor(product * 32768)); };
  for (float fx : fractions)
    for (float fy : {0.0f, 0.5f, 0.123f, fx, 1.0f - fx}) {
      const TPaintCoreShiftWeights w = TPaintCoreBufferSubsample::Weights(fx, fy);
      ASSERT_EQ(w.W11, floorOf(double(fx) * fy)) << fx << " " << fy;
      ASSERT_EQ(w.W01, floorOf((1.0 - fx) * fy)) << fx << " " << fy;
      ASSERT_EQ(w.W10, floorOf(fx * (1.0 - fy))) << fx << " " << fy;
      ASSERT_EQ(w.W00, floorOf((1.0 - fx) * (1.0 - fy))) << fx << " " << fy;
    }
}

class MirrorTest : public TPaintCoreTest {
protected:
  void Start(TPaintCoreMirrorMode mode, TPoint center) {
    NewDocument(100, 60);
    AddPixel(100, 60);
    TPaintCorePaintSettings settings = Settings();
    settings.MirrorMode = mode;
    settings.MirrorCenter = center;
    PaintData.Setup(settings, nullptr, TPaintCoreQuality::Linear, {});
    Mirror.Setup({nullptr, nullptr, &PaintData});
  }
  void TearDown() override {
    PaintData.Clear();
    TPaintCoreTest::TearDown();
  }
  TPaintCoreMirror Mirror;
};

TEST_F(MirrorTest, DualAxisPaintsFourDabsAndNeverFlipsTheFirst) {
  Start(TPaintCoreMirrorMode::DualAxis, {0, 0});
  EXPECT_EQ(Mirror.Axes(), 4);
  EXPECT_EQ(Mirror.Center(), (TPoint{50, 30}));
  struct TCopy {
    int32_t X, Y;
    TPaintCoreFlipDirection Flip;
  };
  const TCopy copies[] = {{10, 20, TPaintCoreFlipDirection::None},
                          {90, 20, TPaintCoreFlipDirection::Vertical},
                          {90, 40, TPaintCoreFlipDirection::VerticalHorizontal},
                          {10, 40, TPaintCoreFlipDirection::Horizontal}};
  for (int dab = 0; dab < 2; ++dab) {
    TPaintCorePaintPoint point;
    point.XPos = 10;
    point.YPos = 20;
    point.Pressure = 777;
    for (TPaintCorePaintSettingsRepaintAxis axis = 1; axis <= Mirror.Axes(); ++axis) {
      Mirror.Apply(axis, point);
      EXPECT_EQ(point.XPos, copies[axis - 1].X) << int(axis);
      EXPECT_EQ(point.YPos, copies[axis - 1].Y) << int(axis);
      EXPECT_EQ(point.Pressure, 777);
      EXPECT_EQ(Mirror.FlipDirection(), copies[axis - 1].Flip) << int(axis);
      Mirror.Restore(point);
      EXPECT_EQ(point.XPos, 10);
    }
  }
}

TEST_F(MirrorTest, SingleAxesAndTheirCentre) {
  Start(TPaintCoreMirrorMode::Vertical, {20, 5});
  EXPECT_EQ(Mirror.Axes(), 2);
  TPaintCorePaintPoint point;
  point.XPos = 25;
  point.YPos = 9;
  Mirror.Apply(2, point);
  EXPECT_EQ(point.XPos, 15);
  EXPECT_EQ(point.YPos, 9);
  EXPECT_EQ(Mirror.FlipDirection(), TPaintCoreFlipDirection::Vertical);
  Mirror.Restore(point);
  PaintData.Clear();
  Start(TPaintCoreMirrorMode::Horizontal, {0, 0});
  Mirror.Apply(2, point);
  EXPECT_EQ(point.YPos, 51);
  EXPECT_EQ(Mirror.FlipDirection(), TPaintCoreFlipDirection::Horizontal);
  PaintData.Clear();
  Start(TPaintCoreMirrorMode::None, {0, 0});
  EXPECT_EQ(Mirror.Axes(), 1);
}

}  // namespace
