#pragma once
// A small round dial whose tick points at an angle counted counter-clockwise from 3 o'clock,
// in degrees above 0 up to 360. Dragging turns the tick towards the pointer; with Tracking off
// OnChange waits for the release.

#include "ui/controls/OVT.FMX.Labl.h"
#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"
#include "ui/controls/OVT.FMX.ValueRange.h"

#include <QPointF>
#include <QString>
#include <QWidget>

#include <optional>

// Any angle wrapped into the interval above 0 up to 360: 0 and 360 give 360, -90 gives 270.
double WrapDialAngle(double degrees);
// The angle from 3 o'clock to the pointer, counter-clockwise (positive above the centre,
// negative otherwise), in degrees; none for a pointer on the centre, which has no direction.
std::optional<double> DialPointerAngle(QPointF centre, QPointF pointer);
// The value as the dial shows it: the rounded degrees and "°".
QString DialValueText(double degrees);

class TOVTArcDial : public TOVTStyled<QWidget>, public IOVTScrubTarget {
  Q_OBJECT

public:
  explicit TOVTArcDial(QWidget* parent = nullptr);

  double Value() const;
  void SetValue(double degrees);
  double Frequency() const;
  void SetFrequency(double degrees);
  bool Tracking() const { return FTracking; }
  void SetTracking(bool value) { FTracking = value; }
  bool ShowValue() const { return FShowValue; }
  void SetShowValue(bool value);
  const TOVTValueRange& ValueRange() const { return FValueRange; }
  // The range the angle is kept in as a position (0 to 360 at first): it decides where the
  // dial's first value 0 points, not which angles it can take.
  void SetMin(double value) { FValueRange.SetMin(value); }
  void SetMax(double value) { FValueRange.SetMax(value); }

  // After each change of the value (at once while tracking), and once more at the release when
  // the value differs from the value at the press.
  TOVTNotifyEvent OnChange;

  double ScrubValue() const override { return Value(); }
  void SetScrubValue(double value) override { SetValue(value); }

protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

private:
  TOVTValueRange FValueRange{0, 360};
  bool FValueChanged = false;
  bool FPressing = false;
  double FSaveValue = 0;
  bool FTracking = true;
  bool FShowValue = false;
  double FOldValue = -360;
};
