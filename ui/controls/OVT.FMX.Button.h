#pragma once
// The framework's push button.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QPushButton>

class TOVTButton : public TOVTStyled<QPushButton> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;
};
