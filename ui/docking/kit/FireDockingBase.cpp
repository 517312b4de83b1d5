/*
 * Supplies the default behaviour of the kit's managers, windows and panels, and the bookkeeping
 * that ties panels together. A panel enters its manager's list and the current engine when it is
 * made, and its destructor takes it out of both. SetParentPanel keeps the panel tree and the Qt
 * widget tree in step, tells both parents, and marks the layout dirty. Requests such as
 * UpdatePanel climb the parent links until they reach the window that holds the root.
 */
#include "ui/docking/kit/FireDockingBase.h"

#include "core/base/Core.TypeName.h"
#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.PixelPainter.h"

#include <algorithm>
#include <typeinfo>

TFireDockPanelManagerBase::~TFireDockPanelManagerBase() {
  // Newest first: a panel leaves the list as it goes.
  while (!FPanels.empty()) {
    // The loop ends only because the panel's destructor erases it from FPanels. Derived managers
    // are already destroyed here, so panel destructors must not count on their overrides.
    delete FPanels.back();
  }
}

TFireDockPanelFeatures TFireDockPanelManagerBase::GetDefaultFeatures() const {
  return TFireDockPanelFeatures::FromBits(0xB7);
}
void TFireDockPanelManagerBase::ShowDockPanel(TFireDockPanelBase*, bool) {}
void TFireDockPanelManagerBase::CloseDockPanel(TFireDockPanelBase*) {}
void TFireDockPanelManagerBase::SetDockPanelFloat(TFireDockPanelBase*, bool) {}
void TFireDockPanelManagerBase::SetDockPanelAutoHide(TFireDockPanelBase*, bool) {}
void TFireDockPanelManagerBase::CloseAutoHidePanels(bool) {}
void TFireDockPanelManagerBase::ToggleDockPanelFloat(TFireDockPanelBase*) {}
void TFireDockPanelManagerBase::SetActiveDockPanel(TFireDockPanelBase*, bool) {}
void TFireDockPanelManagerBase::NotifyFocusChanged() {}
TFireDockPanelArea TFireDockPanelManagerBase::GetDockPanelArea(TFireDockPanelBase*) const {
  return TFireDockPanelArea::TopDockPanelArea;
}
bool TFireDockPanelManagerBase::CloseGroupOnButtonClick() const { return false; }
bool TFireDockPanelManagerBase::HideGroupOnButtonClick() const { return true; }
IDockDragSource* TFireDockPanelManagerBase::GetDragDropObject() const { return nullptr; }
TFireThemeManager* TFireDockPanelManagerBase::Theme() const { return nullptr; }

void TFireDockWindowBase::UpdatePanel(bool) {}
void TFireDockWindowBase::ChildLayoutChanged() {}
void TFireDockWindowBase::CheckToFinalize() {}
bool TFireDockWindowBase::IsFloating() const { return false; }
QWidget* TFireDockWindowBase::VisibleTitleBar() const { return nullptr; }
TFireDockPanelBase* TFireDockWindowBase::RootPanel() const { return nullptr; }
void TFireDockWindowBase::UpdateTitleBar() {}

TFireDockPanelBase::TFireDockPanelBase(TFireDockPanelManagerBase* manager) : FManager(manager) {
  // Without a manager the general control scale is used. At a scale of 1.5 the default 150 becomes
  // 225 in both directions.
  const double scale = manager != nullptr ? manager->ControlScale() : GetControlScale(nullptr);
  const float side = float(RoundToInt32(FireDockDefaultSize * scale));
  FDockSize = {side, side};
  if (manager != nullptr) {
    manager->FPanels.push_back(this);
    if (TFireDockLayoutEngineBase* engine = manager->CurrentLayoutEngine()) {
      FJoinedEngine = engine;
      // Only the base part of the panel exists at this point, so the engine can't reach a derived
      // override. Calling ClassName here would also cache the base class's name for good.
      engine->AddDockPanelToList(this);
    }
  }
}

TFireDockPanelBase::~TFireDockPanelBase() {
  // The pointer is null if the engine was destroyed first, and then there is no list to leave.
  if (FJoinedEngine) {
    FJoinedEngine->RemoveDockPanelFromList(this);
  }
  if (FParentPanel != nullptr) {
    // The derived part of this panel is gone by now, so the parent may use the pointer as an
    // identity but a cast to the derived type fails.
    FParentPanel->ChildPanelRemoved(this);
    FParentPanel = nullptr;
  }
  // Children belong to the manager, not to this widget: take them out before Qt frees them,
  // also those a layout keeps inside a widget of its own (a tab group's page).
  for (TFireDockPanelBase* panel : findChildren<TFireDockPanelBase*>()) {
    // findChildren searches all depths, but only panels directly below this one are detached;
    // deeper ones stay with their own parents. It returns a separate list, so changing parents
    // inside the loop is fine.
    if (panel->FParentPanel == this || panel->parent() == this) {
      panel->FParentPanel = nullptr;
      panel->setParent(nullptr);
    }
  }
  if (FManager != nullptr) {
    auto& panels = FManager->FPanels;
    panels.erase(std::remove(panels.begin(), panels.end(), this), panels.end());
  }
}

void TFireDockPanelBase::ChildPanelAdded(TFireDockPanelBase*) {}
void TFireDockPanelBase::ChildPanelRemoved(TFireDockPanelBase*) {}

TFireDockPanelArray TFireDockPanelBase::FindPanels(const QString& className) {
  if (ClassName() == className) {
    return {this};
  }
  return {};
}

void TFireDockPanelBase::FocusChanged() {}
void TFireDockPanelBase::ChildLayoutChanged() {}
void TFireDockPanelBase::ParentLayoutChanged() {}

TFireDockPanelBase* TFireDockPanelBase::Clone(TFireDockPanelMap*) { return nullptr; }

// Only the preferred size is copied. The ID, the length and the place in the tree stay the
// target's own.
void TFireDockPanelBase::Assign(const TFireDockPanelBase* source, TFireDockPanelMap*) {
  if (source != nullptr) {
    FDockSize = source->FDockSize;
  }
}

bool TFireDockPanelBase::IsEmpty() const { return false; }
bool TFireDockPanelBase::IsAutoHide() const { return false; }

int TFireDockPanelBase::ContainsPanel(const TFireDockPanelBase* panel) const { return panel == this ? 1 : -1; }

// The order matters: the old parent is told while FParentPanel still names it, and the new one
// only after both the panel link and the widget parent are set. Setting the same parent again does
// nothing, not even marking the layout dirty.
void TFireDockPanelBase::SetParentPanel(TFireDockPanelBase* panel) {
  if (panel == FParentPanel) {
    return;
  }
  if (FParentPanel != nullptr) {
    FParentPanel->ChildPanelRemoved(this);
  }
  FParentPanel = panel;
  // A panel shows in its new parent unless it was hidden on purpose (an inactive tab).
  const bool hiddenByChoice = testAttribute(Qt::WA_WState_ExplicitShowHide) && testAttribute(Qt::WA_WState_Hidden);
  setParent(panel);
  if (panel != nullptr && !hiddenByChoice) {
    setVisible(true);
  }
  if (panel != nullptr) {
    panel->ChildPanelAdded(this);
    panel->ChildLayoutChanged();
  }
  ParentLayoutChanged();
  if (FManager != nullptr) {
    if (TFireDockLayoutEngineBase* engine = FManager->CurrentLayoutEngine()) {
      engine->SetLayoutDirty();
    }
  }
}

// Overwrites whatever the caller passed in, so an override calls this first and then sets its own
// limits.
void TFireDockPanelBase::GetMinMaxData(TFireDockMinMaxSize& minMax) const {
  minMax.MinSize = {0, 0};
  minMax.MaxSize = {FireDockMaxSize, FireDockMaxSize};
}

// A window is asked only at the root; a panel with a parent passes the request up even if it has a
// window of its own.
void TFireDockPanelBase::UpdatePanel(bool activateChanged) {
  if (FParentPanel != nullptr) {
    FParentPanel->UpdatePanel(activateChanged);
  } else if (FDockWindow != nullptr) {
    FDockWindow->UpdatePanel(activateChanged);
  }
}

void TFireDockPanelBase::SetGeometry(const QRectF& rect) {
  // The unrounded rectangle is kept, so GetGeometry may differ from the widget's geometry by
  // fractions.
  FGeometry = rect;
  // Rounding each edge keeps neighbours that share an edge touching.
  const int left = RoundToInt32(rect.left()), top = RoundToInt32(rect.top());
  // A left edge of 10.4 and a right edge of 30.8 give x 10 and width 21. Rounding the width of
  // 20.4 by itself would give 20 and leave a gap before a neighbour that starts at 31.
  setGeometry(left, top, RoundToInt32(rect.right()) - left, RoundToInt32(rect.bottom()) - top);
}

QSize TFireDockPanelBase::sizeHint() const {
  return {RoundToInt32(FDockSize.Width), RoundToInt32(FDockSize.Height)};
}

QRect TFireDockPanelBase::ScreenRect() const { return FireScreenRect(this); }

// The nearest window wins: the panel's own first, then that of each parent in turn; null when none
// has one.
TFireDockWindowBase* TFireDockPanelBase::TopDockWindow() const {
  if (FDockWindow != nullptr) {
    return FDockWindow;
  }
  return FParentPanel != nullptr ? FParentPanel->TopDockWindow() : nullptr;
}

// Worked out on the first call and then kept. typeid gives the dynamic type, so the first call
// must come after construction has finished.
QString TFireDockPanelBase::ClassName() const {
  if (FClassName.isEmpty()) {
    FClassName = TypeName(typeid(*this));
  }
  return FClassName;
}

QRect FireScreenRect(const QWidget* control) {
  if (control == nullptr) {
    return {0, 0, 0, 0};
  }
  const double scale = GetControlScale(control);
  const QPointF origin = control->mapToGlobal(QPointF(0, 0));
  return {QPoint(RoundToInt32(origin.x()), RoundToInt32(origin.y())),
          QSize(RoundToInt32(control->width() * scale), RoundToInt32(control->height() * scale))};
}

QSizeF TransposeSize(QSizeF size) { return size.transposed(); }

QRectF TransposeRect(const QRectF& rect) { return {rect.topLeft(), rect.size().transposed()}; }

int IndexOfPanel(const TFireDockPanelArray& panels, const TFireDockPanelBase* panel) {
  const auto found = std::find(panels.begin(), panels.end(), panel);
  return found == panels.end() ? -1 : int(found - panels.begin());
}
