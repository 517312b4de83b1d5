#pragma once
// A speed button that opens its menu under itself when clicked, before its own clicked()
// reaches anyone else; a right click opens nothing.

#include "ui/controls/OVT.FMX.SpeedButton.h"

#include <QPointer>

class QMenu;

class TOVTPopupMenuButton : public TOVTSpeedButton {
  Q_OBJECT

public:
  explicit TOVTPopupMenuButton(QWidget* parent = nullptr);

  QMenu* PopupMenu() const { return FPopupMenu; }
  void SetPopupMenu(QMenu* menu) { FPopupMenu = menu; }
  // The lower left corner on the screen, where the menu opens.
  QPoint MenuPosition() const;

private:
  QPointer<QMenu> FPopupMenu;

  void OpenPopupMenu();
};
