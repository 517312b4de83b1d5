#pragma once
// The Tools palette's preset boxes and their menus, as a user opens them: the box's drop-down,
// then its Menu button, then an entry of the menu.

#include "tests/e2e/Velmira.E2E.Kit.h"

#include "ui/controls/OVT.FMX.PresetComboBox.h"
#include "ui/palettes/ToolsFrameUnit.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>

namespace PresetMenusKit {

inline TOVTPresetComboBox* ToolsPaletteBox(const char* name) {
  QWidget* main = MainWindow();
  TToolsFrame* tools = main ? main->findChild<TToolsFrame*>() : nullptr;
  return tools ? tools->findChild<TOVTPresetComboBox*>(QLatin1String(name)) : nullptr;
}

inline TRoadStep OpenMenuOf(const char* box) {
  return {"a box's menu opened",
          [box] {
            ToolsPaletteBox(box)->DropDown(TOVTPlacement::Bottom);
            QTimer::singleShot(200, [box] {
              if (QToolButton* menu = ToolsPaletteBox(box)->ButtonColumn()->Button(TOVTPresetComboBoxButton::Menu))
                QTest::mouseClick(menu, Qt::LeftButton);
            });
          },
          [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr; }};
}

// Picks the menu's entry of that name; what it opens runs from the event loop, and the step
// waits until shown holds (a leftover pop-up is closed meanwhile).
inline TRoadStep PickEntry(const char* entry, std::function<bool()> shown) {
  return {"an entry picked from the menu",
          [entry] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QAction* action = menu ? menu->findChild<QAction*>(QLatin1String(entry)) : nullptr;
            if (!action || !action->isEnabled())
              FailRoad(entry, QStringLiteral("the menu has no enabled entry"));
            QTimer::singleShot(0, action, [action] { action->trigger(); });
            menu->close();
          },
          [shown = std::move(shown)] {
            if (QWidget* popup = QApplication::activePopupWidget())
              popup->close();
            return shown();
          }};
}

} // namespace PresetMenusKit
