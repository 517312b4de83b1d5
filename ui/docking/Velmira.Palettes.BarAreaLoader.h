#pragma once
// Rebuilds the property bars' docks and panels from layout values. The values and the bars
// they name are checked first; the area is touched only for a sound set.

#include "ui/docking/Velmira.Palettes.LayoutValues.h"

#include <QHash>

class TOVTCustomPropertyBarArea;
class TOVTDockFrame;

using TPaletteBarFrames = QHash<QString, TOVTDockFrame*>;

class TPalettesBarAreaLoader {
public:
  // barFrames: the registry's property-bar frames by ID. desktop may be null.
  TPalettesBarAreaLoader(TOVTCustomPropertyBarArea& barArea, const TPaletteBarFrames& barFrames,
                         const IPaletteDesktop* desktop);

  // False for an empty set and for a set that does not load, which is logged. Raises
  // EInvalidOperation "BarPanel %s has no ID" for a panel of the area without one, before
  // anything changes.
  bool LoadFrom(const TSessionValues& values);
  // Reads and checks the set against the bar frames; nothing when it would not load.
  std::optional<TPaletteBarValues> Check(const TSessionValues& values) const;
  // Replaces the area's panels by the checked set's.
  void Apply(const TPaletteBarValues& bar);

private:
  TOVTCustomPropertyBarArea& FBarArea;
  const TPaletteBarFrames& FBarFrames;
  const IPaletteDesktop* FDesktop;
};
