#pragma once
// The framework's tree view, the base of the layer and selection views.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QTreeView>

class TOVTTreeView : public TOVTStyled<QTreeView> {
  Q_OBJECT

public:
  using TOVTStyled::TOVTStyled;
};
