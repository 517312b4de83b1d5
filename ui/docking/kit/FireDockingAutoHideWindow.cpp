/*
 * Runs the strip of tabs on one side of the host window and the layout that slides a hidden panel
 * out beside it. SetLayoutPanel adopts that layout, UpdateDockSite hangs both widgets on the
 * manager's root layout, and DoRebuildTabs refills the tab bar from the layout's groups. Placement
 * takes two passes: SetGeometryEx cuts the strip and stores it in FBarRect, then UpdateGeometryEx
 * works from FBarRect and from which other sides hold panels. A tab press arrives in TabChanged,
 * which closes the open panel and may open another.
 */
#include "ui/docking/kit/FireDockingAutoHideWindow.h"

#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingLayoutEngine.h"
#include "ui/docking/kit/FireDockingMainFormLayout.h"
#include "ui/docking/kit/FireDockingPanelManager.h"

#include <QSignalBlocker>

namespace {

bool IsAcross(TFireDockPanelArea side) {
  return side == TFireDockPanelArea::LeftDockPanelArea || side == TFireDockPanelArea::RightDockPanelArea;
}

TFireDockTabPosition TabsFacingCentre(TFireDockPanelArea side) {
  switch (side) {
  case TFireDockPanelArea::LeftDockPanelArea:
    return TFireDockTabPosition::RightTabPosition;
  case TFireDockPanelArea::RightDockPanelArea:
    return TFireDockTabPosition::LeftTabPosition;
  case TFireDockPanelArea::TopDockPanelArea:
    return TFireDockTabPosition::BottomTabPosition;
  default:
    return TFireDockTabPosition::TopTabPosition;
  }
}

} // namespace

TFireDockAutoHideWindow::TFireDockAutoHideWindow(TFireDockPanelManager* manager, TFireDockPanelArea side)
    : TFireDockCustomWindow(manager), FLayout(std::make_unique<QWidget>()), FDockArea(side) {
  FLayout->setObjectName(QStringLiteral("AutoHideStrip"));
  FLayout->setAutoFillBackground(true);
  // The tab bar is a child widget of FLayout and is freed with it, so FTabBar is never deleted
  // here.
  FTabBar = new TFireDockAutoHideTabBar(manager, FLayout.get());
  FTabBar->SetTabPosition(TabsFacingCentre(side));
  FTabBar->SetOnTabChange([this] { TabChanged(); });
}

TFireDockAutoHideWindow::~TFireDockAutoHideWindow() {
  // The handler captures this, so it goes first. SetLayoutPanel then empties the tabs while
  // FLayout, and the tab bar in it, still exist.
  FTabBar->SetOnTabChange({});
  SetLayoutPanel(nullptr);
}

void TFireDockAutoHideWindow::UpdateDockSite() {
  if (FAutoHidePanel == nullptr) {
    return;
  }
  QWidget* site = FManager != nullptr ? FManager->DockLayout() : nullptr;
  // Qt hides a widget when its parent changes, so the state is read before setParent and put back
  // after it.
  const bool shown = !FLayout->isHidden();
  FLayout->setParent(site);
  FAutoHidePanel->setParent(site);
  // Without a site neither may become a window of its own.
  FLayout->setVisible(site != nullptr && shown);
  // The slide-out layout stays hidden until UpdateGeometryEx finds an open panel or a running
  // animation.
  FAutoHidePanel->setVisible(false);
}

void TFireDockAutoHideWindow::SetLayoutPanel(TFireDockLayoutPanel* panel) {
  // The old layout folds its open panel at once, before the base class swaps the root.
  if (FAutoHidePanel != nullptr) {
    FAutoHidePanel->CloseActivePanel(false);
  }
  TFireDockCustomWindow::SetLayoutPanel(panel);
  // Null, or a layout of another type, leaves FAutoHidePanel null: UpdateDockSite then does
  // nothing and DoRebuildTabs just clears the tabs.
  FAutoHidePanel = qobject_cast<TFireDockAutoHideLayoutPanel*>(panel);
  UpdateDockSite();
  DoRebuildTabs();
}

float TFireDockAutoHideWindow::Thickness() const {
  return IsAcross(FDockArea) ? TFireDockTabBar::DefaultWidth : TFireDockTabBar::DefaultHeight;
}

// Asks the other side's layout whether it holds panels, not whether its strip is visible, so the
// answer doesn't depend on which strip was placed first. A missing manager, engine, window or
// layout counts as not shown.
bool TFireDockAutoHideWindow::IsSideShown(TFireDockPanelArea side) const {
  const TFireDockLayoutEngine* engine = FManager != nullptr ? FManager->LayoutEngine() : nullptr;
  const TFireDockAutoHideWindow* window = engine != nullptr ? engine->GetAutoHideWindow(side) : nullptr;
  const TFireDockAutoHideLayoutPanel* layout = window != nullptr ? window->GetAutoHidePanel() : nullptr;
  return layout != nullptr && !layout->IsEmpty();
}

QRectF TFireDockAutoHideWindow::SetGeometryEx(const QRectF& rect) {
  QRectF rest = rect;
  // Cleared before the early return, so a side without panels keeps no strip from an earlier
  // layout.
  FBarRect = QRectF();
  if (FAutoHidePanel == nullptr || FAutoHidePanel->IsEmpty()) {
    Hide();
    return rest;
  }
  Show();
  const float t = Thickness();
  QRectF strip = rect;
  // One edge of rest moves inwards by the strip's thickness. With a thickness of 24, a rect from x
  // 0 to 800 on the left side gives a strip from 0 to 24 and leaves 24 to 800.
  switch (FDockArea) {
  case TFireDockPanelArea::LeftDockPanelArea:
    strip.setRight(rect.left() + t);
    rest.setLeft(rest.left() + t);
    break;
  case TFireDockPanelArea::RightDockPanelArea:
    strip.setLeft(rect.right() - t);
    rest.setRight(rest.right() - t);
    break;
  case TFireDockPanelArea::TopDockPanelArea:
    strip.setBottom(rect.top() + t);
    rest.setTop(rest.top() + t);
    break;
  case TFireDockPanelArea::BottomDockPanelArea:
    strip.setTop(rect.bottom() - t);
    rest.setBottom(rest.bottom() - t);
    break;
  default: break;
  }
  FBarRect = strip;
  FLayout->setGeometry(strip.toRect());
  DoRaise();
  return rest;
}

void TFireDockAutoHideWindow::UpdateGeometryEx() {
  if (FAutoHidePanel == nullptr) {
    return;
  }
  const float t = Thickness();
  const bool across = IsAcross(FDockArea);
  const bool topShown = across && IsSideShown(TFireDockPanelArea::TopDockPanelArea);
  const bool bottomShown = across && IsSideShown(TFireDockPanelArea::BottomDockPanelArea);
  const float margin = FManager != nullptr ? FManager->GetMargin() : 0;
  // The tab bar is placed in the strip's own coordinates, hence the origin at zero. A left strip
  // 600 high with thickness 24, margin 4 and both top and bottom shown gives tabs from y 28 to
  // 576.
  QRectF bar(QPointF(0, 0), FBarRect.size());
  if (topShown) {
    bar.setTop(bar.top() + t);
  }
  if (bottomShown) {
    bar.setBottom(bar.bottom() - t);
  }
  if (across) {
    bar.setTop(bar.top() + margin);
  } else {
    bar.setLeft(bar.left() + margin);
  }
  FTabBar->SetBounds(bar.toRect());
  TFireDockControlPanel* open = FAutoHidePanel->ActivePanel();
  // A running animation keeps the layout visible even with no open panel, so a closing slide can
  // play to its end.
  FAutoHidePanel->setVisible(open != nullptr || FAutoHidePanel->HasAnimatoin());
  if (open == nullptr) {
    return;
  }
  // The splitter lies inside the popup, so its thickness is added to the panel's own size. With a
  // width of 200, a splitter of 5 and a right strip starting at x 776, the popup spans 571 to 776.
  const float extent =
      (across ? open->DockSize().Width : open->DockSize().Height) + TFireDockSplitLayoutPanel::SplitterThickness;
  QRectF popup = FBarRect;
  switch (FDockArea) {
  case TFireDockPanelArea::LeftDockPanelArea:
    popup.setLeft(FBarRect.right());
    popup.setRight(FBarRect.right() + extent);
    break;
  case TFireDockPanelArea::RightDockPanelArea:
    popup.setLeft(FBarRect.left() - extent);
    popup.setRight(FBarRect.left());
    break;
  case TFireDockPanelArea::TopDockPanelArea:
    popup.setTop(FBarRect.bottom());
    popup.setBottom(FBarRect.bottom() + extent);
    break;
  case TFireDockPanelArea::BottomDockPanelArea:
    popup.setTop(FBarRect.top() - extent);
    popup.setBottom(FBarRect.top());
    break;
  default: break;
  }
  // Both flags are false for the top and bottom sides, so only left and right popups are shortened
  // to keep clear of those strips.
  if (topShown) {
    popup.setTop(popup.top() + t);
  }
  if (bottomShown) {
    popup.setBottom(popup.bottom() - t);
  }
  FAutoHidePanel->SetGeometryAnimated(popup);
}

// Panels belong together when their DockingOwner is the same. Only the first panel given and the
// first panel of each hidden group are compared; a panel without an owner matches nothing.
bool TFireDockAutoHideWindow::FindTabbedPanelToHide(TFireDockPanelBase* panel) {
  if (panel == nullptr || FAutoHidePanel == nullptr) {
    return false;
  }
  const TFireDockPanelArray panels = panel->FindPanels(FireDockControlPanelClass());
  if (panels.empty()) {
    return false;
  }
  const TFireDockPanelBase* owner = static_cast<TFireDockControlPanel*>(panels.front())->GetInfo().DockingOwner;
  if (owner == nullptr) {
    return false;
  }
  const TFireDockPanelArray groups = FAutoHidePanel->ChildPanelList();
  for (TFireDockPanelBase* group : groups) {
    const auto* layout = qobject_cast<TFireDockLayoutPanel*>(group);
    const auto* first = layout != nullptr && layout->GetChildCount() > 0
                            ? qobject_cast<TFireDockControlPanel*>(layout->ChildPanelList().front())
                            : nullptr;
    if (first == nullptr || first->GetInfo().DockingOwner != owner) {
      continue;
    }
    for (TFireDockPanelBase* each : panels) {
      // Panels without the auto-hide feature stay where they are; the answer is still true,
      // because a group was found.
      if (static_cast<TFireDockControlPanel*>(each)->HasFeature(TFireDockPanelFeature::DockPanelAutoHide)) {
        each->SetParentPanel(group);
      }
    }
    return true;
  }
  return false;
}

void TFireDockAutoHideWindow::CloseActivePanel(bool animated) {
  if (FAutoHidePanel != nullptr) {
    FAutoHidePanel->CloseActivePanel(animated);
  }
}

void TFireDockAutoHideWindow::DoRebuildTabs() {
  TOVTTabControl* tabs = FTabBar->TabControl();
  // The handler is taken off during the refill and put back at the end, as clearing and adding
  // tabs must not reach TabChanged and open or close panels.
  const std::function<void()> handler = FTabBar->OnTabChange();
  FTabBar->SetOnTabChange({});
  const int index = tabs->currentIndex();
  {
    const QSignalBlocker blocker(tabs);
    FTabBar->ClearTabs();
    if (FAutoHidePanel != nullptr) {
      for (TFireDockPanelBase* group : FAutoHidePanel->ChildPanelList()) {
        if (group->IsEmpty()) {
          continue;
        }
        for (TFireDockPanelBase* child : qobject_cast<TFireDockLayoutPanel*>(group) != nullptr
                                             ? static_cast<TFireDockLayoutPanel*>(group)->ChildPanelList()
                                             : TFireDockPanelArray{}) {
          if (auto* panel = qobject_cast<TFireDockControlPanel*>(child)) {
            FTabBar->AddPanel(panel);
          }
        }
      }
    }
    // The selection returns by position, not by panel. Index 2 is restored among five tabs, but
    // with only two left it is out of range and is not applied.
    if (index >= 0 && index < tabs->count()) {
      tabs->setCurrentIndex(index);
    }
  }
  FTabBar->SetOnTabChange(handler);
  FTabBar->update();
}

void TFireDockAutoHideWindow::TabChanged() {
  if (FAutoHidePanel == nullptr || FManager == nullptr) {
    return;
  }
  TFireDockUpdateScope update(*FManager);
  // A QPointer turns null if closing destroys the panel, so the comparison below never uses a
  // dangling pointer.
  const QPointer<TFireDockControlPanel> open = FAutoHidePanel->ActivePanel();
  if (open != nullptr) {
    FManager->CloseAutoHidePanels(false);
  }
  TFireDockControlPanel* selected = FTabBar->GetPanelByIndex(FTabBar->CurrentIndex());
  // Pressing the open panel's tab again only closes it: selected equals open and nothing is shown.
  // Pressing another tab closes the first panel and slides the second out.
  if (selected != nullptr && selected != open) {
    FAutoHidePanel->ShowActivePanel(selected, true);
  }
}

bool TFireDockAutoHideWindow::Contains(const QWidget* control) const {
  if (control == nullptr) {
    return false;
  }
  // isAncestorOf doesn't count the widget itself, so the strip and the root are also compared
  // directly.
  const QWidget* root = FRootPanel.data();
  return control == FLayout.get() || FLayout->isAncestorOf(control) ||
         (root != nullptr && (control == root || root->isAncestorOf(control)));
}

// A strip without a parent stays hidden, so this may be called before a dock site exists.
void TFireDockAutoHideWindow::Show() { FLayout->setVisible(FLayout->parentWidget() != nullptr); }

void TFireDockAutoHideWindow::Hide() { FLayout->setVisible(false); }

// The strip is raised last and so ends above its sibling, the slide-out layout, which appears to
// come from beneath it.
void TFireDockAutoHideWindow::DoRaise() {
  if (FRootPanel != nullptr) {
    FRootPanel->raise();
  }
  FLayout->raise();
}

// isHidden tells the strip's own state; isVisible would also be false whenever the host window is
// not on screen.
bool TFireDockAutoHideWindow::IsVisible() const { return !FLayout->isHidden(); }
