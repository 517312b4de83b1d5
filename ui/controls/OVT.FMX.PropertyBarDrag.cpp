/*
 * Turns mouse input on panel grips and floating title bars into a single drag, whose state lives
 * in the drag object reached through the dock's area. Pulling a grip moves its panel into a new
 * floating dock and hands the mouse to that dock's title bar. From then on the title bar shifts
 * the dock's location, the window follows through a callback, and MoveDrag highlights the dock
 * that a drop would hit. Releasing the button ends in StopDrag, which moves the panels if a dock
 * is highlighted.
 */
#include "ui/controls/OVT.FMX.PropertyBarDrag.h"

#include "ui/controls/OVT.FMX.PixelPainter.h"
#include "ui/controls/OVT.FMX.PropertyBarLayout.h"
#include "ui/controls/OVT.FMX.Styles.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace {

constexpr double DragThreshold = 4; // logical units, times the display scale

QPoint Rounded(QPointF point) { return point.toPoint(); }

} // namespace

// ---- Grip

TOVTPropertyBarGrip::TOVTPropertyBarGrip(TOVTPropertyBarPanel* panel) : TOVTDragGrip(panel), FPanel(panel) {
  SetOrientation(TOVTDragGripOrientation::Horizontal);
}

void TOVTPropertyBarGrip::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    FPressedPos = event->position();
    FPressed = true;
  }
}

void TOVTPropertyBarGrip::mouseMoveEvent(QMouseEvent* event) {
  if (!FPressed) {
    return;
  }
  const QPointF moved = event->position() - FPressedPos;
  // The distance is measured in a straight line: at scale 1.5 the limit is 6, so a move of (4, 4),
  // about 5.7, does nothing, while (5, 4), about 6.4, starts the drag.
  if (std::hypot(moved.x(), moved.y()) <= DragThreshold * GetControlScale(this)) {
    return;
  }
  // Cleared before the drag starts, because the title bar takes the mouse over and the release may
  // not come back to this grip.
  FPressed = false;
  if (FPanel->Dock() != nullptr) {
    FPanel->Dock()->Area()->DragDropObject()->StartDrag(FPanel);
  }
}

void TOVTPropertyBarGrip::mouseReleaseEvent(QMouseEvent*) { FPressed = false; }

// ---- Title bar

TOVTPropertyBarDockTitleBar::TOVTPropertyBarDockTitleBar(QWidget* parent, TOVTPropertyBarDock* dock)
    : TOVTStyled(parent), FDock(dock) {}

TOVTPropertyBarDragDropObject* TOVTPropertyBarDockTitleBar::DragDrop() const {
  return FDock->Area()->DragDropObject();
}

void TOVTPropertyBarDockTitleBar::paintEvent(QPaintEvent*) {
  GuardFrameworkCall(metaObject()->className(), [this] {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgba(ThemeColor(23)));
    painter.setPen(QColor::fromRgba(ThemeColor(26)));
    painter.drawLine(QLineF(width() - 0.5, 0, width() - 0.5, height()));
  });
}

void TOVTPropertyBarDockTitleBar::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || DragDrop()->Dragging()) {
    return;
  }
  FMoveStart = Rounded(event->position());
  DragDrop()->StartDrag(FDock);
  // StartDrag refuses a dock without an open panel, so the mouse is grabbed only if a drag really
  // began.
  if (DragDrop()->Dragging()) {
    grabMouse();
  }
}

void TOVTPropertyBarDockTitleBar::mouseMoveEvent(QMouseEvent* event) {
  if (!DragDrop()->Dragging() || DragDrop()->SourceDock() != FDock) {
    return;
  }
  // Positions are relative to the title bar, which moves along with the window, so each event adds
  // only the new offset: pressed at (5, 10) and now at (8, 10), the dock moves 3 to the right and
  // the pointer is back over (5, 10). Without a press here, as after a grip pull, FMoveStart is
  // still (0, 0) and the window's corner goes to the pointer.
  FDock->SetLocation(FDock->Location() + (Rounded(event->position()) - FMoveStart));
  DragDrop()->MoveDrag(Rounded(event->globalPosition()));
}

void TOVTPropertyBarDockTitleBar::mouseReleaseEvent(QMouseEvent*) {
  if (!DragDrop()->Dragging()) {
    return;
  }
  // The grab ends first, since StopDrag may take every panel out of this title bar's own dock.
  releaseMouse();
  DragDrop()->StopDrag();
}

// ---- Window

TOVTPropertyBarDockWindow::TOVTPropertyBarDockWindow(TOVTPropertyBarDock* dock)
    : QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      FTitleBar(new TOVTPropertyBarDockTitleBar(this, dock)), FDock(dock) {
  const QRect main = dock->Area()->window()->geometry();
  // Set before the callbacks are attached, so the window itself doesn't move yet;
  // DockLayoutUpdated applies the location when it first shows the window.
  dock->SetLocation(QPoint(main.left() + main.width() / 3, main.top() + main.height() / 3));
  dock->SetOnUpdateLayout([this](TOVTPropertyBarDock*) { DockLayoutUpdated(); });
  dock->SetOnLocationChanged([this](TOVTPropertyBarDock*) { DockLocationChanged(); });
  dock->setParent(this);
  PlaceChildren();
}

// The callbacks capture this window and have to go before it does. Taking the dock out of the
// window keeps Qt from deleting it as a child.
TOVTPropertyBarDockWindow::~TOVTPropertyBarDockWindow() {
  hide();
  if (FDock != nullptr) {
    FDock->SetOnUpdateLayout(nullptr);
    FDock->SetOnLocationChanged(nullptr);
    FDock->setParent(nullptr);
  }
}

void TOVTPropertyBarDockWindow::DockLayoutUpdated() {
  if (FDock == nullptr || !FDock->IsOpen()) {
    hide();
    return;
  }
  std::vector<double> widths;
  for (const TOVTPropertyBarPanel* panel : FDock->Panels()) {
    if (!panel->IsClosed()) {
      widths.push_back(panel->LogicalSize().width());
    }
  }
  setFixedSize(PropertyBarWindowSize(widths));
  const bool wasVisible = isVisible();
  if (!wasVisible) {
    // A hidden window is moved into place before it is shown, so it doesn't appear elsewhere
    // first.
    DockLocationChanged();
  }
  show();
  // Called directly because an unchanged fixed size brings no resize event.
  PlaceChildren();
}

void TOVTPropertyBarDockWindow::DockLocationChanged() {
  if (FDock != nullptr) {
    move(FDock->Location());
  }
}

void TOVTPropertyBarDockWindow::PlaceChildren() {
  const int title = static_cast<int>(PropertyBarTitleBarWidth);
  FTitleBar->setGeometry(0, 0, title, height());
  if (FDock != nullptr) {
    FDock->setGeometry(title, 0, std::max(0, width() - title), static_cast<int>(PropertyBarDockHeight));
  }
}

void TOVTPropertyBarDockWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  PlaceChildren();
}

// ---- Drag and drop

TOVTPropertyBarDragDropObject::TOVTPropertyBarDragDropObject(TOVTCustomPropertyBarArea* area)
    : FArea(area), FCursorPos([] { return QCursor::pos(); }) {}

void TOVTPropertyBarDragDropObject::StartDrag(TOVTPropertyBarPanel* panel) {
  if (FDragging || panel == nullptr) {
    return;
  }
  // The panel leaves its old dock before it enters the new one, and keeps its closed state on the
  // way.
  FArea->RemovePanel(panel);
  TOVTPropertyBarDock* dock = FArea->AddDock(TOVTPropertyBarZone::Floating);
  dock->SetLocation(FCursorPos());
  dock->InsertPanel(panel, panel->IsClosed());
  StartDrag(dock);
  // The window's constructor made itself the dock's parent; with any other parent the cast gives
  // null and nothing is grabbed.
  auto* window = qobject_cast<TOVTPropertyBarDockWindow*>(dock->parentWidget());
  if (FDragging && window != nullptr) {
    window->TitleBar()->grabMouse();
  }
}

void TOVTPropertyBarDragDropObject::StartDrag(TOVTPropertyBarDock* dock) {
  if (!FDragging && dock != nullptr && dock->OpenPanelCount() > 0) {
    FSrcDock = dock;
    FDragging = true;
  }
}

void TOVTPropertyBarDragDropObject::MoveDrag(QPoint screen) {
  if (!FDragging) {
    return;
  }
  TOVTPropertyBarDock* under = FArea->GetDock(screen);
  // At most one dock is highlighted: the old one is switched off when the pointer leaves it, also
  // when it moves on to the source dock or to none.
  if (FHoverDock != nullptr && FHoverDock != under) {
    FHoverDock->SetHighlighted(false);
    FHoverDock = nullptr;
  }
  if (under != nullptr && under != FSrcDock) {
    FHoverDock = under;
    under->SetHighlighted(true);
  }
}

void TOVTPropertyBarDragDropObject::StopDrag() {
  if (!FDragging) {
    return;
  }
  if (FHoverDock != nullptr) {
    FHoverDock->SetHighlighted(false);
    MovePanels(FSrcDock, FHoverDock);
  }
  // The state is cleared only after the panels have moved, so a StartDrag during the move is
  // refused.
  FDragging = false;
  FSrcDock = nullptr;
  FHoverDock = nullptr;
}

void TOVTPropertyBarDragDropObject::MovePanels(TOVTPropertyBarDock* source, TOVTPropertyBarDock* target) {
  if (source == nullptr || target == nullptr) {
    return;
  }
  target->BeginUpdate();
  for (TOVTPropertyBarPanel* panel : source->RemovePanels()) {
    FArea->InsertPanel(panel, panel->IsClosed(), target);
  }
  target->EndUpdate();
}
