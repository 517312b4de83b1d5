// The layer colour list and the blend modes that have no row of their own.

#include "commands/Velmira.LayerListItems.h"

#include <gtest/gtest.h>

namespace {

TEST(LayerListItems, TagColoursAreTheTenFixedValuesAndCustom) {
  struct TCase {
    const char* Text;
    TLayerColor Color;
  };
  const TCase cases[] = {
      {"None", {false, 0, 0, 0}},         {"Light blue", {true, 74, 132, 255}}, {"Red", {true, 255, 74, 74}},
      {"Green", {true, 74, 255, 74}},     {"Blue", {true, 74, 74, 255}},        {"Yellow", {true, 255, 255, 74}},
      {"Magenta", {true, 255, 74, 255}},  {"Cyan", {true, 74, 255, 255}},       {"Light gray", {true, 230, 230, 230}},
      {"Black", {true, 0, 0, 0}},
  };
  // Ten fixed colours and the custom entry make eleven. The assertion ends the test here if the
  // list is shorter, before the loop indexes it.
  ASSERT_EQ(LayerColorItems.size(), 11);
  EXPECT_EQ(LayerColorItems[LayerColorCustomItem], QStringLiteral("Custom"));
  for (int32_t item = 0; item < 10; ++item) {
    SCOPED_TRACE(cases[item].Text);
    EXPECT_EQ(LayerColorItems[item], QLatin1String(cases[item].Text));
    // The two conversions must be inverses for the fixed rows: item 2 gives "Red" {true, 255, 74,
    // 74}, and that colour gives 2 again.
    EXPECT_EQ(ItemIndexToLayerColor(item), cases[item].Color);
    EXPECT_EQ(LayerColorToItemIndex(cases[item].Color), item);
  }
  // Any other colour is "Custom", whose own value, like any index outside, is "None"'s.
  EXPECT_EQ(LayerColorToItemIndex(TLayerColor::Create(1, 2, 3)), LayerColorCustomItem);
  // These are the channels of "Red" with the leading flag false, so the match must compare the
  // flag too, and a false flag alone does not make a colour "None".
  EXPECT_EQ(LayerColorToItemIndex(TLayerColor{false, 255, 74, 74}), LayerColorCustomItem);
  for (int32_t item : {-1, LayerColorCustomItem, 11})
    EXPECT_EQ(ItemIndexToLayerColor(item), TLayerColor::Default()) << item;
}

TEST(LayerListItems, ModesOutsideTheTableShowTheFirstItem) {
  // Two modes share index 0, so the index alone cannot bring such a mode back.
  EXPECT_EQ(BlendModeToItemIndex(TZTKBlendMode::BlendPreMult), 0);
  EXPECT_EQ(BlendModeToItemIndex(TZTKBlendMode::Merge), 0);
  EXPECT_EQ(BlendModeToItemIndex(TZTKBlendMode::Overlay), 17);
  EXPECT_EQ(ItemIndexToBlendMode(8), TZTKBlendMode::Substractive);
}

} // namespace
