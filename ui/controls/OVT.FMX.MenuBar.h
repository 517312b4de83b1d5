#pragma once
// The in-window menu bar (never the platform's), whose framework items report a left press
// before their submenu opens.

#include "ui/controls/OVT.FMX.StyledControl.h"

#include <QMenuBar>

class TOVTMenuBar : public TOVTStyled<QMenuBar> {
  Q_OBJECT

public:
  explicit TOVTMenuBar(QWidget* parent = nullptr);

protected:
  void mousePressEvent(QMouseEvent* event) override;
};

// Calls PressedToOpen of the framework item under a left press; the item's owner may rebuild
// or delete menus in it, so nothing is kept across the call.
void PressMenuAction(QAction* action, const QMouseEvent* event);
