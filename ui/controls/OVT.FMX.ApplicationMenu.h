#pragma once
// The main window's menu bar (File, Edit, Document, Layer, Select and so on).

#include "ui/controls/OVT.FMX.MenuBar.h"

class TOVTApplicationMenu : public TOVTMenuBar {
  Q_OBJECT

public:
  using TOVTMenuBar::TOVTMenuBar;
};
