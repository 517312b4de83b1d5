#pragma once
// Writes the property bars' docks and panels as layout values.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

class TOVTCustomPropertyBarArea;
struct TPaletteBarValues;

class TPalettesBarAreaSaver {
public:
  explicit TPalettesBarAreaSaver(TOVTCustomPropertyBarArea& barArea);

  // Adds the area's keys to values, replacing those of the same name and keeping the others.
  // Raises EInvalidOperation "BarPanel %s has no ID" before writing anything.
  bool SaveTo(TSessionValues& values);

  // The area's docks and panels as values; raises as SaveTo.
  static TPaletteBarValues Capture(TOVTCustomPropertyBarArea& barArea);

private:
  TOVTCustomPropertyBarArea& FBarArea;
};
