/*
 * Keeps a widget as large as its parent and passes its resizes and style changes on to a docking
 * manager. A resize of the parent arrives through the event filter and changes this widget's
 * geometry, and the resize event that follows makes the manager lay out again. The link runs both
 * ways, so it has to be changed through SetDockPanelManager, which updates the manager as well.
 */
#include "ui/docking/kit/FireDockingMainFormLayout.h"

#include "ui/docking/kit/FireDockingPanelManager.h"

#include <QEvent>
#include <QResizeEvent>

TFireDockMainFormLayout::TFireDockMainFormLayout(QWidget* parent) : TOVTStyled<QWidget>(parent) {
  if (parent != nullptr) {
    parent->installEventFilter(this);
    setGeometry(parent->rect());
  }
}

TFireDockMainFormLayout::~TFireDockMainFormLayout() { SetDockPanelManager(nullptr); }

void TFireDockMainFormLayout::SetDockPanelManager(TFireDockPanelManager* manager) {
  if (FDockPanelManager != nullptr) {
    FDockPanelManager->SetDockLayout(nullptr);
  }
  FDockPanelManager = manager;
  if (manager != nullptr) {
    manager->SetDockLayout(this);
  }
}

void TFireDockMainFormLayout::UpdateGeometry() {
  if (FDockPanelManager != nullptr) {
    FDockPanelManager->UpdateDockLayout();
  }
}

void TFireDockMainFormLayout::applyStyle() {
  if (FDockPanelManager != nullptr) {
    FDockPanelManager->StyleSwitched();
  }
}

void TFireDockMainFormLayout::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  UpdateGeometry();
}

bool TFireDockMainFormLayout::eventFilter(QObject* watched, QEvent* event) {
  if (watched == parentWidget() && event->type() == QEvent::Resize) {
    setGeometry(parentWidget()->rect());
  }
  // The parent's event is only observed; the base class decides the result, so the parent still
  // handles its own resize.
  return QWidget::eventFilter(watched, event);
}
