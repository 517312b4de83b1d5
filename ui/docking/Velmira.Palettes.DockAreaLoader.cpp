/*
 * Rebuilds the palette tree in a builder and commits it as the last step. Apply takes the existing
 * panels, adds the empty layouts and floating windows, then sets sizes, owners and parents, and
 * finally the root and the active tabs. The set of IDs filled on the way decides which names later
 * steps may pass to the builder; unknown ones are logged or blanked instead.
 */
#include "ui/docking/Velmira.Palettes.DockAreaLoader.h"

#include "core/Core.Logging.h"

#include <QSet>

namespace {

using TPalettesDockAreaLoaderLog = TLog<TPalettesDockAreaLoader>;

// The panels of the new tree, by ID, while it is built.
using TPanelMap = QSet<QString>;

// The order of the calls sets the new control-panel list, as each taken panel goes to its end.
// With A, B, C in the area and C, X, A stored, X is logged and skipped and the list becomes C, A,
// B. The current IDs are read once, before the first panel moves.
void TakePanels(IPaletteDockSite& dockArea, IPaletteDockBuild& build, const TPaletteDockValues& dock, TPanelMap& map) {
  const QStringList current = dockArea.ControlPanelIDs();
  const TPanelMap present(current.begin(), current.end());
  for (const TPaletteLayoutPanel& panel : dock.Panels) {
    if (!present.contains(panel.ID)) {
      TPalettesDockAreaLoaderLog::Warning("Panel %s not found", panel.ID);
      continue;
    }
    build.TakePanel(panel.ID);
    map.insert(panel.ID);
  }
  build.TakeCentralPanel();
  // Entered in the set so that a layout may name the central panel as a child.
  map.insert(QString::fromUtf16(PaletteLayoutValues::CentralPanelID));
  // A palette added since the values were saved stays a panel of the area, closed.
  for (const QString& id : current) {
    if (map.contains(id))
      continue;
    TPalettesDockAreaLoaderLog::Warning("Adding missing panel %s", id);
    build.TakePanel(id);
    map.insert(id);
  }
}

// An owner that is not part of the new tree becomes empty, which the builder takes as none.
QString OwnerIn(const TPanelMap& map, const QString& id) { return map.contains(id) ? id : QString(); }

void SetUpPanels(IPaletteDockBuild& build, const TPaletteDockValues& dock, const TPanelMap& map) {
  for (const TPaletteLayoutPanel& panel : dock.Panels) {
    if (!map.contains(panel.ID)) {
      TPalettesDockAreaLoaderLog::Warning("Panel %s to setup not found", panel.ID);
      continue;
    }
    build.SetDockSize(panel.ID, panel.Width, panel.Height);
    build.SetOwners(panel.ID, OwnerIn(map, panel.Owner), OwnerIn(map, panel.Floating), OwnerIn(map, panel.Last));
  }
}

// A child that the values name but the area does not have.
void WarnMissingChild(TPaletteLayoutKind kind, const QString& child) {
  switch (kind) {
  case TPaletteLayoutKind::Tabbed:
    return TPalettesDockAreaLoaderLog::Warning("Tabbedpanel children %s not found", child);
  case TPaletteLayoutKind::AutoHide:
    return TPalettesDockAreaLoaderLog::Warning("Autohidepanel children %s not found", child);
  default:
    return TPalettesDockAreaLoaderLog::Warning("Splitpanel children %s not found", child);
  }
}

// Children are appended in stored order, which fixes their order inside the layout. A name missing
// from the set is logged and left out, and the remaining children still get their place.
void SetUpLayouts(IPaletteDockBuild& build, const TPaletteDockValues& dock, const TPanelMap& map) {
  for (const TPaletteLayoutLayout& layout : dock.Layouts) {
    build.SetDockSize(layout.ID, layout.Width, layout.Height);
    if (layout.Kind == TPaletteLayoutKind::Split || layout.Kind == TPaletteLayoutKind::Document)
      build.SetHorizontal(layout.ID, layout.Horizontal);
    // Auto-hide windows are made here, as their side is stored with the layout; floating windows
    // have records of their own and are added in Apply.
    if (layout.Kind == TPaletteLayoutKind::AutoHide)
      build.AddAutoHideWindow(layout.DockArea, layout.ID);
    for (const QString& child : layout.Children) {
      if (map.contains(child))
        build.SetParent(child, layout.ID);
      else
        WarnMissingChild(layout.Kind, child);
    }
  }
}

} // namespace

TPalettesDockAreaLoader::TPalettesDockAreaLoader(IPaletteDockSite& dockArea, const IPaletteDesktop* desktop)
    : FDockArea(dockArea), FDesktop(desktop) {}

bool TPalettesDockAreaLoader::LoadFrom(const TSessionValues& values) {
  if (values.empty())
    return false;
  QString error;
  const std::optional<TPaletteDockValues> dock = PaletteLayoutValues::ReadDock(values, FDesktop, error);
  if (!dock) {
    TPalettesDockAreaLoaderLog::Warning(error);
    TPalettesDockAreaLoaderLog::Error("Failed to load dock area from values");
    return false;
  }
  return Apply(*dock);
}

bool TPalettesDockAreaLoader::Apply(const TPaletteDockValues& dock) {
  // Tested before BeginBuild, so a refusal costs no half-built tree.
  if (!FDockArea.HasCentralPanel()) {
    TPalettesDockAreaLoaderLog::Warning("Central panel %s not found", QString::fromUtf16(PaletteLayoutValues::CentralPanelID));
    TPalettesDockAreaLoaderLog::Error("Failed to load dock area from values");
    return false;
  }
  const std::unique_ptr<IPaletteDockBuild> build = FDockArea.BeginBuild();
  TPanelMap map;
  TakePanels(FDockArea, *build, dock, map);
  // All layouts are added before any gets children, because a layout may hold one that comes later
  // in the list, such as Layout0 holding Layout1. The windows follow, as each names a layout as
  // its root.
  for (const TPaletteLayoutLayout& layout : dock.Layouts) {
    build->AddLayout(layout.ID, layout.Kind);
    map.insert(layout.ID);
  }
  for (const TPaletteLayoutWindow& window : dock.Windows)
    build->AddFloatingWindow(window);
  SetUpPanels(*build, dock, map);
  SetUpLayouts(*build, dock, map);
  build->SetRootPanel(dock.RootPanel);
  // Comes after SetUpLayouts, so an empty stored parent wins even if a layout listed the central
  // panel among its children.
  if (dock.CentralParent.isEmpty())
    build->SetParent(QString::fromUtf16(PaletteLayoutValues::CentralPanelID), QString());
  // Activation waits until the panels have their parents, since it picks the shown tab within a
  // group.
  for (const TPaletteLayoutPanel& panel : dock.Panels) {
    if (panel.Active && map.contains(panel.ID))
      build->Activate(panel.ID);
  }
  // An exception before this point destroys the builder uncommitted, and the area keeps its old
  // tree.
  build->Commit();
  return true;
}
