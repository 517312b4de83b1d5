#pragma once
// A small button that draws the default colour pair: a black square over a white one.

#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QRect>
#include <QWidget>

struct TOVTColorResetSquares {
  QRect Foreground, Background;
};

// Squares of Round(0.7 * the smaller side): the foreground at the top left, the background at
// the bottom right.
TOVTColorResetSquares ColorResetSquares(QSize size);

class TOVTColorResetButton : public TOVTStyled<QWidget> {
  Q_OBJECT

public:
  explicit TOVTColorResetButton(QWidget* parent = nullptr);

  TOVTNotifyEvent OnClick;

protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};
