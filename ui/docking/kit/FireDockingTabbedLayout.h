#pragma once
// The tab group: control panels stacked in one place, one of them shown, with a tab bar to
// switch between them. Pressing the selected tab and dragging it past a threshold drags the
// panel out. The group also answers its panels' title-bar buttons: close and auto-hide.

#include "ui/controls/OVT.FMX.SpeedButton.h"
#include "ui/controls/OVT.FMX.TabItem.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"
#include "ui/docking/kit/FireGraphics.h"

#include <QPoint>
#include <QPointer>
#include <QTransform>

class TFireDockControlPanel;
class TFireDockTabBar;
class TOVTTabControl;

// The layout that slides an auto-hidden panel in; the auto-hide layout implements it.
class IFireDockAutoHideShow {
public:
  virtual ~IFireDockAutoHideShow() = default;
  virtual void ShowActivePanel(TFireDockControlPanel* panel, bool focus) = 0;
};

// The tab bar's small menu button.
class TFireDockTabBarButon : public TOVTSpeedButton {
  Q_OBJECT

public:
  explicit TFireDockTabBarButon(TFireDockTabBar* owner);

  QSize sizeHint() const override;
  // 0 makes the button invisible and deaf to the mouse, 1 shows it.
  void SetOpacity(double opacity);
  double Opacity() const { return FOpacity; }

protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  double FOpacity = 1;
};

// One tab of a tab bar: the page of the tab control that stands for a panel. The tab bar hands
// it the press, move and release on its tab.
class TFireDockPanelTabItem : public TOVTTabItem {
  Q_OBJECT

public:
  // No press.
  static constexpr QPoint Idle{-100, -100};

  explicit TFireDockPanelTabItem(TFireDockTabBar* tabBar);

  TFireDockControlPanel* Panel() const { return FPanel; }
  void SetPanel(TFireDockControlPanel* panel) { FPanel = panel; }
  QPoint PressedPos() const { return FPressedPos; }

  // Positions are absolute (logical units). Answers true when the press was taken here and
  // must not reach the tab control.
  virtual bool TabMouseDown(Qt::MouseButton button, QPointF absolutePos);
  virtual void TabMouseMove(QPointF absolutePos);
  virtual void TabMouseUp(QPointF absolutePos);

private:
  TFireDockTabBar* FTabBar;
  QPointer<TFireDockControlPanel> FPanel;
  QPoint FPressedPos = Idle;
};

class TFireDockTabBar : public TFireCustomStyledControl {
  Q_OBJECT

public:
  // The kit's tab-bar height and default width, logical units.
  static constexpr float DefaultHeight = 22;
  static constexpr float DefaultWidth = 50;

  explicit TFireDockTabBar(TFireDockPanelManagerBase* manager, QWidget* parent = nullptr);

  TFireDockPanelManagerBase* DockManager() const { return FManager; }
  TOVTTabControl* TabControl() const { return FTabControl; }
  TFireDockTabBarButon* MenuBtn() const { return FMenuBtn; }
  TFireDockTabPosition TabPosition() const { return FTabPosition; }
  void SetTabPosition(TFireDockTabPosition position);
  int CurrentIndex() const;
  int Indent() const { return FIndent; }

  // Adds a tab item to the tab control; derived bars make their own kind.
  virtual TFireDockPanelTabItem* CreateTabItem();
  void AddPanel(TFireDockControlPanel* panel);
  TFireDockControlPanel* GetPanelByIndex(int index) const;
  TFireDockPanelTabItem* GetTabItem(int index) const;
  int GetPanelCount() const;
  // The tab position of panel, -1 when it has none.
  int IndexOfPanel(const TFireDockControlPanel* panel) const;
  // Refreshes one tab's text from its panel.
  void UpdatePanel(int index);
  void ClearTabs();
  // Moves and sizes the bar and arranges it at once, also while it is hidden.
  void SetBounds(const QRect& bounds);
  // Whether the tab control stands on end (left and right strips): it is then laid out in its
  // own unturned frame and the bar paints it and passes the pointer to it, turned by 90 degrees.
  bool IsTabControlRotated() const;
  // From the tab control's coordinates to the bar's.
  QTransform TabControlTransform() const;
  // The widget that takes the pointer for the tabs and holds the capture of a press on them.
  QWidget* PointerSurface() const;

  QSize sizeHint() const override;

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  void Arrange();
  // Hands a pointer event on the turned strip to the tab control's own tab bar.
  void ForwardToTabs(QMouseEvent* event);

  TFireDockPanelManagerBase* FManager;
  TOVTTabControl* FTabControl = nullptr;
  TFireDockTabBarButon* FMenuBtn = nullptr;
  TFireDockTabPosition FTabPosition = TFireDockTabPosition::BottomTabPosition;
  int FIndent = 0;
  // The tab the current press went to, which receives the moves and the release.
  QPointer<TFireDockPanelTabItem> FPressedItem;
};

// The tab bar of a docked tab group: tabs at the top when the manager's defaults ask for it.
class TFireDockPanelTabBar : public TFireDockTabBar {
  Q_OBJECT

public:
  explicit TFireDockPanelTabBar(TFireDockPanelManagerBase* manager, QWidget* parent = nullptr);
};

class TFireDockTabbedLayoutPanel : public TFireDockLayoutPanel {
  Q_OBJECT

public:
  explicit TFireDockTabbedLayoutPanel(TFireDockPanelManagerBase* manager);
  ~TFireDockTabbedLayoutPanel() override;

  TFireDockTabBar* PanelTabBar() const { return FTabBar; }
  TFireDockControlPanel* ActivePanel() const { return FActivePanel; }
  // Adopts panel's preferred size, attaches it and makes it active with focus.
  void Init(TFireDockControlPanel* panel);
  void SetActivePanel(TFireDockControlPanel* panel, bool focus, bool update);
  // Shows one of its panels, sliding it in when the group is auto-hidden.
  void ShowChildPanel(TFireDockControlPanel* panel, bool focus);
  QString GetTitle() const;
  void SetTitleVisible(bool visible) { FTitleVisible = visible; }
  void UpdateTabs();
  void RestoreFocus();
  // Whether the screen point lies on the active panel's title bar or the shown tab bar.
  bool CanDockInRect(const QRect& rect, QPoint point) const;
  // The screen rectangles a drop into the group is taken on: the active panel's title bar and
  // the shown tab bar; empty where there is none.
  struct TDockInRects {
    QRect Title;
    QRect Tabs;
    bool Contains(QPoint point) const { return Title.contains(point) || Tabs.contains(point); }
  };
  TDockInRects DockInRects() const;
  TFireDockTabPosition GetTabPosition() const;
  void SetTabPosition(TFireDockTabPosition position);
  bool IsPreserved() const { return FPreserved; }
  bool IsMaximized() const { return FMaximized; }

  virtual void UpdateTabBar();
  virtual TFireDockTabBar* CreateTabBar();
  virtual bool IsTitleVisible() const;
  virtual bool IsTabsVisible() const;
  // Places the children below or above the tab bar; rect is not read.
  virtual void SetChildrenGeometry(const QRectF& rect);

  Kind GetLayoutType() const override { return Kind::Tabbed; }
  bool CanDock(TFireDockPanelArea area, TFireDockPanelBase* dragPanel, bool center) override;
  TFireDockPanelBase* Clone(TFireDockPanelMap* panelMap) override;
  void Assign(const TFireDockPanelBase* source, TFireDockPanelMap* panelMap) override;
  void FocusChanged() override;
  void ChildLayoutChanged() override;
  void ParentLayoutChanged() override;
  // Refuses any child that is not a control panel.
  void ChildPanelAdded(TFireDockPanelBase* panel) override;
  void ChildPanelRemoved(TFireDockPanelBase* panel) override;
  bool IsAutoHide() const override;
  int ContainsPanel(const TFireDockPanelBase* panel) const override;
  void GetMinMaxData(TFireDockMinMaxSize& minMax) const override;
  void UpdatePanel(bool activateChanged) override;
  void SetGeometry(const QRectF& rect) override;

protected:
  void paintEvent(QPaintEvent* event) override;
  // A derived layout's constructor makes its own kind of tab bar in place of the one the base
  // constructor made, at the given position.
  void RecreateTabBar(TFireDockTabPosition position);

private:
  void ConnectTabBar();
  void RebuildTabs();
  void TabChanged(int index);
  void MenuButtonPressed();
  void ConnectTitleBar(TFireDockControlPanel* panel);
  void DisconnectTitleBar(TFireDockControlPanel* panel);
  void CloseClicked();
  void AutoHideClicked();
  void SetPreserved(bool preserved);
  bool IsInDocumentLayout() const;

  QPointer<TFireDockControlPanel> FActivePanel;
  TFireDockTabBar* FTabBar = nullptr;
  bool FTitleVisible = false;
  bool FMaximized = false;
  bool FEnsureSelectedTab = false;
  bool FPreserved = false;
  QMetaObject::Connection FTabChangedConnection;
};
