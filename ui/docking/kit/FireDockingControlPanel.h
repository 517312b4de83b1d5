#pragma once
// The leaf of the docking tree: one dockable unit with a title bar and one content control (a
// palette frame). It carries its title, features, allowed areas, dock group, size limits and
// the places it lived before it was floated, hidden or closed, and owns the title bar's menu
// with the actions Float, Dock, Auto Hide and Hide.

#include "ui/controls/OVT.FMX.PopupMenu.h"
#include "ui/docking/kit/FireDockingSplitLayout.h"

#include <QImage>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QWidget>

class QAction;
class TFireDockControlPanel;
class TFireDockTitleBar;

// Where a control panel lived. The owners are layouts the manager may free at any time, so a
// freed owner reads as none.
struct TFireDockControlPanelInfo {
  // The layout that held the panel in a floating window.
  QPointer<TFireDockPanelBase> FloatingOwner;
  // The layout that held the panel docked in the host window.
  QPointer<TFireDockPanelBase> DockingOwner;
  // The last layout that held it, either way.
  QPointer<TFireDockPanelBase> LastOwner;

  static TFireDockControlPanelInfo Create(TFireDockControlPanel* panel);
  void Clear();
  void Assign(const TFireDockControlPanelInfo& source);
};

// Arranges a control panel's title bar above its content. The panel's own docked title bar is
// made when first needed: a panel that stays closed never pays for one.
class TFireDockControlPanelLayout : public QWidget {
  Q_OBJECT

public:
  explicit TFireDockControlPanelLayout(TFireDockControlPanel* panel);

  // Places the title bar and the content; nothing outside a control panel.
  void UpdateLayout();
  // The title bar made so far; none before it is first needed or after it was taken away.
  TFireDockTitleBar* GetTitleBar() const { return FTitleBar; }
  // The title bar, made now for its panel when it is due and not made yet.
  TFireDockTitleBar* EnsureTitleBar();
  // Takes ownership; the old title bar is freed. None leaves the panel without a title bar.
  void SetTitleBar(TFireDockTitleBar* titleBar);
  QWidget* GetContent() const { return FContent; }
  // The old content is taken out (not freed); the new one is adopted and shown.
  void SetContent(QWidget* content);
  // Its parent when that is a control panel, else none.
  TFireDockControlPanel* GetPanel() const;
  QRectF ContentRect() const { return FContentRect; }
  // The title strip's height: 0 without a title bar or under DockPaneNoCaption.
  float TitleHeight() const;

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  TFireDockTitleBar* FTitleBar = nullptr;
  // The panel's docked title bar is still to be made.
  bool FTitleBarDue = true;
  QPointer<QWidget> FContent;
  bool FVerticalTitleBar = false;
  QRectF FContentRect;
};

class TFireDockControlPanel : public TFireDockPanelBase, public IFireDockControlPanelRules {
  Q_OBJECT

public:
  // Own features of a new panel: closable, auto-hide, floatable, menu button, dockable and
  // floatable by a caption double click.
  static constexpr uint32_t DefaultFeatures = 0xB7;
  // The largest size of a panel without explicit limits.
  static constexpr float DefaultMaxSize = 10000;

  explicit TFireDockControlPanel(TFireDockPanelManagerBase* manager, const QString& title = QString());
  ~TFireDockControlPanel() override;

  QString GetTitle() const { return FTitle; }
  void SetTitle(const QString& title);
  QString GetToolTip() const { return FToolTip; }
  void SetToolTip(const QString& toolTip) { FToolTip = toolTip; }
  QWidget* GetContent() const;
  void SetContent(QWidget* content);
  // The icon the panel's tab shows; null for none.
  const QImage& GetIcon() const { return FIcon; }
  void SetIcon(const QImage& icon) { FIcon = icon; }
  // The title bar's drop-down; the panel's own (Float, Dock, Auto Hide, Hide) is made with
  // the title bar or when first asked for, unless another was set.
  TOVTPopupMenu* GetMenuButton();
  void SetMenuButton(TOVTPopupMenu* menu);
  // The title bar, made on first use with the panel's title, features, menu and pin state.
  TFireDockTitleBar* GetTitleBar() const;
  TFireDockControlPanelLayout* GetLayout() const { return FLayout; }
  // The host's own menu for this panel, shown from the tab bar's menu button; not owned.
  TOVTPopupMenu* GetMenu() const { return FMenu; }
  void SetMenu(TOVTPopupMenu* menu) { FMenu = menu; }

  // The features in effect: the own features within the manager's defaults.
  TFireDockPanelFeatures GetFeatures() const;
  TFireDockPanelFeatures GetOwnFeatures() const { return FFeatures; }
  void SetFeatures(TFireDockPanelFeatures features);
  bool HasFeature(TFireDockPanelFeature feature) const { return GetFeatures().Contains(feature); }

  virtual TFireDockPanelAreas GetAllowedAreas() const;
  void SetAllowedAreas(TFireDockPanelAreas areas) { FAllowedAreas = areas; }
  bool IsAreaAllowed(TFireDockPanelArea area) const override;
  TFireDockInsideDockAreas GetAllowedInsideAreas() const { return FAllowedInsideAreas; }
  void SetAllowedInsideAreas(TFireDockInsideDockAreas areas) { FAllowedInsideAreas = areas; }
  bool IsInsideAreaAllowed(TFireDockInsideDockArea area) const override;
  int DockId() const override { return FDockId; }
  void SetDockId(int dockId) { FDockId = dockId; }
  // Explicit limits; a zero size means the limit is not set.
  TFireSizeF MinSize() const { return FMinMaxSize.MinSize; }
  void SetMinSize(TFireSizeF size) { FMinMaxSize.MinSize = size; }
  TFireSizeF MaxSize() const { return FMinMaxSize.MaxSize; }
  void SetMaxSize(TFireSizeF size) { FMinMaxSize.MaxSize = size; }

  QAction* AutoHideAction() const { return FAutoHideAction; }
  QAction* FloatAction() const { return FFloatAction; }
  QAction* DockAction() const { return FDockAction; }
  QAction* HideAction() const { return FHideAction; }
  // Checked while the panel is shown; for host menus.
  QAction* GetVisibleAction() const { return FVisibleAction; }

  // The panel has content.
  bool IsValid() const;
  // The panel has no parent.
  bool IsClosed() const;
  bool IsFloat() const;
  bool IsAutoHide() const override;
  // The active tab of its tab group.
  bool IsActive() const;
  void ShowPanel();
  void Activate();
  void ClosePanel();
  // Tells the manager this is no longer the active panel.
  void Deactivate();
  void SetFloat(bool floating);
  void SetAutoHide(bool autoHide);
  TFireDockControlPanelInfo& GetInfo() { return FInfo; }
  const TFireDockControlPanelInfo& GetInfo() const { return FInfo; }

  void ParentLayoutChanged() override;
  // A copied tree shares its control panels: the panel is its own copy.
  TFireDockPanelBase* Clone(TFireDockPanelMap* panelMap) override;
  void SetParentPanel(TFireDockPanelBase* panel) override;
  void GetMinMaxData(TFireDockMinMaxSize& minMax) const override;
  void SetGeometry(const QRectF& rect) override;

protected:
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  friend class TFireDockControlPanelLayout;
  // Gives a newly made title bar the panel's state.
  void SetUpTitleBar(TFireDockTitleBar& titleBar);
  void CreateActions();
  void UpdateActions();

  QAction* FAutoHideAction = nullptr;
  QAction* FFloatAction = nullptr;
  QAction* FDockAction = nullptr;
  QAction* FHideAction = nullptr;
  QAction* FVisibleAction = nullptr;
  QPointer<TOVTPopupMenu> FMenuButton;
  // The panel's own menu is still to be made.
  bool FMenuButtonDue = true;
  QImage FIcon;
  QString FTitle;
  QString FToolTip;
  TFireDockPanelFeatures FFeatures;
  TFireDockPanelAreas FAllowedAreas = TFireDockPanelAreas::FromBits(0x1F);
  TFireDockControlPanelInfo FInfo;
  TFireDockControlPanelLayout* FLayout = nullptr;
  int FDockId = 0;
  TFireDockInsideDockAreas FAllowedInsideAreas = TFireDockInsideDockAreas::FromBits(0xF);
  TFireDockMinMaxSize FMinMaxSize;
  QPointer<TOVTPopupMenu> FMenu;
};
