#include "ui/controls/OVT.FMX.TabItem.h"

#include <QTabBar>
#include <QTabWidget>

void TOVTTabItem::SetTitleBold(bool value) {
  if (value == FTitleBold) {
    return;
  }
  FTitleBold = value;
  // The page sits in a stacked widget inside the tab widget; its tab must be measured again.
  for (QWidget* up = parentWidget(); up != nullptr; up = up->parentWidget()) {
    if (auto* tabs = qobject_cast<QTabWidget*>(up)) {
      tabs->tabBar()->updateGeometry();
      tabs->tabBar()->update();
      break;
    }
  }
}
