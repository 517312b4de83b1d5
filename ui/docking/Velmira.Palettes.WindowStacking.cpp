/*
 * Reads and changes a window's stay-on-top flag, doing nothing when it already has the wanted
 * value.
 */
#include "ui/docking/Velmira.Palettes.WindowStacking.h"

#include <QWidget>

bool TWindowStacking::StaysOnTop(const QWidget* window) const {
  return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void TWindowStacking::SetStaysOnTop(QWidget* window, bool onTop) {
  if (StaysOnTop(window) == onTop)
    return;
  // Taken before the flag changes, since that hides the window and would make a shown one look
  // hidden here.
  const bool visible = window->isVisible();
  const QRect geometry = window->geometry();
  const bool noActivation = window->testAttribute(Qt::WA_ShowWithoutActivating);
  window->setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
  if (!visible)
    return;
  window->setAttribute(Qt::WA_ShowWithoutActivating, true);
  window->setGeometry(geometry);
  window->show();
  window->setAttribute(Qt::WA_ShowWithoutActivating, noActivation);
}
