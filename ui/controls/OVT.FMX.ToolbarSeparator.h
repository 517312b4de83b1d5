#pragma once
// A vertical line in theme colour 1 between groups of controls in a tool bar or property bar:
// a box 1 wide and 30 high with margins of 6 at the sides and 3 above and below, so that in a
// row it takes 13 units of width. The line runs down the box's left edge and is 1 thick.

#include "ui/controls/OVT.FMX.Separator.h"

#include <QMargins>

class TOVTToolbarSeparator : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  static constexpr QMargins Margins{6, 3, 6, 3};

  explicit TOVTToolbarSeparator(QWidget* parent = nullptr);

  QSize sizeHint() const override { return QSize(1, 30).grownBy(Margins); }
  // The line for a box (inside the margins) of size at the canvas scale.
  static TOVTSeparatorLine Line(QSizeF box, double scale);

protected:
  void paintEvent(QPaintEvent* event) override;
};
