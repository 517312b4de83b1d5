/*
 * Scans the top-level widgets anew on each call, so a main window that is hidden yields null.
 */
#include "app/environment/Velmira.MainFormLocator.h"

#include <QApplication>
#include <QWidget>

QWidget* FindMainForm() {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
    return nullptr;
  for (QWidget* window : QApplication::topLevelWidgets())
    if (window->objectName() == u"MainForm" && window->isVisible())
      return window;
  return nullptr;
}
