#pragma once
// Rebuilds the dock area's tree of palettes from layout values. The values are read and
// checked as a whole first; only a sound set is built, on a builder that the area takes at the
// end, so a damaged set leaves the arrangement as it was.

#include "ui/docking/Velmira.Palettes.DockSite.h"

class TPalettesDockAreaLoader {
public:
  // desktop may be null: windows then keep their stored rectangles.
  TPalettesDockAreaLoader(IPaletteDockSite& dockArea, const IPaletteDesktop* desktop);

  // False for an empty set and for a set that does not load, which is logged.
  bool LoadFrom(const TSessionValues& values);
  // Builds checked values; false when the area has no central panel.
  bool Apply(const TPaletteDockValues& dock);

private:
  IPaletteDockSite& FDockArea;
  const IPaletteDesktop* FDesktop;
};
