#pragma once
// The framework's horizontal track bar: a QSlider painted in theme colours, a track 6 pixels
// high (colour 1) and a thumb of 8 by 16 (fill 6, border 7; 8 and 9 while pressed).

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QSlider>

class TOVTTrackBar : public TOVTStyled<QSlider> {
  Q_OBJECT

public:
  explicit TOVTTrackBar(QWidget* parent = nullptr);

protected:
  void paintEvent(QPaintEvent* event) override;
  // The background under the track; none for a plain track bar.
  virtual void PaintTrackBackground(QPainter& painter, const QRect& track);
};
