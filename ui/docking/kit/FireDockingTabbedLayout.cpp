#include "ui/docking/kit/FireDockingTabbedLayout.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Framework.h"
#include "ui/controls/OVT.FMX.PixelPainter.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/controls/OVT.FMX.TabControl.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingDragSource.h"
#include "ui/docking/kit/FireDockingThemeManager.h"
#include "ui/docking/kit/FireDockingTitleBar.h"
#include "ui/docking/kit/FireGraphics.Painter.h"

#include <QCoreApplication>
#include <QIcon>
#include <QLoggingCategory>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QSignalBlocker>
#include <QTabBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

Q_LOGGING_CATEGORY(lcTabbedLayout, "velmira.docking.tabs")

QPoint RoundPoint(QPointF point) { return {RoundToInt32(point.x()), RoundToInt32(point.y())}; }

IDockDragSource* DragSourceOf(const TFireDockPanelManagerBase* manager) {
  return manager != nullptr ? manager->GetDragDropObject() : nullptr;
}

bool IsSide(TFireDockPanelArea area) { return area != TFireDockPanelArea::InsideDockPanelArea; }

// The tabs sit above the panels unless the bar is at the bottom (or at a side, which only the
// auto-hide strips use).
bool TabsOnTop(const TFireDockTabBar* tabBar) {
  return tabBar->TabPosition() == TFireDockTabPosition::TopTabPosition;
}

} // namespace

// TFireDockTabBarButon
// ====================================================================================

TFireDockTabBarButon::TFireDockTabBarButon(TFireDockTabBar* owner) : TOVTSpeedButton(owner) {
  setContextMenuPolicy(Qt::PreventContextMenu);
  setFocusPolicy(Qt::NoFocus);
  resize(sizeHint());
}

QSize TFireDockTabBarButon::sizeHint() const { return {14, 14}; }

void TFireDockTabBarButon::SetOpacity(double opacity) {
  FOpacity = opacity;
  setAttribute(Qt::WA_TransparentForMouseEvents, opacity == 0);
  update();
}

void TFireDockTabBarButon::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void TFireDockTabBarButon::enterEvent(QEnterEvent* event) {
  if (isEnabled()) {
    update();
  }
  TOVTSpeedButton::enterEvent(event);
}

void TFireDockTabBarButon::leaveEvent(QEvent* event) {
  if (isEnabled()) {
    update();
  }
  TOVTSpeedButton::leaveEvent(event);
}

void TFireDockTabBarButon::paintEvent(QPaintEvent*) {
  if (FOpacity == 0 || qobject_cast<TFireDockTabBar*>(parentWidget()) == nullptr) {
    return;
  }
  const std::optional<QPainterPath> path = TFireThemeManager::CreatePath(TFireThemeManager::IconKind::TitleBarMenuIconPath);
  if (!path) {
    return;
  }
  TFirePainter painter(this);
  painter.SetOpacity(FOpacity);
  painter.FillPathInRect(*path, ThemeColor(5), FireIconSquare(painter.ToPixelRect(QRectF(0, 0, width(), height()))));
}

// TFireDockPanelTabItem
// ====================================================================================

TFireDockPanelTabItem::TFireDockPanelTabItem(TFireDockTabBar* tabBar) : FTabBar(tabBar) {
  setObjectName(QStringLiteral("tabitemstyle"));
}

bool TFireDockPanelTabItem::TabMouseDown(Qt::MouseButton button, QPointF absolutePos) {
  if (button != Qt::LeftButton) {
    return false;
  }
  const TOVTTabControl* tabs = FTabBar->TabControl();
  if (tabs->indexOf(this) != tabs->currentIndex()) {
    return false;
  }
  FPressedPos = Idle;
  TFireDockPanelManagerBase* manager = FPanel != nullptr ? FPanel->DockManager() : nullptr;
  if (manager != nullptr && !manager->IsLayoutLocked()) {
    FTabBar->PointerSurface()->grabMouse();
    FPressedPos = RoundPoint(absolutePos);
    if (IDockDragSource* drag = DragSourceOf(manager)) {
      drag->StartDrag();
    }
  }
  return true;
}

void TFireDockPanelTabItem::TabMouseMove(QPointF absolutePos) {
  TFireDockPanelManagerBase* manager = FPanel != nullptr ? FPanel->DockManager() : nullptr;
  IDockDragSource* drag = DragSourceOf(manager);
  if (manager == nullptr || FPressedPos == Idle || drag == nullptr || !drag->IsDragStart()) {
    return;
  }
  GuardFrameworkCall("TFireDockPanelTabItem", [&] {
    const QPoint pos = RoundPoint(absolutePos);
    const QPoint delta = pos - FPressedPos;
    if (std::abs(delta.x()) + std::abs(delta.y()) <= 4 * GetControlScale(FTabBar)) {
      return;
    }
    FTabBar->PointerSurface()->releaseMouse();
    FPressedPos = Idle;
    FireRunDockDrag(*drag, FPanel, QPointF(pos));
  });
}

void TFireDockPanelTabItem::TabMouseUp(QPointF) {
  if (FPressedPos == Idle) {
    return;
  }
  FPressedPos = Idle;
  // The capture ends with the press, also when no drag object armed a drag.
  FTabBar->PointerSurface()->releaseMouse();
  TFireDockPanelManagerBase* manager = FPanel != nullptr ? FPanel->DockManager() : nullptr;
  IDockDragSource* drag = DragSourceOf(manager);
  if (drag != nullptr && drag->IsDragStart()) {
    drag->StopDrag();
  }
}

// TFireDockTabBar
// ====================================================================================

TFireDockTabBar::TFireDockTabBar(TFireDockPanelManagerBase* manager, QWidget* parent)
    : TFireCustomStyledControl(parent), FManager(manager) {
  FTabControl = new TOVTTabControl(this);
  FTabControl->setDocumentMode(true);
  FTabControl->SetSides(TOVTSides(TOVTSide::Top) | TOVTSides(TOVTSide::Left));
  FTabControl->tabBar()->installEventFilter(this);
  // A turned strip is painted by the bar, which shows each change of the tabs.
  connect(FTabControl, &QTabWidget::currentChanged, this, [this] {
    if (IsTabControlRotated()) {
      update();
    }
  });
  FMenuBtn = new TFireDockTabBarButon(this);
  resize(RoundToInt32(DefaultWidth), RoundToInt32(DefaultHeight));
  Arrange();
}

QSize TFireDockTabBar::sizeHint() const { return {RoundToInt32(DefaultWidth), RoundToInt32(DefaultHeight)}; }

int TFireDockTabBar::CurrentIndex() const { return FTabControl->currentIndex(); }

void TFireDockTabBar::SetTabPosition(TFireDockTabPosition position) {
  FTabPosition = position;
  Arrange();
}

TFireDockPanelTabItem* TFireDockTabBar::CreateTabItem() {
  auto* item = new TFireDockPanelTabItem(this);
  FTabControl->addTab(item, QString());
  return item;
}

void TFireDockTabBar::AddPanel(TFireDockControlPanel* panel) {
  TFireDockPanelTabItem* item = CreateTabItem();
  item->SetPanel(panel);
  const int index = FTabControl->indexOf(item);
  FTabControl->setTabText(index, panel->GetTitle());
  if (!panel->GetIcon().isNull()) {
    FTabControl->setTabIcon(index, QIcon(QPixmap::fromImage(panel->GetIcon())));
  }
  FTabControl->ReapplyStyle();
  FMenuBtn->ReapplyStyle();
  update();
}

TFireDockPanelTabItem* TFireDockTabBar::GetTabItem(int index) const {
  return qobject_cast<TFireDockPanelTabItem*>(FTabControl->widget(index));
}

TFireDockControlPanel* TFireDockTabBar::GetPanelByIndex(int index) const {
  const TFireDockPanelTabItem* item = GetTabItem(index);
  return item != nullptr ? item->Panel() : nullptr;
}

int TFireDockTabBar::GetPanelCount() const { return FTabControl->count(); }

int TFireDockTabBar::IndexOfPanel(const TFireDockControlPanel* panel) const {
  for (int i = 0; i < GetPanelCount(); ++i) {
    if (panel != nullptr && GetPanelByIndex(i) == panel) {
      return i;
    }
  }
  return -1;
}

void TFireDockTabBar::UpdatePanel(int index) {
  if (const TFireDockControlPanel* panel = GetPanelByIndex(index)) {
    FTabControl->setTabText(index, panel->GetTitle());
    update();
  }
}

void TFireDockTabBar::ClearTabs() {
  FPressedItem = nullptr;
  while (FTabControl->count() > 0) {
    QWidget* item = FTabControl->widget(0);
    FTabControl->removeTab(0);
    delete item;
  }
  update();
}

void TFireDockTabBar::Arrange() {
  const int w = width(), h = height(), i = FIndent;
  const QSize button = FMenuBtn->size();
  switch (FTabPosition) {
  case TFireDockTabPosition::TopTabPosition:
    FTabControl->setTabPosition(QTabWidget::North);
    FTabControl->setGeometry(0, i, w - (button.width() + 7), h - i);
    FTabControl->setVisible(true);
    FMenuBtn->move(w - (button.width() + 4), (h - button.height()) / 2);
    FMenuBtn->SetOpacity(1);
    break;
  case TFireDockTabPosition::BottomTabPosition:
    FTabControl->setTabPosition(QTabWidget::South);
    FTabControl->setGeometry(0, 0, w, h - i);
    FTabControl->setVisible(true);
    break;
  // The side strips are the top and bottom strips turned by 90 degrees about the tab control's
  // top-left corner, which sits at the bar's right edge (less the indent for the right strip).
  // Qt cannot turn a child widget, so the control stays out of the widget tree's painting and
  // the bar draws it turned.
  case TFireDockTabPosition::LeftTabPosition:
    FTabControl->setTabPosition(QTabWidget::South);
    FTabControl->setGeometry(w, 0, h, w - i);
    FTabControl->setVisible(false);
    break;
  case TFireDockTabPosition::RightTabPosition:
    FTabControl->setTabPosition(QTabWidget::North);
    FTabControl->setGeometry(w - i, 0, h, w - i);
    FTabControl->setVisible(false);
    break;
  case TFireDockTabPosition::NoneTabPosition:
    FTabControl->setVisible(false);
    FMenuBtn->SetOpacity(0);
    break;
  }
  update();
}

void TFireDockTabBar::SetBounds(const QRect& bounds) {
  setGeometry(bounds);
  Arrange();
}

bool TFireDockTabBar::IsTabControlRotated() const {
  return FTabPosition == TFireDockTabPosition::LeftTabPosition || FTabPosition == TFireDockTabPosition::RightTabPosition;
}

QTransform TFireDockTabBar::TabControlTransform() const {
  QTransform transform = QTransform::fromTranslate(FTabControl->x(), FTabControl->y());
  if (IsTabControlRotated()) {
    transform.rotate(90);
  }
  return transform;
}

QWidget* TFireDockTabBar::PointerSurface() const {
  return IsTabControlRotated() ? const_cast<TFireDockTabBar*>(this) : static_cast<QWidget*>(FTabControl->tabBar());
}

void TFireDockTabBar::paintEvent(QPaintEvent* event) {
  TFireCustomStyledControl::paintEvent(event);
  if (!IsTabControlRotated() || FTabControl->width() <= 0 || FTabControl->height() <= 0) {
    return;
  }
  const double ratio = devicePixelRatioF();
  QPixmap strip(QSize(RoundToInt32(FTabControl->width() * ratio), RoundToInt32(FTabControl->height() * ratio)));
  strip.setDevicePixelRatio(ratio);
  // Text blends onto the bar's own background as it would on screen, not onto transparency.
  strip.fill(palette().color(backgroundRole()));
  FTabControl->render(&strip);
  // Turned whole pixel by whole pixel: a turning painter would resample the image.
  QImage turned = strip.toImage().transformed(QTransform().rotate(90));
  turned.setDevicePixelRatio(ratio);
  QPainter painter(this);
  painter.drawImage(TabControlTransform().mapRect(QRectF(FTabControl->rect())).topLeft(), turned);
}

void TFireDockTabBar::ForwardToTabs(QMouseEvent* event) {
  QTabBar* tabs = FTabControl->tabBar();
  const QPointF local = TabControlTransform().inverted().map(event->position()) - QPointF(tabs->pos());
  QMouseEvent forwarded(event->type(), local, event->scenePosition(), event->globalPosition(), event->button(),
                        event->buttons(), event->modifiers(), event->pointingDevice());
  QCoreApplication::sendEvent(tabs, &forwarded);
  event->setAccepted(forwarded.isAccepted());
  update();
}

void TFireDockTabBar::mousePressEvent(QMouseEvent* event) {
  if (IsTabControlRotated()) {
    ForwardToTabs(event);
    return;
  }
  TFireCustomStyledControl::mousePressEvent(event);
}

void TFireDockTabBar::mouseMoveEvent(QMouseEvent* event) {
  if (IsTabControlRotated()) {
    ForwardToTabs(event);
    return;
  }
  TFireCustomStyledControl::mouseMoveEvent(event);
}

void TFireDockTabBar::mouseReleaseEvent(QMouseEvent* event) {
  if (IsTabControlRotated()) {
    ForwardToTabs(event);
    return;
  }
  TFireCustomStyledControl::mouseReleaseEvent(event);
}

void TFireDockTabBar::mouseDoubleClickEvent(QMouseEvent* event) {
  if (IsTabControlRotated()) {
    ForwardToTabs(event);
    return;
  }
  TFireCustomStyledControl::mouseDoubleClickEvent(event);
}

void TFireDockTabBar::resizeEvent(QResizeEvent* event) {
  TFireCustomStyledControl::resizeEvent(event);
  Arrange();
}

bool TFireDockTabBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched != FTabControl->tabBar()) {
    return TFireCustomStyledControl::eventFilter(watched, event);
  }
  switch (event->type()) {
  case QEvent::MouseButtonPress: {
    auto* mouse = static_cast<QMouseEvent*>(event);
    FPressedItem = GetTabItem(FTabControl->tabBar()->tabAt(mouse->position().toPoint()));
    return FPressedItem != nullptr && FPressedItem->TabMouseDown(mouse->button(), mouse->globalPosition());
  }
  case QEvent::MouseMove:
    if (FPressedItem != nullptr) {
      FPressedItem->TabMouseMove(static_cast<QMouseEvent*>(event)->globalPosition());
    }
    break;
  case QEvent::MouseButtonRelease:
    if (FPressedItem != nullptr) {
      QPointer<TFireDockPanelTabItem> item = FPressedItem;
      FPressedItem = nullptr;
      item->TabMouseUp(static_cast<QMouseEvent*>(event)->globalPosition());
    }
    break;
  default: break;
  }
  return false;
}

TFireDockPanelTabBar::TFireDockPanelTabBar(TFireDockPanelManagerBase* manager, QWidget* parent)
    : TFireDockTabBar(manager, parent) {
  const bool onTop =
      manager != nullptr && manager->GetDefaultFeatures().Contains(TFireDockPanelFeature::DockPanelTabsOnTop);
  SetTabPosition(onTop ? TFireDockTabPosition::TopTabPosition : TFireDockTabPosition::BottomTabPosition);
}

// TFireDockTabbedLayoutPanel
// ====================================================================================

TFireDockTabbedLayoutPanel::TFireDockTabbedLayoutPanel(TFireDockPanelManagerBase* manager)
    : TFireDockLayoutPanel(manager) {
  FTabBar = CreateTabBar();
  ConnectTabBar();
  const bool onTop =
      manager != nullptr && manager->GetDefaultFeatures().Contains(TFireDockPanelFeature::DockPanelTabsOnTop);
  FTabBar->SetTabPosition(onTop ? TFireDockTabPosition::TopTabPosition : TFireDockTabPosition::BottomTabPosition);
}

TFireDockTabbedLayoutPanel::~TFireDockTabbedLayoutPanel() {
  disconnect(FTabChangedConnection);
  for (TFireDockPanelBase* child : FChildPanelList) {
    DisconnectTitleBar(qobject_cast<TFireDockControlPanel*>(child));
  }
}

void TFireDockTabbedLayoutPanel::ConnectTabBar() {
  FTabBar->setParent(this);
  FTabChangedConnection = connect(FTabBar->TabControl(), &QTabWidget::currentChanged, this,
                                  [this](int index) { TabChanged(index); });
  connect(FTabBar->MenuBtn(), &QToolButton::pressed, this, [this] { MenuButtonPressed(); });
}

void TFireDockTabbedLayoutPanel::RecreateTabBar(TFireDockTabPosition position) {
  disconnect(FTabChangedConnection);
  delete FTabBar;
  FTabBar = CreateTabBar();
  ConnectTabBar();
  FTabBar->SetTabPosition(position);
  RebuildTabs();
}

TFireDockTabBar* TFireDockTabbedLayoutPanel::CreateTabBar() { return new TFireDockPanelTabBar(FManager); }

void TFireDockTabbedLayoutPanel::Init(TFireDockControlPanel* panel) {
  if (panel == nullptr) {
    return;
  }
  FDockSize = panel->DockSize();
  panel->SetParentPanel(this);
  SetActivePanel(panel, true, true);
}

void TFireDockTabbedLayoutPanel::SetActivePanel(TFireDockControlPanel* panel, bool focus, bool update) {
  if (panel != FActivePanel) {
    FActivePanel = panel;
    FEnsureSelectedTab = true;
    if (update) {
      // The bar first: the new active panel may show or hide the tabs.
      if (!FPreserved) {
        UpdateTabBar();
      }
      SetChildrenGeometry(QRectF(QPointF(0, 0), FGeometry.size()));
    } else {
      UpdatePanel(true);
    }
    const int index = FTabBar->IndexOfPanel(panel);
    if (index >= 0 && index < FTabBar->GetPanelCount()) {
      FTabBar->TabControl()->setCurrentIndex(index);
    }
    FTabBar->MenuBtn()->setVisible(panel != nullptr && panel->HasFeature(TFireDockPanelFeature::DockPanelTabsMenuButton));
  }
  if (focus && panel != nullptr && isVisible()) {
    panel->setFocus();
  }
}

void TFireDockTabbedLayoutPanel::ShowChildPanel(TFireDockControlPanel* panel, bool focus) {
  if (auto* autoHide = dynamic_cast<IFireDockAutoHideShow*>(FParentPanel)) {
    autoHide->ShowActivePanel(panel, focus);
    return;
  }
  SetActivePanel(panel, focus, true);
}

QString TFireDockTabbedLayoutPanel::GetTitle() const { return FActivePanel != nullptr ? FActivePanel->GetTitle() : QString(); }

bool TFireDockTabbedLayoutPanel::IsTitleVisible() const {
  return FTitleVisible && FActivePanel != nullptr && !FActivePanel->HasFeature(TFireDockPanelFeature::DockPaneNoCaption);
}

bool TFireDockTabbedLayoutPanel::IsTabsVisible() const {
  const int threshold =
      FActivePanel != nullptr && FActivePanel->HasFeature(TFireDockPanelFeature::DockPanelAlwaysShowTabs) ? 0 : 1;
  return !IsLayoutType(FParentPanel, Kind::AutoHide) && FTabBar->GetPanelCount() > threshold;
}

void TFireDockTabbedLayoutPanel::UpdateTabs() {
  for (int i = 0; i < FTabBar->GetPanelCount(); ++i) {
    FTabBar->UpdatePanel(i);
  }
}

void TFireDockTabbedLayoutPanel::RestoreFocus() {
  if (FActivePanel != nullptr) {
    FActivePanel->setFocus();
  } else {
    setFocus();
  }
  if (FManager != nullptr) {
    FManager->NotifyFocusChanged();
  }
}

bool TFireDockTabbedLayoutPanel::CanDockInRect(const QRect&, QPoint point) const {
  return DockInRects().Contains(point);
}

TFireDockTabbedLayoutPanel::TDockInRects TFireDockTabbedLayoutPanel::DockInRects() const {
  TDockInRects rects;
  if (FActivePanel != nullptr && FActivePanel->ClassName() == FireDockDocumentPanelClass()) {
    return rects;
  }
  if (FActivePanel != nullptr) {
    rects.Title = FireScreenRect(FActivePanel->GetTitleBar());
  }
  if (IsTabsVisible()) {
    rects.Tabs = FireScreenRect(FTabBar);
  }
  return rects;
}

TFireDockTabPosition TFireDockTabbedLayoutPanel::GetTabPosition() const { return TFireDockTabPosition::BottomTabPosition; }

void TFireDockTabbedLayoutPanel::SetTabPosition(TFireDockTabPosition position) { FTabBar->SetTabPosition(position); }

void TFireDockTabbedLayoutPanel::UpdateTabBar() {
  FTabBar->MenuBtn()->setVisible(FActivePanel != nullptr &&
                                 FActivePanel->HasFeature(TFireDockPanelFeature::DockPanelTabsMenuButton));
  const bool shown = IsTabsVisible();
  FTabBar->setVisible(shown);
  if (!shown) {
    FTabBar->SetBounds(QRect(0, 0, 0, 0));
    return;
  }
  const double w = FGeometry.width(), h = FGeometry.height();
  const double barHeight = TFireDockTabBar::DefaultHeight;
  QRectF bar;
  if (TabsOnTop(FTabBar)) {
    const double title = FActivePanel != nullptr ? FActivePanel->GetLayout()->TitleHeight() : 0;
    bar = QRectF(0, 0, w, title + barHeight);
  } else {
    bar = QRectF(0, h - barHeight, w, barHeight);
  }
  const int left = RoundToInt32(bar.left()), top = RoundToInt32(bar.top());
  FTabBar->SetBounds(QRect(left, top, RoundToInt32(bar.right()) - left, RoundToInt32(bar.bottom()) - top));
}

void TFireDockTabbedLayoutPanel::SetChildrenGeometry(const QRectF&) {
  QRectF rect(QPointF(0, 0), FGeometry.size());
  const double bar = FTabBar->isHidden() ? 0 : FTabBar->height();
  if (TabsOnTop(FTabBar)) {
    rect.adjust(1, bar, -1, -1);
  } else {
    rect.adjust(1, 1, -1, -bar);
  }
  for (TFireDockPanelBase* child : FChildPanelList) {
    if (auto* panel = qobject_cast<TFireDockControlPanel*>(child)) {
      panel->SetGeometry(rect);
      panel->setVisible(panel == FActivePanel);
    }
  }
}

bool TFireDockTabbedLayoutPanel::CanDock(TFireDockPanelArea area, TFireDockPanelBase* dragPanel, bool center) {
  if (!TFireDockLayoutPanel::CanDock(area, dragPanel, center)) {
    return false;
  }
  if (IsSide(area) && center && IsInDocumentLayout()) {
    return true;
  }
  return dragPanel == nullptr || dragPanel->FindPanels(FireDockDocumentPanelClass()).empty();
}

bool TFireDockTabbedLayoutPanel::IsInDocumentLayout() const {
  for (const TFireDockPanelBase* panel = this; qobject_cast<const TFireDockLayoutPanel*>(panel) != nullptr;
       panel = panel->GetParentPanel()) {
    if (IsLayoutType(panel, Kind::Document)) {
      return true;
    }
  }
  return false;
}

TFireDockPanelBase* TFireDockTabbedLayoutPanel::Clone(TFireDockPanelMap* panelMap) {
  auto* copy = new TFireDockTabbedLayoutPanel(FManager);
  copy->Assign(this, panelMap);
  return copy;
}

void TFireDockTabbedLayoutPanel::Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap) {
  TFireDockPanelBase::Assign(source, panelMap);
  const auto* group = qobject_cast<const TFireDockTabbedLayoutPanel*>(source);
  if (group == nullptr) {
    return;
  }
  FActivePanel = nullptr;
  TFireDockPanelBase::SetGeometry(group->GetGeometry());
  FTitleVisible = false;
  FMaximized = group->FMaximized;
  TFireDockControlPanel* active = group->ActivePanel();
  const TFireDockPanelArray children = group->ChildPanelList();
  for (TFireDockPanelBase* child : children) {
    if (auto* panel = qobject_cast<TFireDockControlPanel*>(child)) {
      panel->SetParentPanel(this);
      if (panelMap != nullptr) {
        panelMap->insert(panel, panel);
      }
    }
  }
  SetActivePanel(active, false, true);
}

void TFireDockTabbedLayoutPanel::FocusChanged() {}

void TFireDockTabbedLayoutPanel::ChildLayoutChanged() { TFireDockLayoutPanel::ChildLayoutChanged(); }

void TFireDockTabbedLayoutPanel::ParentLayoutChanged() {
  FTitleVisible = false;
  TFireDockLayoutPanel::ParentLayoutChanged();
}

void TFireDockTabbedLayoutPanel::ChildPanelAdded(TFireDockPanelBase* panel) {
  auto* control = qobject_cast<TFireDockControlPanel*>(panel);
  if (control == nullptr) {
    // The tabs stand for control panels only: anything else is sent back out, the group unchanged.
    qCWarning(lcTabbedLayout) << "A tab group takes only control panels, not" << panel->ClassName();
    panel->SetParentPanel(nullptr);
    return;
  }
  FChildPanelList.push_back(panel);
  SetPreserved(false);
  RebuildTabs();
  SetActivePanel(control, true, true);
  ConnectTitleBar(control);
}

void TFireDockTabbedLayoutPanel::ChildPanelRemoved(TFireDockPanelBase* panel) {
  const auto found = std::find(FChildPanelList.begin(), FChildPanelList.end(), panel);
  if (found == FChildPanelList.end()) {
    return;
  }
  FChildPanelList.erase(found);
  RebuildTabs();
  if (FChildPanelList.empty()) {
    SetPreserved(true);
  }
  auto* control = qobject_cast<TFireDockControlPanel*>(panel);
  DisconnectTitleBar(control);
  if (control != nullptr && control == FActivePanel) {
    TFireDockControlPanel* next =
        FChildPanelList.empty() ? nullptr : qobject_cast<TFireDockControlPanel*>(FChildPanelList.back());
    SetActivePanel(next, true, true);
  }
}

void TFireDockTabbedLayoutPanel::RebuildTabs() {
  const int position = FTabBar->IndexOfPanel(FActivePanel);
  {
    // The rebuild selects tabs on its own; those are not the user's changes.
    const QSignalBlocker blocker(FTabBar->TabControl());
    FTabBar->ClearTabs();
    for (TFireDockPanelBase* child : FChildPanelList) {
      if (auto* panel = qobject_cast<TFireDockControlPanel*>(child)) {
        FTabBar->AddPanel(panel);
      }
    }
  }
  if (position > 0 && position < FTabBar->GetPanelCount()) {
    FTabBar->TabControl()->setCurrentIndex(position);
  }
}

void TFireDockTabbedLayoutPanel::TabChanged(int index) {
  if (index >= 0 && index < FTabBar->GetPanelCount()) {
    if (TFireDockControlPanel* panel = FTabBar->GetPanelByIndex(index)) {
      SetActivePanel(panel, true, true);
    }
  }
  TFireDockWindowBase* window = TopDockWindow();
  if (window != nullptr && window->IsFloating()) {
    window->UpdateTitleBar();
  }
}

void TFireDockTabbedLayoutPanel::MenuButtonPressed() {
  TOVTPopupMenu* menu = FActivePanel != nullptr ? FActivePanel->GetMenu() : nullptr;
  if (menu == nullptr) {
    return;
  }
  const TFireDockTabBarButon* button = FTabBar->MenuBtn();
  menu->Popup(button->mapToGlobal(QPoint(0, button->height())));
}

void TFireDockTabbedLayoutPanel::ConnectTitleBar(TFireDockControlPanel* panel) {
  TFireDockTitleBar* titleBar = panel != nullptr ? panel->GetTitleBar() : nullptr;
  if (titleBar == nullptr) {
    return;
  }
  titleBar->OnCloseClick = [this](QWidget*) { CloseClicked(); };
  titleBar->OnAutoHideClick = [this](QWidget*) { AutoHideClicked(); };
  titleBar->OnMenuClick = nullptr;
}

void TFireDockTabbedLayoutPanel::DisconnectTitleBar(TFireDockControlPanel* panel) {
  // A title bar not made yet has nothing to unhook.
  TFireDockTitleBar* titleBar = panel != nullptr ? panel->GetLayout()->GetTitleBar() : nullptr;
  if (titleBar == nullptr) {
    return;
  }
  titleBar->OnCloseClick = nullptr;
  titleBar->OnAutoHideClick = nullptr;
  titleBar->OnMenuClick = nullptr;
}

void TFireDockTabbedLayoutPanel::CloseClicked() {
  if (FManager == nullptr) {
    return;
  }
  if (!FManager->CloseGroupOnButtonClick()) {
    if (FActivePanel != nullptr) {
      FManager->CloseDockPanel(FActivePanel);
    }
    return;
  }
  const TFireDockPanelArray children = FChildPanelList;
  for (TFireDockPanelBase* child : children) {
    if (auto* panel = qobject_cast<TFireDockControlPanel*>(child)) {
      FManager->CloseDockPanel(panel);
    }
  }
}

void TFireDockTabbedLayoutPanel::AutoHideClicked() {
  if (FActivePanel == nullptr || FManager == nullptr) {
    return;
  }
  if (IsAutoHide()) {
    FManager->ToggleDockPanelFloat(FManager->HideGroupOnButtonClick() ? static_cast<TFireDockPanelBase*>(this)
                                                                       : FActivePanel.data());
    return;
  }
  // The side the group hides to keeps its current extent as the preferred one.
  const TFireDockPanelArea area = FManager->GetDockPanelArea(this);
  const bool horizontal =
      area == TFireDockPanelArea::LeftDockPanelArea || area == TFireDockPanelArea::RightDockPanelArea;
  const float extent = float(horizontal ? FGeometry.width() : FGeometry.height());
  FDockSize.Set(horizontal, extent);
  for (TFireDockPanelBase* child : FChildPanelList) {
    if (qobject_cast<TFireDockControlPanel*>(child) != nullptr && !child->IsEmpty()) {
      TFireSizeF size = child->DockSize();
      size.Set(horizontal, extent);
      child->SetDockSize(size);
    }
  }
  TFireDockControlPanel* active = FActivePanel;
  DisconnectTitleBar(active);
  FManager->SetDockPanelAutoHide(active, true);
}

bool TFireDockTabbedLayoutPanel::IsAutoHide() const { return IsLayoutType(FParentPanel, Kind::AutoHide); }

int TFireDockTabbedLayoutPanel::ContainsPanel(const TFireDockPanelBase* panel) const {
  if (panel == this) {
    return 1;
  }
  for (size_t i = 0; i < FChildPanelList.size(); ++i) {
    if (FChildPanelList[i]->ContainsPanel(panel) != -1) {
      return int(i);
    }
  }
  return -1;
}

void TFireDockTabbedLayoutPanel::GetMinMaxData(TFireDockMinMaxSize& minMax) const {
  TFireDockPanelBase::GetMinMaxData(minMax);
  if (IsEmpty()) {
    return;
  }
  const float bar = IsTabsVisible() ? TFireDockTabBar::DefaultHeight : 0;
  for (const TFireDockPanelBase* child : FChildPanelList) {
    TFireDockMinMaxSize limits;
    child->GetMinMaxData(limits);
    minMax.MinSize.Width = std::max(minMax.MinSize.Width, limits.MinSize.Width + 2);
    minMax.MinSize.Height = std::max(minMax.MinSize.Height, limits.MinSize.Height + bar + 1);
    minMax.MaxSize.Width = std::min(minMax.MaxSize.Width, limits.MaxSize.Width + 2);
    minMax.MaxSize.Height = std::min(minMax.MaxSize.Height, limits.MaxSize.Height + bar + 1);
  }
  minMax.MaxSize.Width = std::max(minMax.MaxSize.Width, minMax.MinSize.Width);
  minMax.MaxSize.Height = std::max(minMax.MaxSize.Height, minMax.MinSize.Height);
}

void TFireDockTabbedLayoutPanel::UpdatePanel(bool activateChanged) {
  if (FParentPanel == nullptr) {
    return;
  }
  if (activateChanged) {
    // The shown panel overlaps the tab bar by one unit.
    const double overlap = std::max(0, (FTabBar->isHidden() ? 0 : FTabBar->height()) - 1);
    QRectF shown(QPointF(0, 0), FGeometry.size());
    if (TabsOnTop(FTabBar)) {
      shown.setTop(overlap);
    } else {
      shown.setBottom(shown.bottom() - overlap);
    }
    for (TFireDockPanelBase* child : FChildPanelList) {
      const QRectF rect = child == FActivePanel ? shown : QRectF();
      child->SetGeometry(rect);
      child->setVisible(!rect.isEmpty());
    }
  }
  FParentPanel->UpdatePanel(activateChanged);
}

void TFireDockTabbedLayoutPanel::SetGeometry(const QRectF& rect) {
  TFireDockPanelBase::SetGeometry(rect);
  if (FPreserved) {
    return;
  }
  UpdateTabBar();
  SetChildrenGeometry(rect);
}

void TFireDockTabbedLayoutPanel::SetPreserved(bool preserved) {
  if (preserved == FPreserved) {
    return;
  }
  FPreserved = preserved;
  if (preserved) {
    TFireDockPanelBase::SetGeometry(QRectF(0, 0, 0, 0));
  }
  if (FParentPanel != nullptr) {
    FParentPanel->ChildLayoutChanged();
  }
  ParentLayoutChanged();
}

void TFireDockTabbedLayoutPanel::paintEvent(QPaintEvent* event) {
  TFireDockLayoutPanel::paintEvent(event);
  TFirePainter painter(this);
  painter.DrawRect(painter.ToPixelRect(QRectF(0, 0, width(), height())), ThemeColor(26));
}
