#pragma once
// A speed button with no background at rest that paints its hover and pressed states in theme
// colours (hover: fill 0, border 1; pressed: fill 2, border 3), a 16 by 16 icon at the left and
// its text in theme colour 5.

#include "ui/controls/OVT.FMX.SpeedButton.h"

class TOVTTransparentSpeedButton : public TOVTSpeedButton {
  Q_OBJECT

public:
  using TOVTSpeedButton::TOVTSpeedButton;

protected:
  void paintEvent(QPaintEvent* event) override;
};
