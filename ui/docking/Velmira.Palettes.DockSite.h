#pragma once
// What the palette layout needs of a dock area: a picture of its current tree as layout values,
// and a builder that makes a new tree from checked values, which the area takes only when the
// builder commits. A builder dropped without a commit leaves the area as it was.

#include "ui/docking/Velmira.Palettes.LayoutValues.h"

#include <memory>

// One new tree being built. Panels and layouts are named by their IDs, which the layout values
// keep unique; the central panel is "CentralPanel". Every call names only IDs taken or added
// before.
class IPaletteDockBuild {
public:
  virtual ~IPaletteDockBuild() = default;
  // Moves the area's control panel with that ID into the new tree, detached and with its
  // owner record cleared, at the end of the tree's control-panel list.
  virtual void TakePanel(const QString& id) = 0;
  // Moves the area's central panel into the new tree, detached.
  virtual void TakeCentralPanel() = 0;
  // A new, empty layout panel of that kind.
  virtual void AddLayout(const QString& id, TPaletteLayoutKind kind) = 0;
  // A new floating window with that split or document layout as its root, its dock size and
  // its screen rectangle; shown there when Visible, once the tree is committed.
  virtual void AddFloatingWindow(const TPaletteLayoutWindow& window) = 0;
  // A new auto-hide window on that side (0 left, 1 right, 2 top, 3 bottom) with that
  // auto-hide layout as its root.
  virtual void AddAutoHideWindow(int32_t side, const QString& layoutId) = 0;
  // The preferred size; a missing component keeps its current value.
  virtual void SetDockSize(const QString& id, std::optional<float> width, std::optional<float> height) = 0;
  // Appends the panel to the layout's children; an empty parent detaches it.
  virtual void SetParent(const QString& id, const QString& parentId) = 0;
  virtual void SetHorizontal(const QString& layoutId, bool horizontal) = 0;
  // The layouts that held the control panel while docked, while floating and last; empty for none.
  virtual void SetOwners(const QString& id, const QString& owner, const QString& floating, const QString& last) = 0;
  // The main tree's root, a split layout.
  virtual void SetRootPanel(const QString& layoutId) = 0;
  // Makes the control panel the shown tab of its group.
  virtual void Activate(const QString& id) = 0;
  // The area drops empty layouts and windows of the new tree and takes it as its layout; the
  // old tree goes without freeing any control panel.
  virtual void Commit() = 0;
};

class IPaletteDockSite {
public:
  virtual ~IPaletteDockSite() = default;
  // The IDs of the area's control panels in the order of its list; not the central panel.
  // Raises EArgumentException "DockPanel %s has no ID" for a panel without one.
  virtual QStringList ControlPanelIDs() = 0;
  virtual bool HasCentralPanel() = 0;
  // The current tree, after empty layouts and windows were dropped, with the layouts named
  // "Layout%u" by their list position. Raises as ControlPanelIDs.
  virtual TPaletteDockValues Capture() = 0;
  // Starts a new tree; the area keeps its current one until the builder commits.
  virtual std::unique_ptr<IPaletteDockBuild> BeginBuild() = 0;
};
