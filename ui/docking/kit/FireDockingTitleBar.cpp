#include "ui/docking/kit/FireDockingTitleBar.h"

#include "engine/base/ZTK.Rounding.h"
#include "ui/controls/OVT.FMX.Framework.h"
#include "ui/controls/OVT.FMX.PixelPainter.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/docking/kit/FireDockingControlPanel.h"
#include "ui/docking/kit/FireDockingDragSource.h"
#include "ui/docking/kit/FireDockingWindow.h"
#include "ui/docking/kit/FireDockingTabbedLayout.h"
#include "ui/docking/kit/FireDockingThemeManager.h"
#include "ui/docking/kit/FireGraphics.Painter.h"

#include <QMouseEvent>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// The kit's icons without a manager's theme.
TFireThemeManager& FallbackTheme() {
  static TFireDockThemeManager theme(nullptr);
  return theme;
}

TFireThemeManager& ThemeOf(const TFireDockPanelManagerBase* manager) {
  TFireThemeManager* theme = manager != nullptr ? manager->Theme() : nullptr;
  return theme != nullptr ? *theme : FallbackTheme();
}

// Whether every control panel of the group may float.
bool AllFloatable(const TFireDockTabbedLayoutPanel& group) {
  return std::all_of(group.ChildPanelList().begin(), group.ChildPanelList().end(), [](TFireDockPanelBase* child) {
    const auto* panel = qobject_cast<TFireDockControlPanel*>(child);
    return panel == nullptr || panel->HasFeature(TFireDockPanelFeature::DockPanelFloatable);
  });
}

} // namespace

QRect FireIconSquare(const QRect& bounds) {
  const int side = RoundToInt32(0.7 * std::min(bounds.width(), bounds.height()));
  return QRect(bounds.left() + int((bounds.width() - side) / 2.0), bounds.top() + int((bounds.height() - side) / 2.0),
               side, side);
}

// TFireDockTitleBarButton
// ====================================================================================

TFireDockTitleBarButton::TFireDockTitleBarButton(TFireDockTitleBar* owner, Role role)
    : TOVTSpeedButton(owner), FRole(role) {
  setObjectName(QStringLiteral("TransparentSpeedButtonStyle"));
  setContextMenuPolicy(Qt::PreventContextMenu);
  setFocusPolicy(Qt::NoFocus);
}

void TFireDockTitleBarButton::SetChecked(bool checked) {
  if (checked != FChecked) {
    FChecked = checked;
    update();
  }
}

QSize TFireDockTitleBarButton::sizeHint() const { return {14, 14}; }

void TFireDockTitleBarButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && FPopupMenu != nullptr) {
    FPopupMenu->Popup(mapToGlobal(QPoint(0, height())));
    return;
  }
  TOVTSpeedButton::mousePressEvent(event);
}

void TFireDockTitleBarButton::contextMenuEvent(QContextMenuEvent* event) { event->accept(); }

void TFireDockTitleBarButton::enterEvent(QEnterEvent* event) {
  if (isEnabled()) {
    update();
  }
  TOVTSpeedButton::enterEvent(event);
}

void TFireDockTitleBarButton::leaveEvent(QEvent* event) {
  if (isEnabled()) {
    update();
  }
  TOVTSpeedButton::leaveEvent(event);
}

void TFireDockTitleBarButton::paintEvent(QPaintEvent*) {
  auto* bar = qobject_cast<TFireDockTitleBar*>(parentWidget());
  if (bar == nullptr) {
    return;
  }
  TFirePainter painter(this);
  const QRect pixels = painter.ToPixelRect(QRectF(0, 0, width(), height()));
  switch (FRole) {
  case Role::CloseButton: {
    // Sized from the logical rectangle, as the close glyph always was.
    const std::optional<QPainterPath> path = TFireThemeManager::CreatePath(TFireThemeManager::IconKind::TitleBarCloseIconPath);
    if (path) {
      painter.FillPathInRect(*path, ThemeColor(5), FireIconSquare(rect()));
    }
    break;
  }
  case Role::AutohideButton:
  case Role::MenuButton: {
    const QRect square = FireIconSquare(pixels);
    const auto kind = FRole == Role::MenuButton ? TFireThemeManager::IconKind::TitleBarMenuIcon
                      : FChecked               ? TFireThemeManager::IconKind::TitleBarPinnedIcon
                                               : TFireThemeManager::IconKind::TitleBarPinIcon;
    const QImage& icon = ThemeOf(bar->DockManager()).GetIcon(kind, square.size());
    if (!icon.isNull()) {
      painter.DrawBitmap(square, icon, false);
    }
    break;
  }
  default: break;
  }
}

// TFireDockTitleBar
// ====================================================================================

TFireDockTitleBar::TFireDockTitleBar(TFireDockPanelManagerBase* manager, Style style, QWidget* owner)
    : TFireCustomStyledControl(owner), FManager(manager), FStyle(style) {
  const auto make = [this](TFireDockTitleBarButton::Role role, TOVTNotifyEvent TFireDockTitleBar::*event) {
    auto* button = new TFireDockTitleBarButton(this, role);
    connect(button, &QToolButton::clicked, this, [this, event] { FireNotify(this->*event, this); });
    button->setVisible(false);
    return button;
  };
  FCloseButton = make(TFireDockTitleBarButton::Role::CloseButton, &TFireDockTitleBar::OnCloseClick);
  FAutoHideButton = make(TFireDockTitleBarButton::Role::AutohideButton, &TFireDockTitleBar::OnAutoHideClick);
  FMenuButton = make(TFireDockTitleBarButton::Role::MenuButton, &TFireDockTitleBar::OnMenuClick);
}

TFireDockTitleBar::~TFireDockTitleBar() = default;

void TFireDockTitleBar::SetTitleActive(bool active) {
  if (active != FTitleActive) {
    FTitleActive = active;
    update();
  }
}

bool TFireDockTitleBar::IsCloseButtonVisible() const { return !FCloseButton->isHidden(); }
bool TFireDockTitleBar::IsAutoHideButtonVisible() const { return !FAutoHideButton->isHidden(); }
bool TFireDockTitleBar::IsMenuButtonVisible() const { return !FMenuButton->isHidden(); }
void TFireDockTitleBar::SetCloseButtonVisible(bool visible) { SetButtonVisible(FCloseButton, visible); }
void TFireDockTitleBar::SetAutoHideButtonVisible(bool visible) { SetButtonVisible(FAutoHideButton, visible); }
void TFireDockTitleBar::SetMenuButtonVisible(bool visible) { SetButtonVisible(FMenuButton, visible); }

void TFireDockTitleBar::SetButtonVisible(TFireDockTitleBarButton* button, bool visible) {
  if (button->isHidden() != visible) {
    return;
  }
  button->setVisible(visible);
  LayoutButtons();
  update();
}

void TFireDockTitleBar::SetAutoHideButtonState(bool state) { FAutoHideButton->SetChecked(state); }

void TFireDockTitleBar::SetButtonMenu(TOVTPopupMenu* menu) { FMenuButton->SetPopupMenu(menu); }

void TFireDockTitleBar::SetDockFeatures(TFireDockPanelFeatures features) {
  SetCloseButtonVisible(features.Contains(TFireDockPanelFeature::DockPanelClosable));
  SetAutoHideButtonVisible(features.Contains(TFireDockPanelFeature::DockPanelAutoHide));
  SetMenuButtonVisible(features.Contains(TFireDockPanelFeature::DockPanelMenuButton));
}

QSizeF TFireDockTitleBar::GetDefaultSize() const { return DefaultSizeOf(FStyle); }

QSize TFireDockTitleBar::sizeHint() const { return GetDefaultSize().toSize(); }

void TFireDockTitleBar::LayoutButtons() {
  FTitleAreaRect = QRectF(0, 0, width(), height());
  const double top = FTitleAreaRect.top() + (FTitleAreaRect.height() - ButtonSize) / 2;
  double right = FTitleAreaRect.right() - ButtonGap;
  // From the right: close, auto-hide, the float place, menu.
  for (TFireDockTitleBarButton* button : {FCloseButton, FAutoHideButton, static_cast<TFireDockTitleBarButton*>(nullptr),
                                          FMenuButton}) {
    if (button == nullptr) {
      if (FFloatable) {
        right -= ButtonSize + ButtonGap;
      }
      continue;
    }
    if (button->isHidden()) {
      continue;
    }
    const QRectF bounds(right - ButtonSize, top, ButtonSize, ButtonSize);
    button->setGeometry(RoundToInt32(bounds.left()), RoundToInt32(bounds.top()), RoundToInt32(ButtonSize),
                        RoundToInt32(ButtonSize));
    right = bounds.left() - ButtonGap;
  }
}

void TFireDockTitleBar::SetBounds(int x, int y, int width, int height) {
  setGeometry(x, y, width, height);
  LayoutButtons();
}

void TFireDockTitleBar::resizeEvent(QResizeEvent* event) {
  TFireCustomStyledControl::resizeEvent(event);
  LayoutButtons();
}

void TFireDockTitleBar::paintEvent(QPaintEvent*) {
  TFirePainter painter(this);
  QRect r = painter.ToPixelRect(QRectF(0, 0, width(), height()));
  if (FStyle == Style::Floating) {
    painter.FillRect(r, ThemeColor(23));
    r.setBottom(r.bottom() + 1);
    painter.DrawRect(r, ThemeColor(26));
    return;
  }
  const double s = painter.ScaleFactor();
  const QPoint grip(RoundToInt32(3 * s), RoundToInt32(3 * s));
  painter.FillRect(r, ThemeColor(4));
  painter.SetPenColor(ThemeColor(22));
  const int top = RoundToInt32(grip.y() + s), bottom = RoundToInt32(r.height() - (grip.y() + s));
  for (int x = grip.x() + 1; r.width() - RoundToInt32(s) - grip.x() > x; x = RoundToInt32(x + 2 * s)) {
    painter.DrawLine(QPoint(r.left() + x, r.top() + top), QPoint(r.left() + x, r.top() + bottom));
  }
  painter.SetPenColor(ThemeColor(26));
  painter.DrawLine(r.topLeft(), QPoint(r.left() + r.width() - 1, r.top()));
}

TFireDockControlPanel* TFireDockTitleBar::OwnerPanel() const {
  QWidget* layout = parentWidget();
  return layout != nullptr ? qobject_cast<TFireDockControlPanel*>(layout->parentWidget()) : nullptr;
}

TFireDockWindow* TFireDockTitleBar::OwnerWindow() const {
  const auto* form = qobject_cast<const TFireDockWindowForm*>(window());
  return form != nullptr && form->DockWindow() != nullptr && form->DockWindow()->TitleBar() == this ? form->DockWindow()
                                                                                                   : nullptr;
}

void TFireDockTitleBar::DragWindow(TFireDockWindowBase* window, QPointF absolutePos) {
  IDockDragSource* drag = FManager != nullptr ? FManager->GetDragDropObject() : nullptr;
  if (drag == nullptr) {
    // Without drag and drop the window still moves with its title bar.
    if (auto* floating = dynamic_cast<TFireDockWindow*>(window)) {
      TFireCustomForm::StartDrag(floating->GetForm(), absolutePos);
    }
    return;
  }
  drag->StartDrag();
  FireRunDockDrag(*drag, window->RootPanel(), QPointF(std::round(absolutePos.x()), std::round(absolutePos.y())));
}

void TFireDockTitleBar::mousePressEvent(QMouseEvent* event) {
  event->accept();
  if (event->button() != Qt::LeftButton) {
    return;
  }
  TFireDockWindowBase* window = nullptr;
  if (TFireDockControlPanel* panel = OwnerPanel()) {
    if (!panel->HasFeature(TFireDockPanelFeature::DockPanelFloatable) || FManager == nullptr ||
        FManager->IsLayoutLocked()) {
      return;
    }
    if (auto* group = qobject_cast<TFireDockTabbedLayoutPanel*>(panel->GetParentPanel())) {
      group->RestoreFocus();
    }
    TFireDockWindowBase* top = panel->TopDockWindow();
    window = top != nullptr && top->IsFloating() ? top : nullptr;
  } else if (TFireDockWindow* own = OwnerWindow()) {
    if (FManager == nullptr || FManager->IsLayoutLocked()) {
      return;
    }
    window = own;
  }
  FPressedPos = Idle;
  if (window != nullptr && (window->VisibleTitleBar() == nullptr || window->VisibleTitleBar() == this)) {
    GuardFrameworkCall("TFireDockTitleBar", [&] { DragWindow(window, event->globalPosition()); });
    return;
  }
  IDockDragSource* drag = FManager != nullptr ? FManager->GetDragDropObject() : nullptr;
  grabMouse();
  FPressedPos = event->position();
  if (drag != nullptr) {
    drag->StartDrag();
  }
}

void TFireDockTitleBar::mouseMoveEvent(QMouseEvent* event) {
  event->accept();
  TFireDockControlPanel* panel = OwnerPanel();
  if (panel == nullptr || !panel->HasFeature(TFireDockPanelFeature::DockPanelFloatable) || !IsPressed()) {
    return;
  }
  IDockDragSource* drag = FManager != nullptr ? FManager->GetDragDropObject() : nullptr;
  if (drag == nullptr || !drag->IsDragStart()) {
    return;
  }
  GuardFrameworkCall("TFireDockTitleBar", [&] {
    TFireDockPanelBase* subject = panel;
    auto* group = qobject_cast<TFireDockTabbedLayoutPanel*>(panel->GetParentPanel());
    if (group != nullptr && AllFloatable(*group)) {
      subject = group;
    }
    const double scale = GetControlScale(this);
    const QPointF delta = (event->position() - FPressedPos) * scale;
    if (std::abs(RoundToInt32(delta.x())) + std::abs(RoundToInt32(delta.y())) <= 4 * scale) {
      return;
    }
    releaseMouse();
    const QPointF pressed = mapToGlobal(FPressedPos);
    FPressedPos = Idle;
    FireRunDockDrag(*drag, subject, pressed);
  });
}

void TFireDockTitleBar::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  if (!IsPressed()) {
    return;
  }
  FPressedPos = Idle;
  releaseMouse();
  IDockDragSource* drag = FManager != nullptr ? FManager->GetDragDropObject() : nullptr;
  if (drag != nullptr && drag->IsDragStart()) {
    drag->StopDrag();
  }
}

void TFireDockTitleBar::mouseDoubleClickEvent(QMouseEvent* event) {
  // Not the framework's handling, which would take the double click for a second press.
  event->accept();
  TFireDockControlPanel* panel = OwnerPanel();
  if (TFireDockWindow* own = panel == nullptr ? OwnerWindow() : nullptr) {
    // The window's own bar sends the whole window back to where its panels were docked.
    if (FManager != nullptr && !FManager->IsLayoutLocked() && own->GetLayoutPanel() != nullptr) {
      FManager->ToggleDockPanelFloat(own->GetLayoutPanel());
    }
    return;
  }
  if (panel == nullptr || FManager == nullptr || !panel->HasFeature(TFireDockPanelFeature::DockPanelFloatable) ||
      qobject_cast<TFireDockTabbedLayoutPanel*>(panel->GetParentPanel()) == nullptr ||
      !panel->HasFeature(TFireDockPanelFeature::DockPanelFloatableByCaptionDoubleClick)) {
    return;
  }
  if (panel->IsAutoHide() && !panel->HasFeature(TFireDockPanelFeature::DockPanelAutoHide)) {
    return;
  }
  FManager->ToggleDockPanelFloat(panel);
}
