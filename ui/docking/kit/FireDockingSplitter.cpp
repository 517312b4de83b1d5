/*
 * Turns a mouse drag on the strip beside a docked panel into new preferred sizes for the panels it
 * borders. A press records the start point and the strip's rectangle; each move then asks the
 * concrete splitter for its permitted range, clamps the new position to it and lets the splitter
 * convert that position into dock sizes inside a manager batch. The strip is not moved here: its
 * geometry arrives through SetGeometry. Drag coordinates are those of the reference panel, which
 * is the owning layout for a panel splitter and the manager's root layout for the auto-hide one.
 */
#include "ui/docking/kit/FireDockingSplitter.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Framework.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireGraphics.Painter.h"

#include <QMouseEvent>

#include <algorithm>
#include <exception>

namespace {

constexpr double Thickness = TFireDockSplitLayoutPanel::SplitterThickness;

// Ends the manager's batch also when applying fails.
class TUpdateBatch {
public:
  explicit TUpdateBatch(TFireDockPanelManagerBase* manager) : FManager(manager) {
    if (FManager != nullptr) {
      FManager->BeginUpdate();
    }
  }
  ~TUpdateBatch() {
    if (FManager != nullptr) {
      FManager->EndUpdate();
    }
  }
  // A copy would call EndUpdate a second time for a single BeginUpdate.
  TUpdateBatch(const TUpdateBatch&) = delete;
  TUpdateBatch& operator=(const TUpdateBatch&) = delete;

private:
  TFireDockPanelManagerBase* FManager;
};

} // namespace

TFireDockSplitterBase::TFireDockSplitterBase(TFireDockLayoutPanelBase* layout)
    : TFireCustomStyledControl(layout), FLayoutPanel(layout) {}

TFireDockPanelBase* TFireDockSplitterBase::GetReferencePanel() const { return FLayoutPanel; }

// A horizontal bar is dragged up and down, hence the vertical split cursor for it.
void TFireDockSplitterBase::UpdateCursor() { setCursor(IsHorizontal() ? Qt::SplitVCursor : Qt::SplitHCursor); }

// Rounds both edges and takes the difference instead of rounding the width. With left 10.3 and
// width 2.4 the right edge is 12.7, so the widget covers 10 to 13; rounding the width alone would
// end it at 12. The unrounded rectangle is kept, because dragging calculates with it.
void TFireDockSplitterBase::SetGeometry(const QRectF& rect) {
  FGeometry = rect;
  const int left = RoundToInt32(rect.left()), top = RoundToInt32(rect.top());
  setGeometry(left, top, RoundToInt32(rect.right()) - left, RoundToInt32(rect.bottom()) - top);
}

QRectF TFireDockSplitterBase::DragRect(const TFireDockPanelBase* reference) const {
  if (parentWidget() == reference) {
    return FGeometry;
  }
  // Through the screen: an auto-hide splitter lives in a window of its own.
  return {reference->mapFromGlobal(mapToGlobal(QPointF(0, 0))), FGeometry.size()};
}

void TFireDockSplitterBase::mousePressEvent(QMouseEvent* event) {
  TFireCustomStyledControl::mousePressEvent(event);
  TFireDockPanelBase* reference = GetReferencePanel();
  if (event->button() != Qt::LeftButton || reference == nullptr) {
    return;
  }
  TFireDockPanelManagerBase* manager = FLayoutPanel->DockManager();
  // Returning before FPressedPos is set leaves the splitter idle, so later moves are ignored.
  if (manager != nullptr && manager->IsLayoutLocked()) {
    return;
  }
  FAllowedRect = QRectF();
  FUnitedRect = QRectF();
  FPressedPos = reference->mapFromGlobal(event->globalPosition());
  FPressedGeometry = DragRect(reference);
  // ApplyRect divides the sum of the two preferred sizes, so these must first match what the
  // arrangement currently gives the panels.
  if (auto* split = dynamic_cast<TFireDockSplitLayoutPanel*>(FLayoutPanel)) {
    split->AdjustSize();
  }
  // The strip is so thin that the pointer leaves it at once; the grab keeps moves coming until the
  // release.
  grabMouse();
}

void TFireDockSplitterBase::mouseMoveEvent(QMouseEvent* event) {
  TFireCustomStyledControl::mouseMoveEvent(event);
  if (IsPressed()) {
    Drag(event->globalPosition());
  }
}

void TFireDockSplitterBase::Drag(QPointF global) {
  try {
    TFireDockPanelBase* reference = GetReferencePanel();
    if (reference == nullptr) {
      return;
    }
    // Measured from the press point, not from the previous move, so clamped or skipped moves leave
    // no accumulated error.
    const QPointF d = reference->mapFromGlobal(global) - FPressedPos;
    // Only a displacement along the splitter's axis moves it.
    if (IsHorizontal() ? d.y() == 0 : d.x() == 0) {
      return;
    }
    // Recalculated on each effective move, since limits and geometry may change during the drag.
    // The auto-hide ApplyRect also reads FAllowedRect, so this has to run first.
    if (!CalcAllowedRect(FAllowedRect, FUnitedRect)) {
      return;
    }
    QRectF current = DragRect(reference);
    QPointF p = FPressedGeometry.topLeft() + d;
    p.setX(std::max(std::min(p.x(), FAllowedRect.right()), FAllowedRect.left()));
    p.setY(std::max(std::min(p.y(), FAllowedRect.bottom()), FAllowedRect.top()));
    if (IsHorizontal()) {
      // A pointer beyond the limit keeps giving the same clamped position; stopping here avoids a
      // batch that changes nothing.
      if (current.top() == p.y()) {
        return;
      }
      current.moveTop(p.y());
    } else {
      if (current.left() == p.x()) {
        return;
      }
      current.moveLeft(p.x());
    }
    // Opened after all the early returns. If ApplyRect throws, the batch ends before the handler
    // below runs.
    TUpdateBatch batch(FLayoutPanel->DockManager());
    ApplyRect(current, FUnitedRect);
  } catch (const std::exception& error) {
    // An exception must not travel on into Qt's event dispatch, which does not support it.
    HandleFrameworkException(QString::fromLatin1(metaObject()->className()), error);
  }
}

void TFireDockSplitterBase::mouseReleaseEvent(QMouseEvent* event) {
  TFireCustomStyledControl::mouseReleaseEvent(event);
  if (IsPressed()) {
    // Idle doubles as the flag for no drag, so this is what makes IsPressed false again.
    FPressedPos = Idle;
    releaseMouse();
  }
}

void TFireDockSplitterBase::resizeEvent(QResizeEvent* event) {
  TFireCustomStyledControl::resizeEvent(event);
  // The orientation is read from the layout and can change after construction, so the cursor is
  // refreshed here too.
  UpdateCursor();
}

void TFireDockSplitterBase::paintEvent(QPaintEvent*) {
  TFirePainter painter(this);
  painter.FillRect(painter.ToPixelRect(QRectF(rect())), ThemeColor(23));
}

TFireDockPanelSplitter::TFireDockPanelSplitter(TFireDockSplitLayoutPanel* layout, TFireDockPanelBase* first,
                                               TFireDockPanelBase* second)
    : TFireDockSplitterBase(layout), FFirst(first), FSecond(second) {
  // Called here and not in the base constructor, where IsHorizontal is still pure virtual.
  UpdateCursor();
}

// The bar lies across the split axis: panels side by side have a vertical bar between them.
bool TFireDockPanelSplitter::IsHorizontal() const {
  const auto* split = dynamic_cast<const TFireDockSplitLayoutPanel*>(FLayoutPanel);
  return split != nullptr && !split->IsHorizontal();
}

bool TFireDockPanelSplitter::CalcAllowedRect(QRectF& allowed, QRectF& united) {
  // The guarded pointers become null when a panel is destroyed, even in the middle of a drag.
  if (!FFirst || !FSecond) {
    return false;
  }
  // Range for the strip's leading edge. Take panels at 0 to 100 and 102 to 302, both with minimum
  // 50, and maxima 150 and 200. The minima give 50 to 250, the first maximum lowers the end to
  // 150, and the second raises the start to 302 - 200 - 2 = 100, leaving 100 to 150.
  united = FFirst->GetGeometry().united(FSecond->GetGeometry());
  allowed = united;
  TFireDockMinMaxSize first, second;
  FFirst->GetMinMaxData(first);
  FSecond->GetMinMaxData(second);
  const bool axis = !IsHorizontal();
  const double m1 = first.GetMinSize(axis), M1 = first.GetMaxSize(axis);
  const double m2 = second.GetMinSize(axis), M2 = second.GetMaxSize(axis);
  if (axis) {
    allowed.setLeft(allowed.left() + std::max(m1, 0.0));
    allowed.setRight(allowed.right() - std::max(m2 + Thickness, 0.0));
    if (united.width() > M1) {
      allowed.setRight(std::min(allowed.right(), united.left() + M1));
    }
    if (united.width() > M2) {
      allowed.setLeft(std::max(allowed.left(), united.right() - M2 - Thickness));
    }
    // Equal ends leave no room to move, so the drag is refused.
    return allowed.left() < allowed.right();
  }
  allowed.setTop(allowed.top() + std::max(m1, 0.0));
  allowed.setBottom(allowed.bottom() - std::max(m2 + Thickness, 0.0));
  if (united.height() > M1) {
    allowed.setBottom(std::min(allowed.bottom(), united.top() + M1));
  }
  if (united.height() > M2) {
    allowed.setTop(std::max(allowed.top(), united.bottom() - M2 - Thickness));
  }
  return allowed.top() < allowed.bottom();
}

void TFireDockPanelSplitter::ApplyRect(const QRectF& newRect, const QRectF& united) {
  if (!FFirst || !FSecond) {
    return;
  }
  const bool axis = !IsHorizontal();
  const double extent = axis ? united.width() : united.height();
  // A shared area without extent has no relative position to apply.
  if (extent <= 0) {
    return;
  }
  // Position as a fraction of the shared area, applied to the preferred sizes. With an area of 302
  // and the strip moved to 151, r is 0.5; preferred sizes 100 and 200 total 302 with the strip,
  // and become 151 and 149.
  const double r = ((axis ? newRect.left() - united.left() : newRect.top() - united.top())) / extent;
  TFireSizeF first = FFirst->DockSize(), second = FSecond->DockSize();
  const double total = double(first.Get(axis)) + second.Get(axis) + Thickness;
  first.Set(axis, float(r * total));
  // Taken as the remainder, so the pair's total stays the same apart from float rounding.
  second.Set(axis, float(total - first.Get(axis) - Thickness));
  FFirst->SetDockSize(first);
  FSecond->SetDockSize(second);
}

TFireDockAutoHidePanelSplitter::TFireDockAutoHidePanelSplitter(TFireDockLayoutPanelBase* layout)
    : TFireDockSplitterBase(layout) {
  UpdateCursor();
}

// Null when the layout does not implement the interface; callers check for that.
const IFireDockAutoHideLayout* TFireDockAutoHidePanelSplitter::Rules() const {
  return dynamic_cast<const IFireDockAutoHideLayout*>(FLayoutPanel);
}

TFireDockPanelBase* TFireDockAutoHidePanelSplitter::GetReferencePanel() const {
  TFireDockPanelManagerBase* manager = FLayoutPanel != nullptr ? FLayoutPanel->DockManager() : nullptr;
  return manager != nullptr ? manager->GetLayoutPanel() : nullptr;
}

bool TFireDockAutoHidePanelSplitter::IsHorizontal() const {
  const IFireDockAutoHideLayout* rules = Rules();
  if (rules == nullptr) {
    return false;
  }
  const TFireDockPanelArea side = rules->GetDockArea();
  return side == TFireDockPanelArea::TopDockPanelArea || side == TFireDockPanelArea::BottomDockPanelArea;
}

bool TFireDockAutoHidePanelSplitter::CalcAllowedRect(QRectF& allowed, QRectF&) {
  const IFireDockAutoHideLayout* rules = Rules();
  const TFireDockPanelBase* root = GetReferencePanel();
  if (rules == nullptr || root == nullptr) {
    return false;
  }
  // The drag runs in the root layout's own coordinates.
  const QRectF g(0, 0, root->GetGeometry().width(), root->GetGeometry().height());
  const TFireDockPanelArea side = rules->GetDockArea();
  const bool across = side == TFireDockPanelArea::LeftDockPanelArea || side == TFireDockPanelArea::RightDockPanelArea;
  TFireDockMinMaxSize limits;
  // Seen from the right or bottom edge, the distance to the strip's top-left corner includes the
  // strip itself; from the left or top it does not.
  rules->CalcMinMaxInfo(limits, side == TFireDockPanelArea::RightDockPanelArea ||
                                    side == TFireDockPanelArea::BottomDockPanelArea);
  const double m = limits.GetMinSize(across), M = limits.GetMaxSize(across);
  allowed = g;
  // The limits count from the host edge the panel is docked to. In a host 800 wide with limits 100
  // and 300, the left side gives 100 to 300 and the right side 500 to 700.
  switch (side) {
  case TFireDockPanelArea::LeftDockPanelArea:
    allowed.setLeft(g.left() + std::max(m, Thickness));
    allowed.setRight(g.right() - Thickness);
    if (allowed.right() - g.left() > M) {
      allowed.setRight(g.left() + M);
    }
    break;
  case TFireDockPanelArea::RightDockPanelArea:
    allowed.setLeft(g.left() + Thickness);
    allowed.setRight(g.right() - std::max(m, Thickness));
    if (g.right() - allowed.left() > M) {
      allowed.setLeft(g.right() - M);
    }
    break;
  case TFireDockPanelArea::TopDockPanelArea:
    allowed.setTop(g.top() + std::max(m, Thickness));
    allowed.setBottom(g.bottom() - Thickness);
    if (allowed.bottom() - g.top() > M) {
      allowed.setBottom(g.top() + M);
    }
    break;
  case TFireDockPanelArea::BottomDockPanelArea:
    allowed.setTop(g.top() + Thickness);
    allowed.setBottom(g.bottom() - std::max(m, Thickness));
    if (g.bottom() - allowed.top() > M) {
      allowed.setTop(g.bottom() - M);
    }
    break;
  default:
    return false;
  }
  // The other axis still spans the whole host, so a host without extent in either direction also
  // refuses the drag.
  return allowed.left() < allowed.right() && allowed.top() < allowed.bottom();
}

void TFireDockAutoHidePanelSplitter::ApplyRect(const QRectF& newRect, const QRectF&) {
  const IFireDockAutoHideLayout* rules = Rules();
  TFireDockPanelBase* shown = rules != nullptr ? rules->ShownPanel() : nullptr;
  if (shown == nullptr) {
    return;
  }
  QRectF r = newRect;
  // Starts from the current size so that the dimension along the docked edge is kept.
  TFireSizeF size = shown->DockSize();
  switch (rules->GetDockArea()) {
  case TFireDockPanelArea::LeftDockPanelArea:
    r.setLeft(FAllowedRect.left());
    size.Width = float(r.width());
    break;
  case TFireDockPanelArea::RightDockPanelArea:
    r.setRight(FAllowedRect.right());
    size.Width = float(r.width());
    break;
  case TFireDockPanelArea::TopDockPanelArea:
    r.setTop(FAllowedRect.top());
    size.Height = float(r.height());
    break;
  case TFireDockPanelArea::BottomDockPanelArea:
    r.setBottom(FAllowedRect.bottom());
    size.Height = float(r.height());
    break;
  default:
    return;
  }
  shown->SetDockSize(size);
}
