/*
 * Turns the moves of a torn-out window into a docking target, previews it and carries out the
 * drop. ExecDrag gives the panel a window, has InitDrag record the start and hands the window to
 * the move loop. WindowMoved works the pointer out of the window's position and passes it to
 * MoveDrag, which looks for a target afresh and updates the highlight. AcceptDrag and StopDrag
 * wait while FMoving is set; MoveFinished then runs them in that order. Answers about the panel
 * tree are cached for one drag and cleared by ForgetKept.
 */
#include "ui/docking/kit/FireDockingDragDrop.h"

#include "core/Core.Logging.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Framework.h"
#include "ui/docking/kit/FireDockingCentralControl.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingPanelManager.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingThemeManager.h"
#include "ui/docking/kit/FireDockingWindow.h"
#include "ui/docking/kit/FireGraphics.MoveLoop.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <cmath>
#include <exception>

namespace {

using Kind = TFireDockLayoutPanel::Kind;
using TFireDockDragDropLog = TLog<TFireDockDragDropObject>;

// The highlight's inset of its tab and the height of a group's title, in pixels; not scaled.
constexpr int TabInset = 10;
constexpr int GroupTitleHeight = 26;
// The band outside a dock site in which its edges still take a panel, in pixels at scale 1.
constexpr int SiteBand = 20;

bool IsLayout(const TFireDockPanelBase* panel) { return dynamic_cast<const TFireDockLayoutPanel*>(panel) != nullptr; }

} // namespace

// ==== Highlight

TFireDockHighlightWindow::TFireDockHighlightWindow(TFireDockDragDropObject* dragDropObject, bool frameVisible)
    : QWidget(nullptr), FDragDropObject(dragDropObject), FFrameVisible(frameVisible) {
  setObjectName(QStringLiteral("DockDropHighlight"));
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  setFocusPolicy(Qt::NoFocus);
}

// The position is mapped into the host and the size turned into logical units: at a pixel ratio of
// 1.5 a width of 300 becomes 200.
void TFireDockHighlightWindow::SetScreenGeometry(const QRect& rect, QWidget* host) {
  host = host != nullptr ? host->window() : nullptr;
  if (rect.isEmpty() || host == nullptr) {
    FScreenRect = rect;
    if (!isHidden()) {
      hide();
    }
    return;
  }
  // Most moves keep the target: nothing to place or paint again.
  if (rect == FScreenRect && parentWidget() == host && !isHidden()) {
    return;
  }
  FScreenRect = rect;
  if (parentWidget() != host) {
    // setParent hides the widget, so the show() below is needed after each change of host.
    setParent(host);
  }
  const double scale = devicePixelRatioF();
  const QPoint origin = host->mapFromGlobal(rect.topLeft());
  setGeometry(QRect(origin, QSize(RoundToInt32(rect.width() / scale), RoundToInt32(rect.height() / scale))));
  show();
  raise();
  update();
}

void TFireDockHighlightWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setOpacity(0.5);
  const TFireDockPanelManager* manager = FDragDropObject != nullptr ? FDragDropObject->Manager() : nullptr;
  const TFireThemeManager* theme = manager != nullptr ? manager->Theme() : nullptr;
  const QColor color = theme != nullptr ? QColor::fromRgb(theme->Palette().GetHighlight()) : palette().highlight().color();
  const QRect c = rect();
  if (FFrameVisible) {
    painter.setOpacity(1);
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 1, Qt::DashLine));
    // A one-pixel pen draws one pixel past the rectangle's size, so it is shrunk to keep the right
    // and bottom lines inside the widget.
    painter.drawRect(c.adjusted(0, 0, -1, -1));
    return;
  }
  // Only the size of FTabRect counts here. Body and tab must not overlap, or the half-transparent
  // colour would be laid on twice. In a widget 100 high with a bottom tab of 22, the body covers
  // rows 0 to 77 and the tab 78 to 99.
  const int w = FTabRect.width(), h = FTabRect.height();
  QRect body = c;
  QRect tab;
  if (!FTabRect.isEmpty() && FTabPosition == TFireDockTabPosition::TopTabPosition) {
    body.setTop(c.top() + h);
    tab = QRect(c.left(), c.top(), w, h);
  } else if (!FTabRect.isEmpty() && FTabPosition == TFireDockTabPosition::BottomTabPosition) {
    body.setBottom(c.bottom() - h);
    tab = QRect(c.left(), c.bottom() - h + 1, w, h);
  }
  if (!tab.isEmpty()) {
    painter.fillRect(tab, color);
  }
  painter.fillRect(body, color);
}

// ==== Drag object

TFireDockDragDropObject::TFireDockDragDropObject(TFireDockPanelManager* manager) : QObject(nullptr), FManager(manager) {}

// The highlight is a child of the target's window, not of this object, so Qt would not delete it
// along with the drag object.
TFireDockDragDropObject::~TFireDockDragDropObject() { FreeHighlight(); }

// Calls DoStopDrag because StopDrag would only set FStopPending while the move loop runs. With
// FStartDrag cleared, window moves that still come in are ignored.
template <class TWork>
void TFireDockDragDropObject::Guard(TWork&& work) {
  try {
    work();
  } catch (const std::exception& error) {
    HandleFrameworkException(QStringLiteral("TFireDockDragDropObject"), error);
    TFireDockDragDropLog::Error(QStringLiteral("Drag of a panel stopped: %1").arg(QString::fromUtf8(error.what())));
    DoStopDrag();
  } catch (...) {
    TFireDockDragDropLog::Error(QStringLiteral("Drag of a panel stopped by an unknown error"));
    DoStopDrag();
  }
}

void TFireDockDragDropObject::StartDrag() {
  FStartDrag = true;
  FLastRect = QRect();
}

// FSnapPoint keeps the start position until MoveDrag sets it to (0,0), the value DoAcceptDrag
// waits for, so a press without a move changes nothing. FFloatable and FDockable hold for the
// dragged panels together: one control panel without the feature clears the flag for the whole
// group.
void TFireDockDragDropObject::InitDrag(TFireDockPanelBase* panel, QPoint pos, const QRect& rect) {
  ForgetKept();
  FDockPanel = panel;
  FSnapPoint = pos;
  FLastPos = pos;
  FDragFrameRect = rect;
  FTargetPanel = nullptr;
  FAttach = false;
  FAttachLast = false;
  FFloatable = true;
  FDockable = true;
  if (panel == nullptr) {
    return;
  }
  // What the dragged panels allow stays the same for the whole drag.
  FAllowedAreas = TFireDockLayoutPanel::GetAllowedAreas(panel, FireDockControlPanelClass());
  FAllowedInsideAreas = TFireDockLayoutPanel::GetAllowedInsideAreas(panel, FireDockControlPanelClass());
  for (TFireDockPanelBase* found : panel->FindPanels(FireDockControlPanelClass())) {
    auto* control = static_cast<TFireDockControlPanel*>(found);
    if (!control->HasFeature(TFireDockPanelFeature::DockPanelFloatable)) {
      FFloatable = false;
    }
    if (!control->HasFeature(TFireDockPanelFeature::DockPanelDockable) ||
        TFireDockLayoutPanel::GetAllowedAreas(control, FireDockControlPanelClass()).IsEmpty()) {
      FDockable = false;
    }
  }
}

void TFireDockDragDropObject::ExecDrag(TFireDockPanelBase* panel, QPointF position) {
  Guard([&] {
    if (FManager == nullptr || panel == nullptr) {
      return;
    }
    FUseAlphaDragDrop = FManager->IsDockPanelTransparentWhileDragging();
    auto* window = dynamic_cast<TFireDockWindow*>(panel->DockWindow());
    const QPoint mouse(RoundToInt32(position.x()), RoundToInt32(position.y()));
    const QRect frame = panel->ScreenRect();
    if (!FUseAlphaDragDrop) {
      // Only the start is recorded: without a moving window there is nothing to drop.
      InitDrag(panel, mouse, window != nullptr ? window->ScreenGeometry() : frame);
      return;
    }
    {
      TFireDockUpdateScope update(*FManager);
      // Unless the panel is a split layout that already has a floating window, it gets a new one.
      // From there on the window's root layout is what is dragged and dropped, not the panel
      // passed in.
      if (window == nullptr || !TFireDockLayoutPanel::IsLayoutType(panel, Kind::Split)) {
        window = FManager->AddDockWindow(panel, frame);
        if (window == nullptr) {
          // Disarms the drag, so FireRunDockDrag finds IsDragStart false and skips the drop.
          DoStopDrag();
          return;
        }
        panel = window->GetLayoutPanel();
      }
    }
    InitDrag(panel, mouse, window->ScreenGeometry());
    QWidget* form = window->GetForm();
    FMovingForm = form;
    FFormStart = form->pos();
    FPointerStart = mouse;
    // Set before the loop starts, since WindowMoved ignores moves while FMoving is false. Requests
    // left from an earlier drag are cleared, or MoveFinished would carry them out at the end of
    // this one.
    FMoving = true;
    FAcceptPending = false;
    FStopPending = false;
    if (QWidget* grabber = QWidget::mouseGrabber()) {
      grabber->releaseMouse();
    }
    if (TFireFormLoop::Start(form, 9, position)) {
      // The window system moves the window: the drag ends when the buttons are let go.
      auto* poll = new QTimer(this);
      poll->setTimerType(Qt::PreciseTimer);
      connect(poll, &QTimer::timeout, this, [this, poll] {
        if (QGuiApplication::mouseButtons() == Qt::NoButton) {
          // The timer is still emitting its signal, so it is deleted later. Should it fire again,
          // MoveFinished returns at the FMoving check.
          poll->deleteLater();
          MoveFinished();
        }
      });
      poll->start(16);
    } else if (TFireFormLoop* loop = TFireFormLoop::Running(form)) {
      connect(loop, &TFireFormLoop::Finished, this, &TFireDockDragDropObject::MoveFinished);
    } else {
      // No loop runs, so no end would be reported; with FMoving cleared, AcceptDrag and StopDrag
      // act at once instead of waiting for it.
      FMoving = false;
    }
  });
}

// FMoving is cleared first, otherwise AcceptDrag and StopDrag would only set their pending flags
// again. The drop comes before the stop, which forgets the dragged panel and the target.
void TFireDockDragDropObject::MoveFinished() {
  if (!FMoving) {
    return;
  }
  FMoving = false;
  FMovingForm = nullptr;
  if (FAcceptPending) {
    FAcceptPending = false;
    AcceptDrag();
  }
  if (FStopPending) {
    FStopPending = false;
    StopDrag();
  }
}

// If the pointer took the window at (500,300) while it stood at (450,280), a window now at
// (470,290) puts the pointer at (520,310).
void TFireDockDragDropObject::WindowMoved(TFireDockWindow* window) {
  if (!FMoving || !FStartDrag || window == nullptr || window->GetForm() != FMovingForm || FMovingForm == nullptr) {
    return;
  }
  // The pointer holds the window where it took it: it moved as far as the window did.
  const QPoint pointer = FPointerStart + (FMovingForm->pos() - FFormStart);
  MoveDrag(pointer, QGuiApplication::keyboardModifiers());
}

// The target is cleared on every move, so once the pointer leaves it or Ctrl is held, the drop can
// only float. Zeroing FSnapPoint records that the panel has moved.
void TFireDockDragDropObject::MoveDrag(QPoint point, Qt::KeyboardModifiers shift) {
  Guard([&] {
    if (FDockPanel == nullptr) {
      return;
    }
    FDragFrameRect.translate(point - FLastPos);
    FTargetPanel = nullptr;
    FAttach = false;
    if (!shift.testFlag(Qt::ControlModifier) && FDockable) {
      FindTarget(point);
    }
    FLastPos = point;
    UpdateHighlight();
    FSnapPoint = QPoint(0, 0);
  });
}

// The first match wins, and the manager's own layout comes last. The dragged window is skipped
// because it stays under the pointer and would become its own target. Slots can be null, as
// ResetDockWindow empties them without removing them.
void TFireDockDragDropObject::FindTarget(QPoint point) {
  TFireDockLayoutEngine* engine = FManager != nullptr ? FManager->LayoutEngine() : nullptr;
  if (engine == nullptr) {
    return;
  }
  const TFireDockWindowBase* own = FDockPanel != nullptr ? FDockPanel->TopDockWindow() : nullptr;
  const std::vector<TFireDockWindow*> windows = engine->GetWindowList();
  for (TFireDockWindow* window : windows) {
    if (window == nullptr || !window->IsVisible() || window == own || window->GetLayoutPanel() == nullptr) {
      continue;
    }
    if (TryTarget(window->GetLayoutPanel(), point)) {
      return;
    }
  }
  TryTarget(FManager->GetLayoutPanel(), point);
}

QRect TFireDockDragDropObject::ScreenRectOf(TFireDockPanelBase* panel) {
  const auto found = FScreenRects.constFind(panel);
  if (found != FScreenRects.constEnd()) {
    return *found;
  }
  const QRect rect = panel->ScreenRect();
  FScreenRects.insert(panel, rect);
  return rect;
}

// Returns the innermost visible panel under the point. A child is reached only through parents
// that contain the point and are not hidden; where children overlap, the first in the list wins.
TFireDockPanelBase* TFireDockDragDropObject::FindPanelAt(TFireDockPanelBase* panel, QPoint point) {
  if (panel == nullptr || panel->isHidden() || !ScreenRectOf(panel).contains(point)) {
    return nullptr;
  }
  if (const auto* layout = dynamic_cast<const TFireDockLayoutPanel*>(panel)) {
    for (TFireDockPanelBase* child : layout->ChildPanelList()) {
      if (TFireDockPanelBase* found = FindPanelAt(child, point)) {
        return found;
      }
    }
  }
  return panel;
}

// Climbs from the innermost panel to a layout or the central control. A point just outside root
// hits no panel, so root itself is taken and FindDockArea tests its outer edges.
bool TFireDockDragDropObject::TryTarget(TFireDockPanelBase* root, QPoint point) {
  if (root == nullptr) {
    return false;
  }
  TFireDockPanelBase* p = FindPanelAt(root, point);
  while (p != nullptr && !IsLayout(p) && dynamic_cast<TFireDockCentralControl*>(p) == nullptr) {
    p = p->GetParentPanel();
  }
  if (p == nullptr) {
    p = root;
  }
  const QRect r = ScreenRectOf(p);
  // Joining is tried before the edges: a point on a group's title is also near its top edge and
  // would otherwise dock above the group.
  if (auto* group = qobject_cast<TFireDockTabbedLayoutPanel*>(p);
      group != nullptr && KeptCanDockInRect(*group, point) && KeptCanAttach(group)) {
    FAttach = true;
    FTargetPanel = group;
    FContainerRect = r;
    return true;
  }
  if (FindDockArea(r, point, p, p != root)) {
    FTargetPanel = p;
    FContainerRect = KeptDockPreviewRect(FTargetArea, p);
    return true;
  }
  return false;
}

// Picks the edge with the smallest weighted distance below the reach. At scale 1 the reach is 20,
// so a point inside a child, 8 from its left and 12 from its top, gives the left side. On a tie
// the earlier row of the table wins. FTargetArea may be written even when the answer is false, so
// read it only together with FTargetPanel.
bool TFireDockDragDropObject::FindDockArea(const QRect& r, QPoint point, TFireDockPanelBase* panel, bool isChild) {
  if (FScale <= 0) {
    FScale = GetControlScale(FDockPanel.data());
  }
  const double s = FScale;
  double best = RoundToInt32(SiteBand * s);
  double k = RoundToInt32(s);
  // A panel that may not float can only be docked, so nearly every point inside the target should
  // find a side. Height over width makes the diagonals the borders between sides: in a 400 by 200
  // panel k is 0.5, and a point 100 from the left and 80 from the top counts 50 against 80, so
  // left wins.
  if (isChild && !FFloatable) {
    best = 32000;
    if (r.width() > 1 && r.height() > 1) {
      k = double(r.height()) / r.width();
    }
  }
  if (r.width() == 0 || r.height() == 0) {
    return false;
  }
  if (isChild) {
    if (!r.contains(point)) {
      return false;
    }
  } else {
    const int band = RoundToInt32(SiteBand * s);
    if (!r.adjusted(-band, -band, band, band).contains(point)) {
      return false;
    }
  }
  // For a child, distances from zero up count; for the site, those from zero down, on or beyond
  // the edge. With the site's left at 100 and the pointer at 90, the left distance of -10 counts
  // as 10, while the positive right one is passed over.
  const int sign = isChild ? 1 : -1;
  const int right = r.left() + r.width(), bottom = r.top() + r.height();
  const struct {
    TFireDockPanelArea Area;
    int Distance;
    double Weight;
  } edges[] = {
      {TFireDockPanelArea::TopDockPanelArea, point.y() - r.top(), 1},
      {TFireDockPanelArea::BottomDockPanelArea, bottom - point.y(), 1},
      {TFireDockPanelArea::LeftDockPanelArea, point.x() - r.left(), k},
      {TFireDockPanelArea::RightDockPanelArea, right - point.x(), k},
  };
  bool taken = false;
  for (const auto& edge : edges) {
    if (sign * edge.Distance < 0) {
      continue;
    }
    const double weighted = std::abs(edge.Distance) * edge.Weight;
    if (weighted < best) {
      best = weighted;
      FTargetArea = edge.Area;
      taken = true;
    }
  }
  return taken && KeptCanDockAt(panel, isChild, FTargetArea);
}

// Combines what the dragged panels allow, fixed by InitDrag, with the target's own CanDock. A
// target that is no layout must be the engine's central panel; CanDock is not asked then and the
// inside areas decide.
bool TFireDockDragDropObject::CanDockAt(TFireDockPanelBase* target, bool isChild, TFireDockPanelArea area,
                                        bool inside) const {
  if (FDockPanel == nullptr || target == nullptr) {
    return false;
  }
  const TFireDockPanelAreas areas = FAllowedAreas;
  const TFireDockInsideDockAreas insideAreas = FAllowedInsideAreas;
  if (!areas.Contains(area) && !areas.Contains(TFireDockPanelArea::InsideDockPanelArea)) {
    return false;
  }
  const bool vertical = area == TFireDockPanelArea::TopDockPanelArea || area == TFireDockPanelArea::BottomDockPanelArea;
  const bool horizontal = area == TFireDockPanelArea::LeftDockPanelArea || area == TFireDockPanelArea::RightDockPanelArea;
  auto* layout = dynamic_cast<TFireDockLayoutPanel*>(target);
  if (layout == nullptr) {
    const TFireDockLayoutEngine* engine = FManager != nullptr ? FManager->LayoutEngine() : nullptr;
    if (engine == nullptr || target != engine->GetCentralPanel()) {
      return false;
    }
    if (vertical) {
      return insideAreas.Contains(TFireDockInsideDockArea::VerticalCentralPanelArea);
    }
    return horizontal && insideAreas.Contains(TFireDockInsideDockArea::HorizontalCentralPanelArea);
  }
  bool result = layout->CanDock(area, FDockPanel, inside);
  if (!insideAreas.Contains(TFireDockInsideDockArea::VerticalDockPanelArea) && vertical && !isChild) {
    result = false;
  }
  if (!insideAreas.Contains(TFireDockInsideDockArea::HorizontalDockPanelArea) && horizontal && isChild) {
    result = false;
  }
  if (isChild && layout->GetLayoutType() == Kind::Split) {
    result = false;
  }
  return result;
}

bool TFireDockDragDropObject::CanAttach(TFireDockPanelBase* target) const {
  if (auto* layout = dynamic_cast<TFireDockLayoutPanel*>(target)) {
    return layout->CanDock(TFireDockPanelArea::InsideDockPanelArea, FDockPanel, false);
  }
  return true;
}

// The caches are keyed by raw pointers, so an old entry could match a new panel at a deleted one's
// address. Clearing at the start and end of a drag prevents that; code that changes the tree
// during a drag would have to call this too.
void TFireDockDragDropObject::ForgetKept() {
  FScale = 0;
  FScreenRects.clear();
  FAnswers.clear();
  FPreviewRects.clear();
  FDockInRects.clear();
}

bool TFireDockDragDropObject::KeptCanDockAt(TFireDockPanelBase* target, bool isChild, TFireDockPanelArea area) {
  // Child questions add 0x10 and attach answers use 0x20 in the same table, so area values must
  // stay below 16 to keep the codes apart.
  const QPair<const TFireDockPanelBase*, int> key(target, int(area) | (isChild ? 0x10 : 0));
  const auto found = FAnswers.constFind(key);
  if (found != FAnswers.constEnd()) {
    return *found;
  }
  const bool answer = CanDockAt(target, isChild, area, false);
  FAnswers.insert(key, answer);
  return answer;
}

bool TFireDockDragDropObject::KeptCanAttach(TFireDockPanelBase* target) {
  const QPair<const TFireDockPanelBase*, int> key(target, 0x20);
  const auto found = FAnswers.constFind(key);
  if (found != FAnswers.constEnd()) {
    return *found;
  }
  const bool answer = CanAttach(target);
  FAnswers.insert(key, answer);
  return answer;
}

QRect TFireDockDragDropObject::KeptDockPreviewRect(TFireDockPanelArea area, TFireDockPanelBase* target) {
  const QPair<const TFireDockPanelBase*, int> key(target, int(area));
  const auto found = FPreviewRects.constFind(key);
  if (found != FPreviewRects.constEnd()) {
    return *found;
  }
  const QRect rect = DockPreviewRect(FDockPanel, area, target);
  FPreviewRects.insert(key, rect);
  return rect;
}

bool TFireDockDragDropObject::KeptCanDockInRect(const TFireDockTabbedLayoutPanel& group, QPoint point) {
  auto found = FDockInRects.constFind(&group);
  if (found == FDockInRects.constEnd()) {
    const TFireDockTabbedLayoutPanel::TDockInRects rects = group.DockInRects();
    found = FDockInRects.insert(&group, {rects.Title, rects.Tabs});
  }
  return found->first.contains(point) || found->second.contains(point);
}

// A root, of the site or of a floating window, computes the rectangle itself, and a panel in a tab
// group is replaced by its group. Otherwise the parent split answers: if it is horizontal, left
// and right use CalculatePanelsRect, top and bottom CalculatePanelsRectChild. An empty result
// keeps the target but hides the highlight.
QRect TFireDockDragDropObject::DockPreviewRect(TFireDockPanelBase* panel, TFireDockPanelArea area,
                                               TFireDockPanelBase* target) const {
  TFireDockPanelBase* root = FManager != nullptr ? FManager->GetLayoutPanel() : nullptr;
  if (target == nullptr) {
    target = root;
  }
  if (target == nullptr) {
    return {};
  }
  auto* window = dynamic_cast<TFireDockWindow*>(target->DockWindow());
  const bool windowRoot = window != nullptr && window->GetLayoutPanel() == target;
  if (target == root || windowRoot) {
    auto* split = dynamic_cast<TFireDockSplitLayoutPanel*>(target);
    return split != nullptr ? split->CalculatePanelsRectChild(target, panel, area) : QRect();
  }
  if (qobject_cast<TFireDockTabbedLayoutPanel*>(target->GetParentPanel()) != nullptr) {
    target = target->GetParentPanel();
  }
  auto* parent = dynamic_cast<TFireDockSplitLayoutPanel*>(target->GetParentPanel());
  if (parent == nullptr) {
    return {};
  }
  const bool sideways = area == TFireDockPanelArea::LeftDockPanelArea || area == TFireDockPanelArea::RightDockPanelArea;
  const bool upright = area == TFireDockPanelArea::TopDockPanelArea || area == TFireDockPanelArea::BottomDockPanelArea;
  if ((sideways && parent->IsHorizontal()) || (upright && !parent->IsHorizontal())) {
    return parent->CalculatePanelsRect(panel, area, target);
  }
  return parent->CalculatePanelsRectChild(target, panel, area);
}

// The pointer is weak: if the host window was destroyed with the highlight in it, it is already
// null and the delete does nothing.
void TFireDockDragDropObject::FreeHighlight() {
  delete FPhantomControl.data();
  FPhantomControl = nullptr;
}

void TFireDockDragDropObject::UpdateHighlight() {
  QRect v = FTargetPanel != nullptr ? FContainerRect : QRect();
  FLastRect = v;
  if (FAttach != FAttachLast && FPhantomControl != nullptr) {
    // A fresh highlight: no tab from the last state, and placed again below.
    FPhantomControl->SetTabVisible(false);
    FPhantomControl->SetTabRect(QRect());
    FPhantomControl->SetScreenGeometry(QRect(), nullptr);
  }
  FAttachLast = FAttach;
  QRect tab;
  TFireDockTabPosition side = TFireDockTabPosition::NoneTabPosition;
  if (FAttach) {
    // Small groups limit the tab: one 60 wide and 30 high allows 50 by 15. With tabs on top and no
    // title, a group 200 high at 100 gives a tab at 100 and a body from 122; setTop keeps the
    // bottom edge.
    const int w = std::min(TabDefaultWidth, v.width() - TabInset);
    const int h = std::min(TabDefaultHeight, RoundToInt32(v.height() / 2.0));
    const bool onTop = FManager != nullptr &&
                       FManager->GetDefaultFeatures().Contains(TFireDockPanelFeature::DockPanelTabsOnTop);
    side = onTop ? TFireDockTabPosition::TopTabPosition : TFireDockTabPosition::BottomTabPosition;
    const auto* group = qobject_cast<const TFireDockTabbedLayoutPanel*>(FTargetPanel.data());
    if (onTop && group != nullptr && group->IsTitleVisible()) {
      v.setTop(v.top() + GroupTitleHeight);
      tab = QRect(v.left() + TabInset, v.top() - h, w, h - 1);
    } else if (onTop) {
      const int oldTop = v.top();
      v.setTop(v.top() + h);
      tab = QRect(v.left() + TabInset, oldTop, w, h);
    } else {
      tab = QRect(v.left() + TabInset, v.top() + v.height() + 1, w, h - 1);
    }
  }
  if (FPhantomControl == nullptr) {
    FPhantomControl = new TFireDockHighlightWindow(this, false);
  }
  // Side and tab are set before SetScreenGeometry so that its repaint shows them. After a change
  // of FAttach the sizes differ, because the reset above left an empty rectangle.
  if (FPhantomControl->ScreenGeometry().size() != v.size()) {
    FPhantomControl->SetTabPosition(side);
    if (FAttach) {
      FPhantomControl->SetTabVisible(true);
      FPhantomControl->SetTabRect(tab);
    }
  }
  FPhantomControl->SetScreenGeometry(v, FTargetPanel.data());
}

// FireRunDockDrag calls this as soon as ExecDrag returns, when the window may still be moving; the
// request then waits for MoveFinished.
void TFireDockDragDropObject::AcceptDrag() {
  if (FMoving) {
    FAcceptPending = true;
    return;
  }
  Guard([this] { DoAcceptDrag(); });
}

// Joining a group comes first, then docking at an edge, then floating. With no target and a panel
// that may not float, the panel stays where it is.
void TFireDockDragDropObject::DoAcceptDrag() {
  if (FManager == nullptr) {
    return;
  }
  TFireDockUpdateScope update(*FManager);
  // Checked again: the tree may have changed while the pointer moved.
  if (FSnapPoint == QPoint(0, 0) && FDockPanel != nullptr) {
    if (FAttach && FTargetPanel != nullptr) {
      FManager->AttachDockPanel(FDockPanel, FTargetPanel);
    } else if (FTargetPanel != nullptr) {
      FManager->MoveDockPanel(FDockPanel, FTargetArea, FTargetPanel);
      FManager->BringDockPanelToFront(FTargetPanel);
    } else if (FFloatable) {
      auto* window = dynamic_cast<TFireDockWindow*>(FDockPanel->DockWindow());
      // A panel that is already the root of a floating window only takes the tracked frame and
      // needs no second window.
      if (window != nullptr && window->GetLayoutPanel() == FDockPanel) {
        window->SetScreenGeometry(FDragFrameRect);
      } else {
        FManager->AddDockWindow(FDockPanel, FDragFrameRect);
      }
    }
  }
  FManager->UpdateDockLayout();
}

void TFireDockDragDropObject::StopDrag() {
  if (FMoving) {
    FStopPending = true;
    return;
  }
  DoStopDrag();
}

// Acts even while FMoving is set, which Guard needs. FAttach and FTargetArea keep their values,
// but without a dragged panel no drop follows from them.
void TFireDockDragDropObject::DoStopDrag() {
  ForgetKept();
  FDockPanel = nullptr;
  FTargetPanel = nullptr;
  FStartDrag = false;
  FDragFrameRect = QRect();
  FreeHighlight();
}
