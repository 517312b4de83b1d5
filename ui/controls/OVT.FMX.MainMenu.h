#pragma once
// The platform's own menu bar where there is one (a global menu), as Qt provides it.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QMenuBar>

class TOVTMainMenu : public TOVTStyled<QMenuBar> {
  Q_OBJECT

public:
  explicit TOVTMainMenu(QWidget* parent = nullptr) : TOVTStyled(parent) { setNativeMenuBar(true); }
};
