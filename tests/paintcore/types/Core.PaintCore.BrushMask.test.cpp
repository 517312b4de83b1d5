#include "paintcore/types/Core.PaintCore.BrushMask.h"

#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushMethod.HardContrastTable.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.DefaultContrastTable.h"
#include "paintcore/types/Core.PaintCore.Captured.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <thread>
#include <vector>

namespace {

uint16_t MaskValueAt(const TPaintCoreBuffer& mask, int32_t x, int32_t y) {
  uint16_t v;
  std::memcpy(&v, mask.Pixel(x, y), sizeof(v));
  return v;
}

std::vector<uint8_t> Bytes(const TPaintCoreBuffer& b) { return {b.Data(), b.Data() + b.Size()}; }

constexpr TPaintCoreBrushProfile Profiles[] = {
    TPaintCoreBrushProfile::Medium,    TPaintCoreBrushProfile::Dull, TPaintCoreBrushProfile::Linear,
    TPaintCoreBrushProfile::WaterColor, TPaintCoreBrushProfile::PixelEdge, TPaintCoreBrushProfile::Soft,
    TPaintCoreBrushProfile::Flat};

TEST(PaintCoreBrushMask, SizesAndRoundness) {
  for (TPaintCoreBrushProfile profile : Profiles) {
    const TPaintCoreBuffer tiny = BuildBrushMask(TPaintCoreBrushShape::Circle, 1, 0, 100, 0, profile);
    EXPECT_EQ(tiny.Width(), 5) << int(profile);
    EXPECT_EQ(tiny.Height(), 5) << int(profile);
    EXPECT_EQ(tiny.Format(), TZTKColorFormat::Gray16);
  }
  const TPaintCoreBuffer mask = BuildBrushMask(TPaintCoreBrushShape::Circle, 20, 0, 100, 0, TPaintCoreBrushProfile::Medium);
  EXPECT_EQ(mask.Width(), 21);
  EXPECT_EQ(mask.Height(), 21);
  EXPECT_EQ(MaskValueAt(mask, 10, 10), BuildProfileTable(20, 0, TPaintCoreBrushProfile::Medium)[0]);
  EXPECT_EQ(MaskValueAt(mask, 0, 0), 0);
  const auto round = [](uint8_t r) {
    return Bytes(BuildBrushMask(TPaintCoreBrushShape::Circle, 30, 0, r, 30, TPaintCoreBrushProfile::Medium));
  };
  EXPECT_EQ(round(87), round(100));
  EXPECT_NE(round(86), round(100));
  const TPaintCoreBuffer ellipse = BuildBrushMask(TPaintCoreBrushShape::Circle, 40, 0, 1, 0, TPaintCoreBrushProfile::Medium);
  EXPECT_EQ(ellipse.Width(), 41);
  EXPECT_EQ(ellipse.Height(), 2 * 3 + 1);
  const TPaintCoreBuffer square = BuildBrushMask(TPaintCoreBrushShape::Square, 1200, 0, 1, 45, TPaintCoreBrushProfile::Medium);
  EXPECT_EQ(square.Width(), 999);
  EXPECT_EQ(square.Height(), 999);
  EXPECT_EQ(Bytes(square), Bytes(BuildSquareMask(999)));
  EXPECT_EQ(MaskValueAt(square, 0, 0), 32768);
  EXPECT_EQ(MaskValueAt(square, 998, 998), 32768);
}

TEST(PaintCoreBrushMask, AnUnknownShapeIsRefused) {
  try {
    BuildBrushMask(static_cast<TPaintCoreBrushShape>(2), 20, 0, 100, 0, TPaintCoreBrushProfile::Medium);
    FAIL();
  } catch (const EPaintCoreArgumentError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("Unsupported shape (2)"));
  }
}

TEST(PaintCoreBrushMask, Profiles) {
  // Hardness 100: every distance inside the radius reads the curve at 0.
  const std::vector<uint16_t> hard = BuildProfileTable(40, 100, TPaintCoreBrushProfile::Medium);
  for (int i = 0; i < 4 * 20 - 2; ++i) ASSERT_EQ(hard[std::size_t(i)], 32768) << i;
  // WaterColor: about a quarter inside, full strength on the rim.
  const TPaintCoreBuffer water = BuildBrushMask(TPaintCoreBrushShape::Circle, 40, 0, 100, 0, TPaintCoreBrushProfile::WaterColor);
  EXPECT_EQ(MaskValueAt(water, 20, 20), uint16_t(0.245f * 4 * 8192));
  EXPECT_GT(MaskValueAt(water, 20 + 16, 20), 30000);
  EXPECT_EQ(MaskValueAt(water, 20 + 19, 20), 0);
  // Flat: a fully covered disc with a hard edge.
  const TPaintCoreBuffer flat = BuildBrushMask(TPaintCoreBrushShape::Circle, 20, 0, 100, 0, TPaintCoreBrushProfile::Flat);
  EXPECT_EQ(MaskValueAt(flat, 10, 10), 32768);
  EXPECT_EQ(MaskValueAt(flat, 20, 10), 32768);
  EXPECT_EQ(MaskValueAt(flat, 18, 18), 0);
  // Soft ignores the hardness.
  EXPECT_EQ(BuildProfileTable(30, 0, TPaintCoreBrushProfile::Soft), BuildProfileTable(30, 90, TPaintCoreBrushProfile::Soft));
}

TEST(PaintCoreBrushMask, TheProfileTableEndsInZerosForEverySize) {
  for (TPaintCoreBrushProfile profile : Profiles)
    for (uint16_t size : {1, 2, 3, 7, 20, 101, 500, 999})
      for (uint8_t hardness : {0, 50, 100}) {
        const std::vector<uint16_t> table = BuildProfileTable(size, hardness, profile);
        const auto c = static_cast<int32_t>(std::ceil(size / 2.0f + 1));
        ASSERT_EQ(table.size(), 4u * std::size_t(std::lround(std::sqrt(2.0f * c * c) + 1))) << size;
        ASSERT_EQ(table.back(), 0) << size << " " << int(profile);
      }
}

// Masks that differ in one argument each from the first, more of them than the builder keeps.
struct TCircleMaskArgs {
  uint16_t Size;
  uint8_t Hardness;
  uint8_t Roundness;
  uint16_t Angle;
  TPaintCoreBrushProfile Profile;
};
constexpr TCircleMaskArgs KeptMaskCases[] = {
    {61, 0, 60, 30, TPaintCoreBrushProfile::Medium}, {62, 0, 60, 30, TPaintCoreBrushProfile::Medium},
    {61, 70, 60, 30, TPaintCoreBrushProfile::Medium}, {61, 0, 20, 30, TPaintCoreBrushProfile::Medium},
    {61, 0, 60, 75, TPaintCoreBrushProfile::Medium}, {61, 0, 60, 30, TPaintCoreBrushProfile::Linear}};

std::vector<uint8_t> CircleMaskBytes(const TCircleMaskArgs& a) {
  return Bytes(BuildCircleMask(a.Size, a.Hardness, a.Roundness, a.Angle, a.Profile));
}

// Masks are kept from stroke to stroke: each argument must tell them apart, and a caller that
// changes its copy must not change the next.
TEST(PaintCoreBrushMask, AKeptMaskIsTheMaskOfItsOwnArguments) {
  std::vector<std::vector<uint8_t>> first;
  for (const TCircleMaskArgs& a : KeptMaskCases) first.push_back(CircleMaskBytes(a));
  for (std::size_t i = 1; i < first.size(); ++i) EXPECT_NE(first[i], first[0]) << i;
  for (int round = 0; round < 2; ++round)
    for (std::size_t i = first.size(); i-- > 0;) EXPECT_EQ(CircleMaskBytes(KeptMaskCases[i]), first[i]) << i;
  const TCircleMaskArgs& a = KeptMaskCases[0];
  TPaintCoreBuffer changed = BuildCircleMask(a.Size, a.Hardness, a.Roundness, a.Angle, a.Profile);
  changed.Fill(0x5A);
  EXPECT_EQ(CircleMaskBytes(a), first[0]);
}

TEST(PaintCoreBrushMaskStress, StrokesStartingOnSeveralThreadsGetTheirOwnMasks) {
  std::vector<std::vector<uint8_t>> expected;
  for (const TCircleMaskArgs& a : KeptMaskCases) expected.push_back(CircleMaskBytes(a));
  constexpr int Threads = 4;
  std::vector<int> wrong(Threads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < Threads; ++t)
    threads.emplace_back([&, t] {
      for (int n = 0; n < 60; ++n) {
        const std::size_t i = std::size_t(n * (t + 1) + t) % expected.size();
        if (CircleMaskBytes(KeptMaskCases[i]) != expected[i]) ++wrong[std::size_t(t)];
      }
    });
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < Threads; ++t) EXPECT_EQ(wrong[std::size_t(t)], 0) << t;
}

TEST(PaintCoreContrastTables, EverySample) {
  const std::pair<int, int> hard[] = {{0, 0},         {4615, 0},      {4616, 4},      {5000, 1875},   {8192, 17428},
                                      {10000, 26238}, {11340, 32767}, {11341, 32768}, {32768, 32768}};
  for (auto [i, v] : hard) EXPECT_EQ(HardContrastTable[std::size_t(i)], v) << i;
  const std::pair<int, int> soft[] = {{0, 0},         {4615, 0},      {4616, 1},      {6577, 2731},   {8192, 4980},
                                      {16384, 16384}, {24576, 27788}, {28153, 32768}, {32768, 32768}};
  for (auto [i, v] : soft) EXPECT_EQ(DefaultContrastTable[std::size_t(i)], v) << i;
  for (std::size_t i = 1; i < 32769; ++i) {
    ASSERT_GE(HardContrastTable[i], HardContrastTable[i - 1]);
    ASSERT_GE(DefaultContrastTable[i], DefaultContrastTable[i - 1]);
  }
}

TEST(PaintCoreCaptured, RatiosSquashTheShape) {
  TPaintCoreBuffer shape = TPaintCoreBuffer::Create(40, 40, TZTKColorFormat::Gray8);
  for (int32_t y = 0; y < 40; ++y) std::memset(shape.Pixel(0, y), y * 6, 40);
  struct TCase {
    uint8_t Ratio;
    int32_t Height;
  };
  for (const TCase& c : {TCase{50, 20}, TCase{1, 2}, TCase{100, 40}, TCase{200, 40}, TCase{99, 40}}) {
    const TPaintCoreBuffer mask = CapturedToMask(shape.View(), c.Ratio);
    EXPECT_EQ(mask.Width(), 40) << int(c.Ratio);
    EXPECT_EQ(mask.Height(), c.Height) << int(c.Ratio);
    EXPECT_EQ(mask.Format(), TZTKColorFormat::Gray16);
  }
  const TPaintCoreBuffer half = CapturedToMask(shape.View(), 50);
  EXPECT_EQ(MaskValueAt(half, 3, 5), Channel8To16[10 * 6]);
  EXPECT_EQ(MaskValueAt(half, 3, 0), 0);
  const TPaintCoreBuffer full = CapturedToMask(shape.View(), 100);
  EXPECT_EQ(MaskValueAt(full, 0, 39), Channel8To16[39 * 6]);
  for (const TPaintCoreBufferView& empty :
       {TPaintCoreBufferView{}, TPaintCoreBuffer::Create(0, 10, TZTKColorFormat::Gray8).View()}) {
    try {
      CapturedToMask(empty, 100);
      FAIL();
    } catch (const EPaintCoreArgumentError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Empty captured shape"));
    }
  }
}

}  // namespace
