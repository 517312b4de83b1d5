#pragma once
// The strip above a docked panel and atop a floating window: a grip, up to three small buttons
// at its right end (close, auto-hide pin, menu), and the start of a docking drag when it is
// pressed and dragged. A double click sends a panel between its docked and floating places.

#include "ui/controls/OVT.FMX.NotifyEvent.h"
#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/controls/OVT.FMX.SpeedButton.h"
#include "ui/docking/kit/FireDockingBase.h"
#include "ui/docking/kit/FireGraphics.h"

#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <cstdint>

class TFireDockTitleBar;
class TFireDockControlPanel;
class TFireDockWindow;

// The icon square of a button's rectangle: round(0.7 × the shorter side), centred, offsets
// truncated.
QRect FireIconSquare(const QRect& bounds);

class TFireDockTitleBarButton : public TOVTSpeedButton {
  Q_OBJECT

public:
  enum class Role : uint8_t { Content, CloseButton, MenuButton, FloatButton, AutohideButton, Text, Icon, EmptyPlace, RoleCount };

  TFireDockTitleBarButton(TFireDockTitleBar* owner, Role role);

  Role GetRole() const { return FRole; }
  // The pin state of the auto-hide button; a change repaints.
  void SetChecked(bool checked);
  bool IsChecked() const { return FChecked; }
  // The menu a left press opens below the button; none for a plain button.
  void SetPopupMenu(TOVTPopupMenu* menu) { FPopupMenu = menu; }
  TOVTPopupMenu* PopupMenu() const { return FPopupMenu; }

  QSize sizeHint() const override;

protected:
  void mousePressEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  Role FRole;
  bool FChecked = false;
  QPointer<TOVTPopupMenu> FPopupMenu;
};

class TFireDockTitleBar : public TFireCustomStyledControl {
  Q_OBJECT

public:
  enum class Style : uint8_t { Floating, Docked };

  // Side of a title-bar button and the gap between buttons, in logical units.
  static constexpr float ButtonSize = 13;
  static constexpr float ButtonGap = 2;
  // No press.
  static constexpr QPointF Idle{-100, -100};

  TFireDockTitleBar(TFireDockPanelManagerBase* manager, Style style, QWidget* owner = nullptr);
  ~TFireDockTitleBar() override;

  Style GetStyle() const { return FStyle; }
  TFireDockPanelManagerBase* DockManager() const { return FManager; }
  QString GetTitle() const { return FTitle; }
  void SetTitle(const QString& title) { FTitle = title; }
  bool IsTitleActive() const { return FTitleActive; }
  void SetTitleActive(bool active);
  Qt::Orientation GetOrientation() const { return FOrientation; }
  void SetOrientation(Qt::Orientation orientation) { FOrientation = orientation; }

  bool IsCloseButtonVisible() const;
  void SetCloseButtonVisible(bool visible);
  bool IsAutoHideButtonVisible() const;
  void SetAutoHideButtonVisible(bool visible);
  bool IsMenuButtonVisible() const;
  void SetMenuButtonVisible(bool visible);
  // The pinned icon when true, the pin icon otherwise.
  void SetAutoHideButtonState(bool state);
  void SetButtonMenu(TOVTPopupMenu* menu);
  // Shows the close, auto-hide and menu buttons for their features.
  void SetDockFeatures(TFireDockPanelFeatures features);

  TFireDockTitleBarButton* CloseButton() const { return FCloseButton; }
  TFireDockTitleBarButton* AutoHideButton() const { return FAutoHideButton; }
  TFireDockTitleBarButton* MenuButton() const { return FMenuButton; }
  QRectF TitleAreaRect() const { return FTitleAreaRect; }
  QPointF PressedPos() const { return FPressedPos; }
  bool IsPressed() const { return FPressedPos != Idle; }

  // Moves and sizes the bar and lays its buttons out at once, also while it is hidden.
  void SetBounds(int x, int y, int width, int height);
  // 100 wide; 16 high floating, 10 high docked.
  static QSizeF DefaultSizeOf(Style style) { return {100, style == Style::Floating ? 16.0 : 10.0}; }
  virtual QSizeF GetDefaultSize() const;
  QSize sizeHint() const override;

  // Fired with the title bar as sender.
  TOVTNotifyEvent OnCloseClick;
  TOVTNotifyEvent OnAutoHideClick;
  TOVTNotifyEvent OnMenuClick;

protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

private:
  // The control panel the bar belongs to, when it sits in one's inner layout.
  TFireDockControlPanel* OwnerPanel() const;
  // The floating window whose own bar this is.
  TFireDockWindow* OwnerWindow() const;
  void LayoutButtons();
  void SetButtonVisible(TFireDockTitleBarButton* button, bool visible);
  void DragWindow(TFireDockWindowBase* window, QPointF absolutePos);

  TFireDockPanelManagerBase* FManager;
  Style FStyle;
  TFireDockTitleBarButton* FCloseButton = nullptr;
  TFireDockTitleBarButton* FAutoHideButton = nullptr;
  TFireDockTitleBarButton* FMenuButton = nullptr;
  Qt::Orientation FOrientation = Qt::Horizontal;
  QString FTitle;
  bool FTitleActive = false;
  bool FMovable = false;
  bool FFloatable = false;
  QPointF FPressedPos = Idle;
  QRectF FTitleAreaRect;
};
