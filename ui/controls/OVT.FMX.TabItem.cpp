#include "ui/controls/OVT.FMX.TabItem.h"

#include <QTabBar>
#include <QTabWidget>

void TOVTTabItem::SetTitleBold(bool value) {
  if (value == FTitleBold) {
    return;
  }
  FTitleBold = value;
  // The page sits in a stacked widget inside the tab widget. Its tab keeps the room of the
  // bold title all along, so the title is only drawn again.
  for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
      tabs->tabBar()->update();
      break;
    }
  }
}
