#pragma once
// The invert switch beside the expression selectors and in the texture drop-down: a check box
// drawn as a 13 by 13 square that holds the invert mark while checked.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QCheckBox>

class TOVTExpressionInvertBox : public TOVTStyled<QCheckBox> {
  Q_OBJECT

public:
  explicit TOVTExpressionInvertBox(QWidget* parent = nullptr);

  // Square, the check box's own height in both directions, when there is no text.
  QSize sizeHint() const override;
  // Where the square and the mark stand.
  QRectF BoxRect() const;
  QRectF MarkRect() const;

protected:
  void paintEvent(QPaintEvent* event) override;
  bool hitButton(const QPoint& pos) const override;
};
