#pragma once
// The framework's group box: an empty caption takes no room, so the frame shows no gap.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QGroupBox>

class TOVTGroupBox : public TOVTStyled<QGroupBox> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;
};
