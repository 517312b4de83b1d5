#pragma once
// The Tools palette's preset boxes and their menus, as a user opens them: the box's drop-down,
// then its Menu button, then an entry of the menu; or an item of the drop-down's list clicked.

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

// The drop-down opened, its list filled.
inline TRoadStep OpenDropDownOf(const char* box) {
  return {"a box's drop-down opened", [box] { ToolsPaletteBox(box)->DropDown(TOVTPlacement::Bottom); },
          [box] {
            TOVTPresetComboBox* shown = ToolsPaletteBox(box);
            return shown->DropDownOpen() && shown->PresetView()->Count() > 0;
          }};
}

// The row of the open drop-down's list that shows the name; -1 for none.
inline int DropDownRowNamed(const char* box, const QString& name) {
  const TOVTPresetView* view = ToolsPaletteBox(box)->PresetView();
  for (int i = 0; i < view->Count(); ++i)
    if (view->Item(i)->Text == name)
      return i;
  return -1;
}

// Clicks the open drop-down's item that shows the name, and waits until chosen holds.
inline TRoadStep ClickDropDownItem(const char* box, QString name, std::function<bool()> chosen) {
  return {"an item of the drop-down clicked",
          [box, name] {
            const int row = DropDownRowNamed(box, name);
            if (row < 0)
              FailRoad(box, QStringLiteral("the drop-down has no item \"%1\"").arg(name));
            TOVTPresetView* view = ToolsPaletteBox(box)->PresetView();
            const QModelIndex index = view->model()->index(row, 0);
            view->scrollTo(index);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
          },
          [box, chosen = std::move(chosen)] {
            if (!chosen())
              return false;
            if (ToolsPaletteBox(box)->DropDownOpen())
              ToolsPaletteBox(box)->DropDown(TOVTPlacement::Bottom);
            return true;
          }};
}

} // namespace PresetMenusKit
