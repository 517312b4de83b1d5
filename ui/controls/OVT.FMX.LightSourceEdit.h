#pragma once
// A shaded sphere, lit from the upper right, on which a ring marks where the impasto light
// stands: a point in -1..1 on each axis, (0, 0) at the centre, Y growing downwards. A press
// inside the circle moves the ring, and dragging follows while the pointer stays inside.

#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QImage>
#include <QPointF>
#include <QWidget>

// Value -1..1 to the pixel along an axis of length, rounded halves to even.
int LightValueToPixel(double value, double length);
double LightPixelToValue(double pixel, double length);
// Whether (x, y) lies strictly inside the circle of a control of width by height.
bool LightInsideCircle(double x, double y, double width, double height);

class TOVTLightSourceEdit : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTLightSourceEdit(QWidget* parent = nullptr);

  QPointF Value() const { return FValue; }
  // Not limited: a point beyond -1..1 is drawn beyond the sphere. Equal points (within a
  // small tolerance) change nothing.
  void SetValue(QPointF value);

  TOVTNotifyEvent OnPositionChange;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QImage FBuffer;
  QPointF FValue{0.25, 0.25};
  bool FDoMove = false;

  QPointF MappedPoint(QPointF at) const;
};
