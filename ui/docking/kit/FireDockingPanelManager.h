#pragma once
// The docking component of a window: it puts the root layout on its site, owns the layout engine
// and the theme, and offers every operation by which control panels are inserted, docked beside
// or into each other, shown, closed and activated. Every change of the tree runs inside
// BeginUpdate / EndUpdate; the end of the outermost batch deletes the layouts nobody needs and
// lays the whole layout out once.

#include "ui/controls/OVT.FMX.Styles.h"
#include "ui/docking/kit/FireDockingBase.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class TFireDockControlPanel;
class TFireDockDragDropObject;
class TFireDockLayoutEngine;
class TFireDockMainFormLayout;
class TFireDockSplitLayoutPanel;
class TFireDockThemeManager;
class TFireDockWindow;
struct TFireStyleObject;

class TFireDockPanelManager : public TFireDockPanelManagerBase {
  Q_OBJECT

public:
  // handled comes in false; for the show, close, auto-hide and float events true cancels.
  using TFireDockPanelNotifyEvent = std::function<void(QObject* sender, TFireDockPanelBase* panel, bool& handled)>;

  // Features a new manager allows: closable, auto-hide, floatable, menu button, dockable and
  // floatable by a caption double click.
  static constexpr uint32_t DefaultFeatures = 0xB7;

  // An owner that is a widget becomes the site.
  explicit TFireDockPanelManager(QObject* owner = nullptr);
  // Frees the root layout, then every panel of the engine, then the theme.
  ~TFireDockPanelManager() override;

  // The panel manager base.
  TFireDockLayoutEngineBase* CurrentLayoutEngine() const override;
  // The root split, or none without engine.
  TFireDockLayoutPanelBase* GetLayoutPanel() const override;
  bool IsLayoutLocked() const override { return FLayoutLocked; }
  // While locked no panel can be dragged and no splitter moved.
  void SetLayoutLocked(bool locked) { FLayoutLocked = locked; }
  bool CentralPanelVisible() const override { return FCentralPanelVisible; }
  void SetCentralPanelVisible(bool visible);
  TFireSizeF MinClientSize() const override { return FMinClientSize; }
  // The outermost one records where every panel lives.
  void BeginUpdate() override;
  // The outermost one cleans and lays the layout out. An unbalanced call is logged and ignored.
  void EndUpdate() override;
  double ControlScale() const override;
  TFireDockPanelFeatures GetDefaultFeatures() const override { return FDefaultPanelFeatures; }
  void SetDefaultFeatures(TFireDockPanelFeatures features) { FDefaultPanelFeatures = features; }
  // Reopens a closed panel in the group it last had, or brings it forward in its group.
  void ShowDockPanel(TFireDockPanelBase* panel, bool setFocus) override;
  // Detaches the panel unless OnClosePanel keeps it; it remembers where it was.
  void CloseDockPanel(TFireDockPanelBase* panel) override;
  void SetActiveDockPanel(TFireDockPanelBase* panel, bool active) override;
  // Refreshes the focus look of every tab group.
  void NotifyFocusChanged() override;
  // The side of the central panel the panel lies on; the left when it lies on none.
  TFireDockPanelArea GetDockPanelArea(TFireDockPanelBase* panel) const override;
  bool CloseGroupOnButtonClick() const override { return FCloseGroupOnButtonClick; }
  void SetCloseGroupOnButtonClick(bool value) { FCloseGroupOnButtonClick = value; }
  bool HideGroupOnButtonClick() const override { return FHideGroupOnButtonClick; }
  void SetHideGroupOnButtonClick(bool value) { FHideGroupOnButtonClick = value; }
  TFireThemeManager* Theme() const override;
  IDockDragSource* GetDragDropObject() const override;
  TFireDockDragDropObject* DragDrop() const { return FDragDropObject.get(); }

  TFireDockLayoutEngine* LayoutEngine() const { return FLayoutEngine.get(); }
  // Replaces the engine with one built while it was the current engine's copy; the old one is
  // freed without its control panels, which the new one holds.
  void SetLayoutEngine(std::unique_ptr<TFireDockLayoutEngine> engine);
  TFireDockMainFormLayout* DockLayout() const;
  // Called by the root layout when it takes this manager or lets it go.
  void SetDockLayout(TFireDockMainFormLayout* layout);
  QWidget* SiteControl() const;
  // Frees the old root layout and puts a new one, filling the site, on it.
  void SetSiteControl(QWidget* site);
  // The style the site carries of its own, which the theme reads before the program's style;
  // none by default. Setting it reloads the theme.
  void SetStyleBook(std::shared_ptr<const TFireStyleObject> styleBook);
  const TFireStyleObject* StyleBook() const { return FStyleBook.get(); }
  // After a style switch reaches the root layout: the theme reloads, the kit's controls restyle
  // and the layout is laid out again, in one batch.
  void FormStyleChanged();
  // FormStyleChanged once per switch of the style type.
  void StyleSwitched();
  // The content of the central control.
  QWidget* CentralControl() const;
  void SetCentralControl(QWidget* control);

  // A new control panel with the title, inserted beside target (none: the root).
  TFireDockControlPanel* AddDockPanel(const QString& title, TFireDockPanelArea area, TFireDockPanelBase* target);
  TFireDockControlPanel* AddDockPanel(const QString& title, TFireSizeF defaultSize, TFireDockPanelArea area,
                                      TFireDockPanelBase* target);
  // A zero size takes the panel's own preferred size, or the root's for the inside area.
  void InsertDockPanel(TFireDockControlPanel* panel, TFireDockPanelArea area, TFireDockPanelBase* target);
  void InsertDockPanel(TFireDockControlPanel* panel, TFireSizeF defaultSize, TFireDockPanelArea area,
                       TFireDockPanelBase* target);
  // Detaches the panel without asking OnClosePanel.
  void RemoveDockPanel(TFireDockControlPanel* panel);
  void ClearDockPanels();
  bool IsDockPanelFloat(const TFireDockPanelBase* panel) const;
  bool IsDockPanelAutoHide(const TFireDockPanelBase* panel) const;
  // True for none and for a panel without parent.
  bool IsDockPanelClosed(const TFireDockPanelBase* panel) const;
  TFireDockControlPanel* GetActiveDockPanel() const;
  // The current sizes of every split become their preferred sizes.
  void BestFit();

  // Places a panel beside target; a control panel goes in a tab group of its own, and a split of
  // the wrong orientation is never reused.
  void DockPanelAtArea(TFireDockPanelBase* panel, TFireDockPanelArea area, TFireDockPanelBase* target);
  // Moves a control panel, or every control panel of a layout, into target's tab group.
  void AttachDockPanel(TFireDockPanelBase* panel, TFireDockPanelBase* target);
  // Moves a panel or a copy of a layout beside target.
  void MoveDockPanel(TFireDockPanelBase* panel, TFireDockPanelArea area, TFireDockPanelBase* target);
  void BringDockPanelToFront(TFireDockPanelBase* panel);

  // Floats panel in a new window at rect (device pixels): a control panel is detached, a layout
  // replaced by its copy. The window is returned.
  TFireDockWindow* AddDockWindow(TFireDockPanelBase* panel, const QRect& rect);
  // Floats a docked panel's whole group where it stood, a closed panel at its minimum size over
  // the main window, a floating or auto-hidden one alone; or docks a floating window back.
  void SetDockPanelFloat(TFireDockPanelBase* panel, bool floating) override;
  void ToggleDockPanelFloat(TFireDockPanelBase* panel) override;
  // Hides the panel's tab group at the edge of its side, or brings a hidden group back to where
  // it was docked.
  void SetDockPanelAutoHide(TFireDockPanelBase* panel, bool autoHide) override;
  void AutoHidePanelGroup(TFireDockPanelBase* panel);
  void CloseAutoHidePanels(bool animated) override;
  // The focus went to control: the first side whose shown panel does not hold it slides it out.
  void FocusChanging(QWidget* control);
  // A floating window moved: the drag that moves it follows.
  void DockWindowMoved(TFireDockWindow* window);
  // Deletes the layouts nobody needs and lays the layout out in the root layout.
  void UpdateDockLayout();

  float GetMargin() const { return FMargin; }
  void SetMargin(float margin) { FMargin = margin; }
  QString GetWindowTitle() const { return FWindowTitle; }
  void SetWindowTitle(const QString& title) { FWindowTitle = title; }
  bool IsDockPanelFullContentsWhileDraggingShown() const { return FShowDockWindowFullContentsWhileDragging; }
  void SetDockPanelFullContentsWhileDraggingShown(bool value) { FShowDockWindowFullContentsWhileDragging = value; }
  bool IsDockPanelTransparentWhileDragging() const { return FPanelTransparent; }
  void SetDockPanelTransparentWhileDragging(bool value) { FPanelTransparent = value; }
  // Whether a layout pass has run.
  bool IsLayoutCreated() const { return FLayoutCreated; }

  TFireDockPanelNotifyEvent OnActivation;
  TFireDockPanelNotifyEvent OnDeactivation;
  TFireDockPanelNotifyEvent OnShowPanel;
  TFireDockPanelNotifyEvent OnClosePanel;
  TFireDockPanelNotifyEvent OnAutoHidePanel;
  TFireDockPanelNotifyEvent OnFloatPanel;

signals:
  // After every layout pass.
  void DockLayoutUpdated();

protected:
  // Watches the root layout for the style switch.
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  // The theme's palette from the style book at the root layout's scale.
  void LoadTheme();
  // Records the tab group every open panel lives in, docked or floating.
  void StoreDockPanelOwners();
  // The remembered group of the other state; none for a panel the engine does not hold.
  TFireDockPanelBase* GetDockPanelOwner(TFireDockControlPanel* panel, bool toFloating) const;
  // Refused when the panel's features forbid leaving its state.
  bool MoveDockPanelToOwner(TFireDockControlPanel* panel, TFireDockPanelBase* owner);
  // The rectangle a closed panel floats in: its minimum size over the main window, on the desktop.
  QRect ClosedPanelFloatRect(const TFireDockControlPanel& panel) const;
  // false when the handler cancels.
  bool Fire(const TFireDockPanelNotifyEvent& event, TFireDockPanelBase* panel);

  int32_t FUpdateCount = 0;
  std::unique_ptr<TFireDockThemeManager> FThemeManager;
  std::unique_ptr<TFireDockLayoutEngine> FLayoutEngine;
  std::unique_ptr<TFireDockDragDropObject> FDragDropObject;
  QPointer<TFireDockControlPanel> FActivePanel;
  QString FWindowTitle;
  float FMargin = 0;
  TFireDockPanelFeatures FDefaultPanelFeatures = TFireDockPanelFeatures::FromBits(DefaultFeatures);
  bool FShowDockWindowFullContentsWhileDragging = false;
  bool FPanelTransparent = true;
  bool FCentralPanelVisible = true;
  bool FLayoutCreated = false;
  bool FCloseGroupOnButtonClick = false;
  bool FHideGroupOnButtonClick = true;
  bool FLayoutLocked = false;
  TFireSizeF FMinClientSize{250, 250};
  QPointer<TFireDockMainFormLayout> FLayout;
  std::shared_ptr<const TFireStyleObject> FStyleBook;
  // The style type the theme was last loaded under: a switch sends both a style and a palette
  // change, and only the first reloads.
  TOVTFMXStyleType FThemeStyleType = TOVTFMXStyleType::SystemDefault;
};

// Opens a batch of the manager for a scope; the end runs even when an operation throws.
class TFireDockUpdateScope {
public:
  explicit TFireDockUpdateScope(TFireDockPanelManagerBase& manager) : FManager(manager) { FManager.BeginUpdate(); }
  ~TFireDockUpdateScope() { FManager.EndUpdate(); }
  TFireDockUpdateScope(const TFireDockUpdateScope&) = delete;
  TFireDockUpdateScope& operator=(const TFireDockUpdateScope&) = delete;

private:
  TFireDockPanelManagerBase& FManager;
};
