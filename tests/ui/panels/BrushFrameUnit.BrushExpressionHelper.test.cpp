/*
 * Fills combo boxes with the eight brush expressions and converts between their rows and input
 * controllers. The fixture gives the helper a localization that puts "~" before each text, and a
 * set of shaded images by which an icon can be recognised. InitControl has one form for the
 * expression box and one for the plain combo box, and the row conversions are static and need
 * neither.
 */
#include "ui/panels/BrushFrameUnit.BrushExpressionHelper.h"

#include "tests/support/Velmira.StandIn.Localization.h"
#include "tests/ui/palettes/Velmira.Palettes.TestKit.h"
#include "ui/controls/OVT.FMX.ComboBox.h"
#include "ui/controls/OVT.FMX.ExpressionComboBox.h"

#include <QAbstractItemView>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

// The "~" proves that a text went through the localization; a row added directly would read
// "None".
const QStringList Expressions{"~None",       "~Pressure", "~Random",  "~Direction",
                              "~Sequential", "~Speed",    "~Growing", "~Shrinking"};

class BrushExpressionHelper : public testing::Test {
protected:
  std::shared_ptr<TShadedPaletteImages> Images = std::make_shared<TShadedPaletteImages>();
  TBrushExpressionHelper Helper{
      std::make_shared<TStandInLocalization>([](const QString& text) { return QStringLiteral("~") + text; }), {Images}};
};

TEST_F(BrushExpressionHelper, AddsTheEightExpressionsAfterTheRowsOfAnExpressionBox) {
  TOVTExpressionComboBox box;
  box.SetItems({QStringLiteral("first")});
  Helper.InitControl(&box);
  EXPECT_EQ(box.Items(), QStringList{QStringLiteral("first")} + Expressions);
  EXPECT_EQ(box.ItemWidth, 152);
  ASSERT_NE(box.Images, nullptr);
  EXPECT_EQ(box.Images->Count(), TShadedPaletteImages::Count);
  // Comparing shades shows that row 3 gets the fourth image of the expressions group, not just
  // some icon.
  EXPECT_EQ(TShadedPaletteImages::ShadeOf(box.Images->Icon(3)),
            TShadedPaletteImages::Shade(TPaletteImages::Expressions, 3));
  // The cast picks the overload, since a bare nullptr would fit both. A null box is accepted and
  // ignored.
  Helper.InitControl(static_cast<TOVTExpressionComboBox*>(nullptr));
}

TEST_F(BrushExpressionHelper, FillsAPlainComboBoxWithoutChoosingARow) {
  TOVTComboBox box;
  // Qt selects row 0 by itself when the first item enters an empty combo box. The spy makes sure
  // that this selection is not signalled, as a listener would take it for a choice by the user.
  QSignalSpy changes(&box, &QComboBox::currentIndexChanged);
  Helper.InitControl(&box);
  ASSERT_EQ(box.count(), 8);
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(box.itemText(row), Expressions[row]);
    EXPECT_EQ(TShadedPaletteImages::ShadeOf(box.itemIcon(row)),
              TShadedPaletteImages::Shade(TPaletteImages::Expressions, row));
  }
  EXPECT_EQ(box.currentIndex(), -1);
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(box.view()->minimumWidth(), 152);
  Helper.InitControl(static_cast<TOVTComboBox*>(nullptr));
}

TEST_F(BrushExpressionHelper, WithoutSharedImagesTheRowsShowNone) {
  // Without images the box still gets its rows, and its image list stays null.
  TBrushExpressionHelper helper(std::make_shared<TStandInLocalization>(), {});
  TOVTExpressionComboBox box;
  helper.InitControl(&box);
  EXPECT_EQ(box.Items().size(), 8);
  EXPECT_EQ(box.Images, nullptr);
}

TEST(BrushExpressionHelperRows, EachControllerIsItsOwnRow) {
  for (int row = 0; row < 8; ++row) {
    EXPECT_EQ(TBrushExpressionHelper::InputToIndex(TPaintCoreInputController(row)), row);
    EXPECT_EQ(TBrushExpressionHelper::IndexToInput(row), TPaintCoreInputController(row));
  }
  // A stored controller past the list selects nothing, and no selection reads as None.
  for (int stored : {8, 200, 255})
    EXPECT_EQ(TBrushExpressionHelper::InputToIndex(TPaintCoreInputController(stored)), -1) << stored;
  for (int row : {-1, 8, 1000})
    EXPECT_EQ(TBrushExpressionHelper::IndexToInput(row), TPaintCoreInputController::None) << row;
}

} // namespace
