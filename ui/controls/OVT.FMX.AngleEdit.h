#pragma once
// A ring with a round knob for an angle in degrees counted clockwise from 12 o'clock, 0 to 360.
// Only the ring takes the mouse: presses in the middle and the corners pass to the parent.

#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QImage>
#include <QPoint>
#include <QWidget>

// For a ring image of side m (its smaller edge): the knob's centre for value degrees.
QPoint AngleEditKnobCenter(double value, int side);
// Whole degrees 0..359, clockwise from 12 o'clock, of the point (x, y).
int AngleEditPointToAngle(double x, double y, int side);
// Whether (x, y) lies on the ring: strictly inside radius m/2 and not strictly inside m/2 - 15.
bool AngleEditHitRing(double x, double y, int side);

class TOVTAngleEdit : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTAngleEdit(QWidget* parent = nullptr);

  double Value() const { return FValue; }
  // Clamped to 0..360; OnChanged fires when it moves.
  void SetValue(double value);

  TOVTNotifyEvent OnChanged;

protected:
  void applyStyle() override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  QImage FBuffer;
  double FValue = 0;
  bool FDoMove = false;

  int Side() const;
};
