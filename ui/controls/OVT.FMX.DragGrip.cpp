/*
 * Draws parallel lines across the widget, with one function working out the line centres and the
 * paint handler turning them into vertical or horizontal strokes. The setters repaint only on a
 * real change.
 */
#include "ui/controls/OVT.FMX.DragGrip.h"

#include "ui/controls/OVT.FMX.Styles.h"

#include <QPainter>

std::vector<double> DragGripLinePositions(double length, double thickness, int spacing) {
  std::vector<double> positions;
  // Without this test a zero step would keep the loop below from ending; the negated comparison
  // also turns away NaN.
  if (!(thickness > 0) || spacing <= 0) {
    return positions;
  }
  const double half = thickness * 0.5;
  // With length 6, thickness 1 and spacing 2, position runs 1, 3, 5 and the centres are 0.5, 2.5
  // and 4.5.
  for (double position = 1.0; length > position; position += thickness * spacing) {
    positions.push_back(position - half);
  }
  return positions;
}

TOVTDragGrip::TOVTDragGrip(QWidget* parent) : TOVTStyled(parent) {}

void TOVTDragGrip::SetOrientation(TOVTDragGripOrientation value) {
  if (value != FOrientation) {
    FOrientation = value;
    update();
  }
}

void TOVTDragGrip::SetSpacing(int value) {
  if (value != FSpacing) {
    FSpacing = value;
    update();
  }
}

void TOVTDragGrip::SetLineThickness(double value) {
  if (value != FThickness) {
    FThickness = value;
    update();
  }
}

void TOVTDragGrip::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    painter.setPen(QPen(QColor::fromRgba(ThemeColor(22)), FThickness, Qt::SolidLine, Qt::FlatCap));
    const bool vertical = FOrientation == TOVTDragGripOrientation::Vertical;
    const double half = FThickness * 0.5;
    // Vertical lines are spread along the width, horizontal ones along the height.
    for (const double at : DragGripLinePositions(vertical ? width() : height(), FThickness, FSpacing)) {
      if (vertical) {
        painter.drawLine(QPointF(at, half), QPointF(at, height() - half));
      } else {
        painter.drawLine(QPointF(half, at), QPointF(width() - half, at));
      }
    }
  });
}
