/*
 * Shows one foreign widget in the middle of the layout and keeps it as large as the panel. The
 * content is held weakly, so it may be destroyed elsewhere. Whether the panel takes up room is
 * asked of the manager on each call, not stored.
 */
#include "ui/docking/kit/FireDockingCentralControl.h"

#include "ui/docking/kit/FireGraphics.Painter.h"

TFireDockCentralControl::TFireDockCentralControl(TFireDockPanelManagerBase* manager) : TFireDockPanelBase(manager) {}

void TFireDockCentralControl::SetContent(QWidget* content) {
  if (content == FContent) {
    return;
  }
  // Content that has since moved to another parent is left there.
  if (FContent != nullptr && FContent->parentWidget() == this) {
    FContent->setParent(nullptr);
  }
  FContent = content;
  if (content != nullptr) {
    content->setParent(this);
    content->setGeometry(0, 0, width(), height());
    content->setVisible(true);
  }
}

TFireDockPanelBase* TFireDockCentralControl::Clone(TFireDockPanelMap* panelMap) {
  auto* copy = new TFireDockCentralControl(FManager);
  // The copy takes the preferred size but not the content, as a widget can have only one parent.
  copy->Assign(this, panelMap);
  return copy;
}

void TFireDockCentralControl::Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap) {
  if (qobject_cast<const TFireDockCentralControl*>(source) != nullptr) {
    TFireDockPanelBase::Assign(source, panelMap);
  }
}

void TFireDockCentralControl::SetGeometry(const QRectF& rect) {
  TFireDockPanelBase::SetGeometry(rect);
  if (FContent != nullptr) {
    // The base call comes first, because width() and height() must already be the new, rounded
    // ones.
    FContent->setGeometry(0, 0, width(), height());
  }
}

bool TFireDockCentralControl::IsEmpty() const {
  return FManager != nullptr && !FManager->CentralPanelVisible();
}

void TFireDockCentralControl::GetMinMaxData(TFireDockMinMaxSize& minMax) const {
  TFireDockPanelBase::GetMinMaxData(minMax);
  if (FManager != nullptr && FManager->CentralPanelVisible()) {
    minMax.MinSize = FManager->MinClientSize();
  }
}

void TFireDockCentralControl::paintEvent(QPaintEvent*) {
  TFirePainter painter(this);
  painter.FillRect(painter.ToPixelRect(QRectF(0, 0, width(), height())), qRgba(169, 169, 169, 255));
}
