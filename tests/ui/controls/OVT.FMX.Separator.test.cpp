// The separators' lines and the dock content panel.

#include "ui/controls/OVT.FMX.DockContentPanel.h"
#include "ui/controls/OVT.FMX.Separator.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.ToolbarSeparator.h"

#include <gtest/gtest.h>

#include <QHBoxLayout>
#include <QImage>

namespace {

// The fill is needed because a new QImage holds undefined pixels. Drawing with DrawChildren alone
// leaves out the window background, so any pixel the widget does not paint itself keeps alpha 0.
QImage Render(QWidget& widget) {
  QImage image(widget.size(), QImage::Format_ARGB32);
  image.fill(Qt::transparent);
  widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
  return image;
}

} // namespace

// The line lies half the scale inside the edge, and its ends are drawn in by a further half of the
// thickness. At scale 1 it runs from 0.5 + 0.5 = 1 to 39 at y 0.5; at scale 2 from 1.5 to 38.5 at
// y 1.
TEST(Separator, DrawsAlongTheTopEdgeInsetByHalfTheScale) {
  const TOVTSeparatorLine line = SeparatorLine(QSizeF(40, 20), TOVTLineType::Top, 1, 1);
  EXPECT_EQ(line.Line, QLineF(1, 0.5, 39, 0.5));
  EXPECT_EQ(line.Thickness, 1);
  const TOVTSeparatorLine doubled = SeparatorLine(QSizeF(40, 20), TOVTLineType::Top, 2, 1);
  EXPECT_EQ(doubled.Line, QLineF(1.5, 1, 38.5, 1));
}

TEST(Separator, EveryLineType) {
  const std::pair<TOVTLineType, QLineF> cases[] = {
      {TOVTLineType::Left, QLineF(0.5, 1, 0.5, 19)},
      {TOVTLineType::Bottom, QLineF(1, 19.5, 39, 19.5)},
      {TOVTLineType::Right, QLineF(39.5, 1, 39.5, 19)},
  };
  for (const auto& [type, expected] : cases) {
    EXPECT_EQ(SeparatorLine(QSizeF(40, 20), type, 1, 1).Line, expected) << static_cast<int>(type);
  }
  // The inset box is 39 by 19; its diagonal loses half the thickness at either end, 1 in all.
  const QLineF diagonal = SeparatorLine(QSizeF(40, 20), TOVTLineType::Diagonal, 1, 1).Line;
  EXPECT_NEAR(diagonal.length(), std::hypot(39, 19) - 1, 1e-9);
}

// A box thin in one direction still gets a line; one thin in both is empty. In a box 0.5 high the
// usual inset of 0.5 would put the line on the bottom edge, so it is held at 0.24.
TEST(Separator, ThinBoxesAndShortLines) {
  EXPECT_FALSE(SeparatorIsEmpty(QSizeF(40, 0.5)));
  EXPECT_TRUE(SeparatorIsEmpty(QSizeF(0.5, 0.5)));
  const TOVTSeparatorLine thin = SeparatorLine(QSizeF(40, 0.5), TOVTLineType::Top, 1, 1);
  EXPECT_NEAR(thin.Line.y1(), 0.24, 1e-9);
  EXPECT_NEAR(thin.Line.length(), 38, 1e-9);
  // Shorter than the stroke is thick: the thickness becomes the length.
  const TOVTSeparatorLine shorter = SeparatorLine(QSizeF(4, 20), TOVTLineType::Top, 1, 5);
  // 4 less an inset of 0.5 on both sides leaves 3, which is under the stroke's 5. The line keeps a
  // tiny length of 0.01 rather than none.
  EXPECT_EQ(shorter.Thickness, 3);
  EXPECT_NEAR(shorter.Line.length(), 0.01, 1e-9);
}

TEST(Separator, PaintsInTheCurrentPalette) {
  SetStyleType(TOVTFMXStyleType::Light);
  TOVTSeparator separator;
  EXPECT_EQ(separator.size(), QSize(40, 20));
  EXPECT_EQ(Render(separator).pixel(20, 0), ThemeColor(TOVTFMXStyleType::Light, 29));
  EXPECT_EQ(qAlpha(Render(separator).pixel(20, 5)), 0);
  SetStyleType(TOVTFMXStyleType::Dark);
  EXPECT_EQ(Render(separator).pixel(20, 0), ThemeColor(TOVTFMXStyleType::Dark, 29));
  // The style type is shared by the whole process, so it is set back for the tests that follow.
  SetStyleType(TOVTFMXStyleType::Light);
}

TEST(ToolbarSeparator, TakesThirteenUnitsInARow) {
  SetStyleType(TOVTFMXStyleType::Light);
  QWidget row;
  auto* layout = new QHBoxLayout(&row);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* separator = new TOVTToolbarSeparator;
  layout->addWidget(separator);
  layout->addStretch();
  row.resize(100, 36);
  // The row is not shown, so the layout has to be run by hand before widths are read.
  layout->activate();
  EXPECT_EQ(separator->width(), 13);
  EXPECT_EQ(TOVTToolbarSeparator::Line(QSizeF(1, 30), 1).Line, QLineF(0.5, 1, 0.5, 29));
  const QImage image = Render(*separator);
  // The line is one unit wide in the middle of the 13, with 6 free on both sides, so it fills
  // column 6.
  EXPECT_EQ(image.pixel(6, 15), ThemeColor(TOVTFMXStyleType::Light, 1));
  EXPECT_EQ(qAlpha(image.pixel(8, 15)), 0);
}

// Column 0 belongs to the frame and the centre to the fill, which use different palette entries.
TEST(DockContentPanel, FillsAndFramesInThemeColours) {
  SetStyleType(TOVTFMXStyleType::Light);
  TOVTDockContentPanel panel;
  panel.resize(30, 20);
  const QImage image = Render(panel);
  EXPECT_EQ(image.pixel(0, 10), ThemeColor(TOVTFMXStyleType::Light, 1));
  EXPECT_EQ(image.pixel(15, 10), ThemeColor(TOVTFMXStyleType::Light, 4));
}
