#pragma once
// A strip of all hues with a round thumb; its value is a hue from 0 to 1, 1 at the left (top)
// end. Dragging changes the value; hovering reports the hue under the pointer as a preview, and
// leaving reports -1.

#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QImage>
#include <QRgb>
#include <QWidget>

#include <functional>

// The hue at position along a bar of length: 1 - clamp(position / length, 0, 1); 1 for an
// empty bar.
float HueBarValueAt(double position, double length);
// The strip: column (row when vertical) x shows HSL(1 - x / length, 0.9, 0.5).
QImage HueBarStrip(QSize size, Qt::Orientation orientation);
// The round marker of the hue bar, quad and wheel: a black ring, a white ring inside it and a
// disc of fill, 10 pixels across, centred on centre.
void PaintColorMarker(QPainter& painter, QPointF centre, QRgb fill);

class TOVTColorHueBar : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  using TPreviewEvent = std::function<void(QWidget* sender, float value)>;

  explicit TOVTColorHueBar(QWidget* parent = nullptr);

  float Value() const { return FValue; }
  // Clamped to 0..1; OnChanged fires when it moves.
  void SetValue(float value);
  // The colour's HSL hue becomes the value.
  void SetColor(QRgb color);
  Qt::Orientation Orientation() const { return FOrientation; }
  void SetOrientation(Qt::Orientation value);

  TOVTNotifyEvent OnChanged;
  TPreviewEvent OnPreview;

protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

private:
  QImage FBitmap;
  Qt::Orientation FOrientation = Qt::Vertical;
  float FValue = 0.5f;
  bool FDoSetValue = false;

  float ValueAt(QPointF at) const;
};
