/*
 * Keeps one central control filling the area and remembers whether it should show, so that a
 * control set later takes up the same state.
 */
#include "ui/docking/Velmira.StandIn.DockArea.h"

#include <QVBoxLayout>

TStandInDockArea::TStandInDockArea(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("DockArea"));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
}

void TStandInDockArea::SetCentralControl(QWidget* control) {
  if (FCentral == control)
    return;
  if (FCentral)
    layout()->removeWidget(FCentral);
  FCentral = control;
  if (FCentral) {
    layout()->addWidget(FCentral);
    // The flag starts false, so a control set first stays hidden until
    // SetCentralPanelVisible(true).
    FCentral->setVisible(FCentralPanelVisible);
  }
}

void TStandInDockArea::SetCentralPanelVisible(bool value) {
  FCentralPanelVisible = value;
  if (FCentral)
    FCentral->setVisible(value);
}

bool TStandInDockArea::ClosePanel(QWidget* panel) {
  bool handled = false;
  // Without a handler, handled stays false and the panel may close.
  if (OnClosePanel)
    OnClosePanel(panel, handled);
  return !handled;
}
