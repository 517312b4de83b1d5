/*
 * Wraps QProgressBar in the TOVTStyled template and inherits that base's constructors.
 */
#pragma once
// The framework's progress bar.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QProgressBar>

class TOVTProgressBar : public TOVTStyled<QProgressBar> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;
};
