#pragma once
// The framework's track bar: a QSlider painted in theme colours, a track 6 pixels thick
// (colour 1) and a thumb of 8 by 16 across it (fill 6, border 7; 8 and 9 while pressed).
// Horizontal bars run from the minimum at the left, vertical ones from the minimum at the top.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QSlider>

class TOVTTrackBar : public TOVTStyled<QSlider> {
  Q_OBJECT

public:
  explicit TOVTTrackBar(QWidget* parent = nullptr);

  void SetOrientation(Qt::Orientation orientation);

protected:
  void paintEvent(QPaintEvent* event) override;
  // The background under the track; none for a plain track bar.
  virtual void PaintTrackBackground(QPainter& painter, const QRect& track);
};
