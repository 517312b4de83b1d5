#pragma once
// An HSV hue ring around a triangle of saturation and value, with an indicator on each. A drag
// that starts on the ring turns the hue wherever the pointer goes; one that starts in the
// triangle sets saturation and value, clamped to the triangle's edges.

#include "ui/controls/OVT.FMX.ColorQuad.h"

#include <QPointF>

// The wheel's square: side min(width, height) - 2, centred; Radius is half the side, truncated.
struct TOVTColorWheelGeometry {
  int Radius = 0;
  QPointF Offset;
};

// The triangle's vertices relative to the wheel's centre, y downwards: the tip P (pure hue) at
// 3 o'clock, W (white) upper left, K (black) lower left.
struct TOVTColorWheelTriangle {
  QPointF P, W, K;
};

struct TOVTColorWheelSV {
  float S = 0, V = 0;
};

enum class TOVTColorWheelTarget { None, Wheel, Triangle };

constexpr int ColorWheelRingWidth = 18;
// The outline and indicator use a triangle 4 pixels inside the ring's inner edge.
constexpr int ColorWheelOutlineInset = 22;

TOVTColorWheelGeometry ColorWheelGeometry(double width, double height);
// The triangle at radius; truncated to whole pixels when truncate.
TOVTColorWheelTriangle ColorWheelTriangle(double radius, bool truncate);
// Whole degrees of (dx, up), clockwise from 12 o'clock, as a hue 0..1.
float ColorWheelAngleToHue(int dx, int up);
// Saturation and value at point (relative to the centre, y downwards) of triangle; a point
// beyond an edge takes the nearest point of that edge.
TOVTColorWheelSV ColorWheelTrianglePointToSV(QPointF point, const TOVTColorWheelTriangle& triangle);
TOVTColorWheelTarget ColorWheelHitTest(QPointF at, const TOVTColorWheelGeometry& geometry);
// The ring (pure hues) and the triangle (hue's saturations and values) in an image of size;
// transparent elsewhere.
QImage ColorWheelGradient(QSize size, const TOVTColorWheelGeometry& geometry, float hue);

class TOVTColorWheel : public TOVTColorQuad {
  Q_OBJECT

public:
  explicit TOVTColorWheel(QWidget* parent = nullptr);

  QRgb FrameColor() const { return FFrameColor; }
  void SetFrameColor(QRgb value);
  void SetColor(QRgb color) override;
  // Known once the first image is built.
  const TOVTColorWheelGeometry& Geometry() const { return FGeometry; }

protected:
  QRgb ColorFromComponents(float h, float s, float v) const override;
  QImage BuildColorBitmap() override;
  void DrawIndicators(QPainter& painter) override;
  void DoMouseDown(QPointF at) override;
  void DoMouseMove(QPointF at) override;
  void DoMouseUp(QPointF at) override;

private:
  QRgb FFrameColor = 0xFF808080;
  TOVTColorWheelTarget FMouseDragTarget = TOVTColorWheelTarget::None;
  TOVTColorWheelGeometry FGeometry;

  void ApplyPoint(QPointF at);
};
