/*
 * Shows one panel of the pinned groups at a time and slides it in and out at the window's edge.
 * ShowActivePanel picks the panel and starts a slide; timer ticks run AnimationStep, which shifts
 * the target rectangle by the elapsed share and passes it to SetGeometry, where the group and the
 * splitter get their places. A closing slide ends in CloseActivePanel(false), which does the
 * actual hiding. The edge comes from the host window through Site(). Tab presses reach the host
 * through the tab bar's change handler.
 */
#include "ui/docking/kit/FireDockingAutoHideLayout.h"

#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireGraphics.h"

#include <QApplication>

#include <algorithm>

// TFireDockPanelAutoHideTabItem
// ====================================================================================

TFireDockPanelAutoHideTabItem::TFireDockPanelAutoHideTabItem(TFireDockAutoHideTabBar* tabBar)
    : TFireDockPanelTabItem(tabBar), FAutoHideTabBar(tabBar) {}

bool TFireDockPanelAutoHideTabItem::TabMouseDown(Qt::MouseButton button, QPointF absolutePos) {
  const TOVTTabControl* tabs = FAutoHideTabBar->TabControl();
  // A left press on another tab changes the selection in the tab control, and currentChanged then
  // notifies the strip. Notifying here as well would report that press twice.
  const bool selectsOther = button == Qt::LeftButton && tabs->indexOf(this) != tabs->currentIndex();
  if (!selectsOther) {
    // The tab control tells of no change when its selected tab is pressed: the strip is told.
    QPointer<TFireDockPanelAutoHideTabItem> self(this);
    FAutoHideTabBar->NotifyTabChange();
    // The handler may have rebuilt the tabs and deleted this item, so no member or base method may
    // be used after that.
    if (self == nullptr) {
      return true;
    }
  }
  return TFireDockPanelTabItem::TabMouseDown(button, absolutePos);
}

// TFireDockAutoHideTabBar
// ====================================================================================

TFireDockAutoHideTabBar::TFireDockAutoHideTabBar(TFireDockPanelManagerBase* manager, QWidget* parent)
    : TFireDockTabBar(manager, parent) {
  connect(TabControl(), &QTabWidget::currentChanged, this, [this] { NotifyTabChange(); });
}

TFireDockPanelTabItem* TFireDockAutoHideTabBar::CreateTabItem() {
  auto* item = new TFireDockPanelAutoHideTabItem(this);
  TabControl()->addTab(item, QString());
  return item;
}

void TFireDockAutoHideTabBar::NotifyTabChange() {
  if (FOnTabChange) {
    // A copy: the handler may rebuild the tabs and replace itself meanwhile.
    const std::function<void()> handler = FOnTabChange;
    handler();
  }
}

// TFireDockAutoHideLayoutPanel
// ====================================================================================

namespace {

constexpr float AutoHideSplitter = TFireDockSplitLayoutPanel::SplitterThickness;

} // namespace

TFireDockAutoHideLayoutPanel::TFireDockAutoHideLayoutPanel(TFireDockPanelManagerBase* manager)
    : TFireDockLayoutPanel(manager) {
  FAnimationTimer.setTimerType(Qt::PreciseTimer);
  FAnimationTimer.setInterval(TickInterval);
  connect(&FAnimationTimer, &QTimer::timeout, this, [this] { AnimationStep(); });
  FSplitter = std::make_unique<TFireDockAutoHidePanelSplitter>(this);
  FSplitter->setVisible(false);
  setVisible(false);
}

TFireDockAutoHideLayoutPanel::~TFireDockAutoHideLayoutPanel() {
  // The timer stops and the splitter goes while the layout is still whole, since the splitter was
  // given a pointer to it.
  StopAnimation();
  FSplitter.reset();
}

IFireDockAutoHideSite* TFireDockAutoHideLayoutPanel::Site() const {
  // Null when the host window is not an auto-hide site; callers must check.
  return dynamic_cast<IFireDockAutoHideSite*>(FDockWindow);
}

TFireDockPanelArea TFireDockAutoHideLayoutPanel::GetDockArea() const {
  const IFireDockAutoHideSite* site = Site();
  // 255 stands for no side; AnimationStep then leaves the rectangle unshifted.
  return site != nullptr ? site->Side() : TFireDockPanelArea(255);
}

TFireDockPanelBase* TFireDockAutoHideLayoutPanel::ShownPanel() const { return FActivePanel; }

void TFireDockAutoHideLayoutPanel::CalcMinMaxInfo(TFireDockMinMaxSize& minMax, bool hasSplitter) const {
  minMax.MinSize = {0, 0};
  minMax.MaxSize = {FireDockMaxSize, FireDockMaxSize};
  // Without a shown panel the limits stay at 0 to FireDockMaxSize.
  if (FActivePanel != nullptr) {
    TFireDockPanelBase::GetMinMaxData(minMax);
  }
  if (!hasSplitter) {
    return;
  }
  // The splitter takes room only across the edge: in width at the left and right, in height at the
  // top and bottom. A minimum width of 100 at the left becomes 102.
  const TFireDockPanelArea side = GetDockArea();
  const bool across = side == TFireDockPanelArea::LeftDockPanelArea || side == TFireDockPanelArea::RightDockPanelArea;
  minMax.SetMinSize(across, minMax.GetMinSize(across) + AutoHideSplitter);
  minMax.SetMaxSize(across, minMax.GetMaxSize(across) + AutoHideSplitter);
}

void TFireDockAutoHideLayoutPanel::ShowActivePanel(TFireDockControlPanel* panel, bool) {
  if (FManager != nullptr) {
    // Must come before FActivePanel is set, because closing the panels of every side includes this
    // one.
    FManager->CloseAutoHidePanels(false);
  }
  // The panel must sit in a tabbed group. Otherwise nothing is shown, though the other panels are
  // already closed.
  auto* group = panel != nullptr ? qobject_cast<TFireDockTabbedLayoutPanel*>(panel->GetParentPanel()) : nullptr;
  if (group == nullptr) {
    return;
  }
  FActivePanel = panel;
  // Shown before it takes the focus: a hidden panel cannot hold it, and the focus leaving the
  // panel is what closes it again.
  setVisible(true);
  raise();
  group->setVisible(true);
  group->SetActivePanel(panel, true, true);
  // Focus already on the panel or on a control inside it is left there, so that the user's place
  // is not lost.
  if (!panel->hasFocus() && !panel->isAncestorOf(QApplication::focusWidget())) {
    panel->setFocus();
  }
  StartAnimation(true);
}

void TFireDockAutoHideLayoutPanel::CloseActivePanel(bool animated) {
  // FActivePanel is a QPointer, so a panel deleted meanwhile reads as null and the call ends here.
  auto* group = FActivePanel != nullptr ? qobject_cast<TFireDockTabbedLayoutPanel*>(FActivePanel->GetParentPanel())
                                        : nullptr;
  if (group == nullptr) {
    return;
  }
  // Only starts the slide; its last step calls this method again with false to hide the panel.
  if (animated) {
    StartAnimation(false);
    return;
  }
  StopAnimation();
  group->SetActivePanel(nullptr, false, true);
  FActivePanel = nullptr;
  setVisible(false);
}

void TFireDockAutoHideLayoutPanel::StartAnimation(bool open) {
  if (FAnimation == nullptr) {
    FAnimation = std::make_unique<TAnimation>();
  }
  FAnimation->Time = FireNow();
  FAnimation->OpenPanel = open;
  FAnimation->Duration = SlideDuration;
  // The present geometry serves as the target until SetGeometryAnimated gives another.
  FAnimation->Rect = FGeometry;
  FAnimationTimer.start();
}

void TFireDockAutoHideLayoutPanel::StopAnimation() {
  FAnimationTimer.stop();
  FAnimation.reset();
}

void TFireDockAutoHideLayoutPanel::SetGeometryAnimated(const QRectF& rect) {
  if (FAnimation == nullptr) {
    SetGeometry(rect);
    return;
  }
  // Only the target changes, and a step is taken at once, so the new place does not wait for the
  // next tick.
  FAnimation->Rect = rect;
  AnimationStep();
}

void TFireDockAutoHideLayoutPanel::AnimationStep() {
  if (FAnimation == nullptr) {
    return;
  }
  // A copy keeps the values readable even if a call below resets FAnimation, as CloseActivePanel
  // does.
  const TAnimation animation = *FAnimation;
  const int64_t elapsed = ElapsedMilliseconds(animation.Time, FireNow());
  const double fraction = double(elapsed) / animation.Duration;
  // The share of the panel in view, held within 0 to 1 because a tick may come late: at 130 of 100
  // ms it is 1, not 1.3.
  const double c = animation.OpenPanel ? std::min(1.0, fraction) : std::max(0.0, 1 - fraction);
  QRectF r = animation.Rect;
  switch (GetDockArea()) {
  case TFireDockPanelArea::LeftDockPanelArea:
    // Opening a 200 wide panel, 25 ms in: c is 0.25 and the shift 200 * (0.25 - 1) = -150, so 50
    // units show. The right side mirrors this with +150.
    r.translate(r.width() * (c - 1), 0);
    break;
  case TFireDockPanelArea::RightDockPanelArea:
    r.translate(r.width() * (1 - c), 0);
    break;
  case TFireDockPanelArea::TopDockPanelArea:
    r.translate(0, r.height() * (c - 1));
    break;
  case TFireDockPanelArea::BottomDockPanelArea:
    r.translate(0, r.height() * (1 - c));
    break;
  default: break;
  }
  SetGeometry(r);
  update();
  if (elapsed >= animation.Duration) {
    if (!animation.OpenPanel) {
      CloseActivePanel(false);
    }
    // Ends an opening slide, and also stops the timer when CloseActivePanel returned early for
    // want of a group.
    StopAnimation();
  }
}

void TFireDockAutoHideLayoutPanel::SetGeometry(const QRectF& rect) {
  TFireDockPanelBase::SetGeometry(rect);
  const double w = rect.width(), h = rect.height();
  QRectF splitter;
  for (TFireDockPanelBase* child : FChildPanelList) {
    // Only the group that holds the shown panel may be visible; the other groups stay hidden.
    if (FActivePanel == nullptr || child != FActivePanel->GetParentPanel()) {
      child->setVisible(false);
      continue;
    }
    // Children are placed in the layout's own coordinates, so the rectangle starts at 0, 0.
    QRectF r(0, 0, w, h);
    splitter = r;
    const TFireSizeF size = FActivePanel->DockSize();
    switch (GetDockArea()) {
    case TFireDockPanelArea::LeftDockPanelArea:
      // With a rect 202 wide and a dock width of 200, the panel takes 0 to 200 and the splitter
      // 200 to 202.
      r.setRight(size.Width);
      splitter.setLeft(r.width());
      break;
    case TFireDockPanelArea::RightDockPanelArea:
      // Here the inner edge is the left one: of 202 units the splitter takes 0 to 2 and the panel
      // the rest.
      r.setLeft(AutoHideSplitter);
      splitter.setRight(AutoHideSplitter);
      break;
    case TFireDockPanelArea::TopDockPanelArea:
      r.setBottom(size.Height);
      splitter.setTop(r.height());
      break;
    case TFireDockPanelArea::BottomDockPanelArea:
      r.setTop(AutoHideSplitter);
      splitter.setBottom(AutoHideSplitter);
      break;
    default: break;
    }
    child->setVisible(true);
    child->SetGeometry(r);
  }
  // The rectangle is still empty when no group was placed, which hides the splitter.
  FSplitter->setVisible(!splitter.isEmpty());
  const QRect bounds = splitter.toAlignedRect();
  FSplitter->setGeometry(bounds);
  // Raised last, so that the group just shown does not cover it.
  FSplitter->raise();
}

TFireDockPanelBase* TFireDockAutoHideLayoutPanel::Clone(TFireDockPanelMap* panelMap) {
  auto* copy = new TFireDockAutoHideLayoutPanel(FManager);
  copy->Assign(this, panelMap);
  return copy;
}

void TFireDockAutoHideLayoutPanel::Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap) {
  TFireDockPanelBase::Assign(source, panelMap);
  const auto* layout = qobject_cast<const TFireDockAutoHideLayoutPanel*>(source);
  if (layout == nullptr) {
    return;
  }
  const TFireDockPanelArray children = layout->ChildPanelList();
  for (TFireDockPanelBase* child : children) {
    // Without a map empty groups are left out of the copy; with one they are cloned too.
    if (panelMap == nullptr && child->IsEmpty()) {
      continue;
    }
    if (TFireDockPanelBase* clone = child->Clone(panelMap)) {
      clone->SetParentPanel(this);
    }
  }
}

void TFireDockAutoHideLayoutPanel::ChildPanelAdded(TFireDockPanelBase* panel) {
  FChildPanelList.push_back(panel);
  // A new group stays hidden until one of its panels is shown.
  panel->setVisible(false);
  update();
}

void TFireDockAutoHideLayoutPanel::ChildPanelRemoved(TFireDockPanelBase* panel) {
  std::erase(FChildPanelList, panel);
}

void TFireDockAutoHideLayoutPanel::ChildLayoutChanged() {
  TFireDockLayoutPanel::ChildLayoutChanged();
  // Closed without a slide, so that no animation is still running when the site rebuilds its tabs
  // from the changed groups.
  CloseActivePanel(false);
  if (IFireDockAutoHideSite* site = Site()) {
    site->DoRebuildTabs();
  }
}
