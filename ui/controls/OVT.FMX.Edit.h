#pragma once
// The framework's single-line edit; its context menu goes through the framework's hook.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QLineEdit>

class TOVTEdit : public TOVTStyled<QLineEdit> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;
};
