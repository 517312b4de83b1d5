#pragma once
// One complete docking layout of a manager: the root split, the central panel and every layout
// and control panel registered with it. It lays the tree out inside the manager's root layout,
// finds the side of the central panel a panel lies on and deletes the layouts nobody needs.

#include "ui/docking/kit/FireDockingBase.h"

#include <QPointer>
#include <QRectF>

#include <array>
#include <optional>
#include <vector>

class TFireDockPanelManager;
class TFireDockSplitLayoutPanel;
class TFireDockControlPanel;
class TFireDockWindow;
class TFireDockAutoHideWindow;

class TFireDockLayoutEngine : public TFireDockLayoutEngineBase {
  Q_OBJECT

public:
  explicit TFireDockLayoutEngine(TFireDockPanelManager* manager);
  // Frees every panel it holds, control panels and the central panel included.
  ~TFireDockLayoutEngine() override;

  // Makes the root split when there is none and the central control that holds the host's
  // central content; only while the engine has no central panel.
  void Init();
  // Parents the root split and the strips to the manager's root layout, or to nothing without one.
  void UpdateDockSite();
  TFireDockPanelManager* DockManager() const { return FManager; }

  TFireDockPanelBase* GetCentralPanel() const override { return FCentralPanel; }
  // Only stores the reference.
  void SetCentralPanel(TFireDockPanelBase* panel) { FCentralPanel = panel; }
  // The central panel when its ID matches, else the first registered control panel with it.
  TFireDockPanelBase* GetControlPanelByID(const QString& id) const;
  TFireDockSplitLayoutPanel* GetRootPanel() const { return FRootSplitPanel; }
  // The panel becomes the root, parented to the manager's root layout and shown.
  void SetRootPanel(TFireDockSplitLayoutPanel* panel);

  // The side of the central panel the panel lies on; none for a closed panel or the central one.
  std::optional<TFireDockPanelArea> FindDockPanelArea(const TFireDockPanelBase* panel) const;

  void AddDockPanelToList(TFireDockPanelBase* panel) override;
  void RemoveDockPanelFromList(TFireDockPanelBase* panel) override;
  // Takes over a control panel registered with another engine (a layout being loaded).
  void AppendControlPanel(TFireDockControlPanel* panel);
  // Every registered layout panel, in order of registration.
  TFireDockPanelArray LayoutPanelList() const;
  // Every registered control panel, in order of registration.
  std::vector<TFireDockControlPanel*> ControlPanelList() const;

  // Also takes the panel off a floating window whose root it is.
  void DetachDockPanel(TFireDockPanelBase* panel);

  // The floating windows, most recently activated first; a slot is empty between a window's
  // destruction and the next clean-up.
  const std::vector<TFireDockWindow*>& GetWindowList() const { return FWindowList; }
  // The engine owns the windows in its list.
  void AddDockWindow(TFireDockWindow* window);
  void ResetDockWindow(TFireDockWindow* window);
  // Frees a window that has no root panel left; true when it did.
  bool DeleteDockWindow(TFireDockWindow* window);
  void DockWindowActivated(TFireDockWindow* window);
  // A new floating window for the name "TFireDockWindow"; none for any other.
  TFireDockWindow* CreateWindowByClassName(const QString& className);
  // The strip of a side (left 0, right 1, top 2, bottom 3), or none.
  TFireDockAutoHideWindow* GetAutoHideWindow(TFireDockPanelArea side) const;
  // The engine owns the window; a window already on that side is freed.
  void SetAutoHideWindow(TFireDockPanelArea side, TFireDockAutoHideWindow* window);
  // Moves a tab group, or a control panel in a group of its own, to the strip of its side (the
  // left when it lies on none), joining the hidden group that came from the same place.
  void AutoHideLayoutPanel(TFireDockPanelBase* panel);
  // Deletes the layouts nobody needs, then the floating windows left without a root; only while
  // dirty, and always clears the flag.
  void DeleteEmptyDockControls();
  // A new layout panel of the named class; none for any other name.
  TFireDockPanelBase* CreatePanelByClassName(const QString& className);

  void SetLayoutDirty() override { FDirty = true; }
  bool IsDirty() const { return FDirty; }
  // Forgets the central panel and the control panels without freeing or detaching them.
  void ClearControlPanels();
  // Frees the floating windows, detaches every registered panel and frees the layouts; with
  // freePanels also the control panels and the central panel.
  void ClearLayout(bool freePanels);
  // Lays the tree out in the manager's root layout: the strips first, the root split in the rest.
  void UpdateLayoutGeometry();
  void SetLayoutGeometry(const QRectF& rect);

  // The engine a saved layout is loaded into, or none.
  TFireDockLayoutEngine* CopyLayout() const { return FCopyLayout; }
  void SetCopyLayout(TFireDockLayoutEngine* engine) { FCopyLayout = engine; }

private:
  // Registered panels of every kind, in order; a panel freed elsewhere reads as none.
  std::vector<QPointer<TFireDockPanelBase>> FPanels;
  std::vector<TFireDockWindow*> FWindowList;
  std::array<TFireDockAutoHideWindow*, 4> FAutoHideWindows{};
  TFireDockPanelManager* FManager;
  QPointer<TFireDockSplitLayoutPanel> FRootSplitPanel;
  QPointer<TFireDockPanelBase> FCentralPanel;
  QPointer<TFireDockLayoutEngine> FCopyLayout;
  bool FDirty = false;

  // One pass of the clean-up; true when it deleted something.
  bool DeleteEmptyPass(const std::vector<const TFireDockPanelBase*>& keep);
  void FreePanel(TFireDockPanelBase* panel);
};
