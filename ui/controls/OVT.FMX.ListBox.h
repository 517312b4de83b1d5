#pragma once
// The framework's list of items, the base of the preset and history views.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QListWidget>

class TOVTListBox : public TOVTStyled<QListWidget> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;
};
