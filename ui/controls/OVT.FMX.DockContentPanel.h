#pragma once
// A framed content area: filled with theme colour 4 and framed with theme colour 1.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QFrame>

class TOVTDockContentPanel : public TOVTStyled<QFrame> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;

protected:
  void paintEvent(QPaintEvent* event) override;
};
