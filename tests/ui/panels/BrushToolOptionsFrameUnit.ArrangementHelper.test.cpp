/*
 * Checks the placing of a row of labels and edits at two levels. The ArrangeRow tests call the
 * free functions with plain numbers, so neither margins nor rounding need a widget. The
 * ArrangementHelper tests then drive the helper over real Qt widgets: margins are set first, Init
 * takes over the row, the first show measures the labels, and Rearrange is called after a control
 * is hidden, shown or deleted. Expected positions are built from the measured label widths, so
 * they hold with whatever font the machine has.
 */
#include "ui/panels/BrushToolOptionsFrameUnit.ArrangementHelper.h"

#include "ui/controls/OVT.FMX.Labl.h"

#include <QFont>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(ArrangeRow, HiddenItemsTakeNoRoomAndTheRestCloseUpToTheLeft) {
  // Two groups of label, edit and separator; the first group hidden.
  const std::vector<TArrangementItem> row = {
      {4, 30, 2, false}, {0, 50, 4, false}, {0, 13, 0, false}, {4, 40, 2, true}, {0, 50, 4, true}, {0, 13, 0, true}};
  const auto lefts = ArrangeRow(row);
  ASSERT_EQ(lefts.size(), row.size());
  EXPECT_FALSE(lefts[0] || lefts[1] || lefts[2]);
  // The hidden group adds neither width nor margins, so the label starts at its own margin 4. The
  // edit follows at 4 + 40 + 2 = 46 and the separator at 46 + 50 + 4 = 100.
  EXPECT_EQ(lefts[3], 4.0);
  EXPECT_EQ(lefts[4], 46.0);
  EXPECT_EQ(lefts[5], 100.0);

  std::vector<TArrangementItem> shown = row;
  for (auto& item : shown) {
    item.Visible = true;
  }
  const auto all = ArrangeRow(shown);
  // Each left edge is the previous one plus that item's width, its trailing margin and the next
  // leading margin: 4 + 30 + 2 = 36, 36 + 50 + 4 = 90, 90 + 13 + 4 = 107.
  const double expected[] = {4, 36, 90, 107, 149, 203};
  for (size_t i = 0; i < all.size(); ++i) {
    EXPECT_EQ(all[i], expected[i]) << i;
  }
  EXPECT_TRUE(ArrangeRow({}).empty());
}

TEST(ArrangeRow, SidesRoundUpToWholeDevicePixels) {
  // 41.1 * 1.5 = 61.65 device pixels, which rounds up to 62 and is divided back by 1.5.
  EXPECT_NEAR(CeilToDevicePixels(41.1, 1.5), 62 / 1.5, 1e-12);
  EXPECT_DOUBLE_EQ(CeilToDevicePixels(41.1, 1), 42);
  // A ratio of 0 gives the same result as a ratio of 1 and does not lead to a division by zero.
  EXPECT_DOUBLE_EQ(CeilToDevicePixels(41.1, 0), 42);
  EXPECT_DOUBLE_EQ(CeilToDevicePixels(40, 2), 40);
  EXPECT_DOUBLE_EQ(CeilToDevicePixels(40.25, 2), 40.5);
}

TEST(ArrangeRow, AnEmptyTextIsNothingWideAndOneLineHigh) {
  const QFont font;
  const QSizeF line = QFontMetricsF(font).size(Qt::TextSingleLine, QStringLiteral("P|y"));
  const QSizeF empty = MeasureLabelText(font, QString(), 1.5);
  EXPECT_EQ(empty.width(), 0);
  EXPECT_DOUBLE_EQ(empty.height(), CeilToDevicePixels(line.height(), 1.5));
  const QSizeF text = MeasureLabelText(font, QStringLiteral("Size:"), 1);
  EXPECT_DOUBLE_EQ(text.width(), std::ceil(QFontMetricsF(font).size(Qt::TextSingleLine, QStringLiteral("Size:")).width()));
}

class ArrangementHelper : public testing::Test {
protected:
  ArrangementHelper() {
    Root.resize(600, 30);
    auto* layout = new QHBoxLayout(&Root);
    layout->setContentsMargins(0, 0, 0, 0);
    for (int group = 0; group < 2; ++group) {
      auto* label = new TOVTLabel(group == 0 ? QStringLiteral("Size:") : QString(), &Root);
      label->SetAutoWidth(true);
      auto* edit = new QLineEdit(&Root);
      edit->setFixedSize(50, 20);
      layout->addWidget(label);
      layout->addWidget(edit);
      Labels.push_back(label);
      Edits.push_back(edit);
    }
    // The two labels have different leading margins, 4 and 7, so a position shows which label's
    // margin was applied.
    Helper.SetMargins(Labels[0], 4, 2);
    Helper.SetMargins(Labels[1], 7, 2);
  }

  QWidget Root;
  TArrangementHelper Helper;
  std::vector<TOVTLabel*> Labels;
  std::vector<QLineEdit*> Edits;
};

TEST_F(ArrangementHelper, NothingMovesBeforeTheRowIsShown) {
  Helper.Init(&Root);
  // Init takes the box layout away; left in place, it would go on positioning the same widgets.
  EXPECT_EQ(Root.layout(), nullptr);
  const QPoint before = Edits[1]->pos();
  Edits[0]->hide();
  Helper.Rearrange();
  EXPECT_FALSE(Helper.CanMeasure());
  EXPECT_EQ(Edits[1]->pos(), before);
}

TEST_F(ArrangementHelper, FirstShowMeasuresTheLabelsAndArrangesTheRow) {
  Helper.Init(&Root);
  Root.show();
  ASSERT_TRUE(Helper.CanMeasure());
  const QFontMetricsF metrics(Labels[0]->font());
  EXPECT_EQ(Labels[0]->width(), static_cast<int>(std::ceil(metrics.size(Qt::TextSingleLine, QStringLiteral("Size:")).width())));
  EXPECT_EQ(Labels[1]->width(), 0);
  EXPECT_EQ(Labels[1]->height(), static_cast<int>(std::ceil(metrics.size(Qt::TextSingleLine, QStringLiteral("P|y")).height())));
  EXPECT_EQ(Labels[0]->x(), 4);
  EXPECT_EQ(Labels[0]->y(), (30 - Labels[0]->height()) / 2);
  EXPECT_EQ(Edits[0]->x(), 4 + Labels[0]->width() + 2);
  EXPECT_EQ(Labels[1]->x(), Edits[0]->x() + 50 + 7);
  // The empty label is 0 wide, so only its trailing margin of 2 lies between its left edge and the
  // edit.
  EXPECT_EQ(Edits[1]->x(), Labels[1]->x() + 2);
}

TEST_F(ArrangementHelper, HidingTheFirstGroupPutsTheSecondLabelAtItsMargin) {
  Helper.Init(&Root);
  Root.show();
  Labels[0]->hide();
  Edits[0]->hide();
  Helper.Rearrange();
  EXPECT_EQ(Labels[1]->x(), 7);
  EXPECT_EQ(Edits[1]->x(), 9);
  Labels[0]->show();
  Edits[0]->show();
  Helper.Rearrange();
  EXPECT_EQ(Labels[1]->x(), Edits[0]->x() + 50 + 7);
}

TEST_F(ArrangementHelper, ADeletedControlIsSkipped) {
  Helper.Init(&Root);
  Root.show();
  delete Edits[0];
  Helper.Rearrange();
  // The 50 of the deleted edit is gone from the sum, while the first label keeps its place and
  // both its margins.
  EXPECT_EQ(Labels[1]->x(), 4 + Labels[0]->width() + 2 + 7);
}

} // namespace
