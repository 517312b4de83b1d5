#pragma once
// Writes the dock area's tree of palettes as layout values.

#include "ui/docking/Velmira.Palettes.DockSite.h"

class TPalettesDockAreaSaver {
public:
  explicit TPalettesDockAreaSaver(IPaletteDockSite& dockArea);

  // Adds the tree's keys to values, replacing those of the same name and keeping the others.
  // Raises EArgumentException "DockPanel %s has no ID" before writing anything.
  bool SaveTo(TSessionValues& values);

private:
  IPaletteDockSite& FDockArea;
};
