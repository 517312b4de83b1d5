// Sorting swatches by hue, saturation or luminance, against the plain passes of adjacent
// swaps that define the order.

#include "presets/Velmira.ColorSetLibrary.Sorter.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Passes over adjacent pairs, swapping where the second key is greater, until one makes no
// swap; then reversed for ascending. Keys are recomputed for every comparison.
std::vector<TColorRGB8> SortedByPasses(std::vector<TColorRGB8> swatches, TColorSetSortOrder order, bool dsc) {
  bool swapped = true;
  while (swapped && swatches.size() > 1) {
    swapped = false;
    for (size_t i = 0; i + 1 < swatches.size(); ++i)
      if (TColorSetSorter::Key(order, swatches[i + 1]) > TColorSetSorter::Key(order, swatches[i])) {
        std::swap(swatches[i], swatches[i + 1]);
        swapped = true;
      }
  }
  if (!dsc)
    std::reverse(swatches.begin(), swatches.end());
  return swatches;
}

std::vector<TColorRGB8> Sorted(std::vector<TColorRGB8> swatches, TColorSetSortOrder order, bool dsc) {
  TColorSetSorter(swatches).Sort(order, dsc);
  return swatches;
}

}  // namespace

TEST(ColorSetSorter, AscendingAndDescendingKeysOfEachOrder) {
  const TColorRGB8 red{0, 0, 255}, green{0, 255, 0}, blue{255, 0, 0}, grey{128, 128, 128}, pale{150, 150, 200};
  const std::vector<TColorRGB8> list = {blue, grey, red, green};
  EXPECT_EQ(Sorted(list, TColorSetSortOrder::Hue, false), (std::vector<TColorRGB8>{red, grey, green, blue}));
  EXPECT_EQ(Sorted(list, TColorSetSortOrder::Hue, true), (std::vector<TColorRGB8>{blue, green, grey, red}));
  EXPECT_EQ(Sorted({pale, grey, red}, TColorSetSortOrder::Saturation, false), (std::vector<TColorRGB8>{grey, pale, red}));
  EXPECT_EQ(Sorted({pale, grey, red}, TColorSetSortOrder::Luminance, true), (std::vector<TColorRGB8>{pale, grey, red}));
  EXPECT_EQ(Sorted({red}, TColorSetSortOrder::Hue, false), (std::vector<TColorRGB8>{red}));
  EXPECT_TRUE(Sorted({}, TColorSetSortOrder::Hue, true).empty());
}

TEST(ColorSetSorter, GivesTheOrderOfThePassesOnRandomListsWithManyEqualKeys) {
  std::mt19937 random(130);
  for (int round = 0; round < 30; ++round) {
    std::vector<TColorRGB8> swatches(size_t(random() % 120));
    // Few distinct channel values, so that equal keys are common.
    for (TColorRGB8& swatch : swatches)
      swatch = {uint8_t(random() % 4 * 85), uint8_t(random() % 4 * 85), uint8_t(random() % 4 * 85)};
    for (const TColorSetSortOrder order : {TColorSetSortOrder::Hue, TColorSetSortOrder::Saturation, TColorSetSortOrder::Luminance})
      for (const bool dsc : {false, true})
        ASSERT_EQ(Sorted(swatches, order, dsc), SortedByPasses(swatches, order, dsc))
            << "round " << round << " order " << int(order) << " dsc " << dsc;
  }
}
