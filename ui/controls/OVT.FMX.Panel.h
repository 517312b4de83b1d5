#pragma once
// The framework's panel that holds other controls.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QFrame>

class TOVTPanel : public TOVTStyled<QFrame> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;
};
