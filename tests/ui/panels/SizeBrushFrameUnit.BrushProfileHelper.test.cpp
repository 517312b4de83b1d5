/*
 * Checks that the helper fills two kinds of combo box with the same six rows and converts between
 * row numbers and profile values. The fixture's localizer puts ~ before each text, so a row that
 * skipped translation would fail the comparison. Texts, icons and both conversions share one row
 * order, so a change to one of them has to be made in all.
 */
#include "ui/panels/SizeBrushFrameUnit.BrushProfileHelper.h"

#include "core/Core.TypesRegistry.h"
#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ExpressionComboBox.h"

#include <QAbstractItemView>

#include <gtest/gtest.h>

namespace {

const QStringList Profiles{"~Medium Profile",     "~Dull Profile", "~Linear Profile",
                           "~Watercolor Profile", "~1-Pixel Edge", "~Soft Profile"};

class BrushProfileHelper : public testing::Test {
protected:
  std::shared_ptr<TShadedPaletteImages> Images = std::make_shared<TShadedPaletteImages>();
  TBrushProfileHelper Helper{
      std::make_shared<TStandInLocalization>([](const QString& text) { return QStringLiteral("~") + text; }), {Images}};
};

TEST_F(BrushProfileHelper, ReplacesTheRowsByTheSixProfiles) {
  TOVTExpressionComboBox box;
  box.SetItems({QStringLiteral("old")});
  Helper.InitControl(&box);
  // The second call shows that filling replaces the rows: appending would leave twelve.
  Helper.InitControl(&box);
  EXPECT_EQ(box.Items(), Profiles);
  EXPECT_EQ(box.ItemWidth, 140);
  ASSERT_NE(box.Images, nullptr);
  EXPECT_EQ(TShadedPaletteImages::ShadeOf(box.Images->Icon(5)), TShadedPaletteImages::Shade(TPaletteImages::Profiles, 5));

  TOVTComboBox plain;
  plain.addItem(QStringLiteral("old"));
  Helper.InitControl(&plain);
  ASSERT_EQ(plain.count(), 6);
  EXPECT_EQ(plain.itemText(0), Profiles[0]);
  // Nothing is selected after filling, whereas a Qt combo box picks the first row itself when rows
  // arrive in an empty list.
  EXPECT_EQ(plain.currentIndex(), -1);
  EXPECT_EQ(plain.view()->minimumWidth(), 140);
  Helper.InitControl(static_cast<TOVTExpressionComboBox*>(nullptr));
  Helper.InitControl(static_cast<TOVTComboBox*>(nullptr));
}

TEST(BrushProfileHelperRows, EachProfileHasItsRowAndFlatShowsAsTheFirst) {
  const TPaintCoreBrushProfile rows[] = {TPaintCoreBrushProfile::Medium,     TPaintCoreBrushProfile::Dull,
                                         TPaintCoreBrushProfile::Linear,     TPaintCoreBrushProfile::WaterColor,
                                         TPaintCoreBrushProfile::PixelEdge, TPaintCoreBrushProfile::Soft};
  for (int row = 0; row < 6; ++row) {
    EXPECT_EQ(TBrushProfileHelper::ProfileToIndex(rows[row]), row);
    EXPECT_EQ(TBrushProfileHelper::IndexToProfile(row), rows[row]);
  }
  // Flat has no row of its own. Row 0 converts back to Medium, so a Flat brush does not survive
  // the round trip.
  EXPECT_EQ(TBrushProfileHelper::ProfileToIndex(TPaintCoreBrushProfile::Flat), 0);
  // A stored value past the enumeration selects nothing.
  for (int stored : {7, 9, 255})
    EXPECT_EQ(TBrushProfileHelper::ProfileToIndex(TPaintCoreBrushProfile(stored)), -1) << stored;
  // The two directions fail differently: an unknown profile gives -1, a row outside 0 to 5 raises.
  for (int row : {-1, 6, 100})
    EXPECT_THROW(TBrushProfileHelper::IndexToProfile(row), EArgumentOutOfRange) << row;
}

} // namespace
