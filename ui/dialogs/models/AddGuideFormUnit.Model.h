#pragma once
// What the "New Guide" dialog shows and hands on, without widgets: the guide's position, always
// a whole number of document pixels, shown in a unit at the document's resolution. A value
// typed in the unit snaps to the pixel it falls on.

#include "core/Velmira.MeasurementUnit.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "engine/ZTK.Guides.h"

#include <cstdint>

class TAddGuideModel {
public:
  // The position edit's range, in the shown unit.
  static constexpr double MinShown = 0.0;
  static constexpr double MaxShown = 9999.0;

  // A resolution of 0 or less (a damaged file) counts as 72.
  TAddGuideModel(int32_t dpi, TMeasurementUnit unit) : FDocumentDpi(dpi > 0 ? dpi : 72), FUnit(unit) {}

  int32_t Value() const { return FValue; }
  TMeasurementUnit Unit() const { return FUnit; }
  void SetUnit(TMeasurementUnit unit) { FUnit = unit; }
  // The value in the unit, and the decimals the edit shows it with.
  double Shown() const;
  int32_t Decimals() const;
  // A value typed in the unit; the position becomes the whole pixel it stands for.
  void SetShown(double value);

  TCommandParameterPtr Parameter(TZTKGuideOrientation orientation) const;

private:
  int32_t FDocumentDpi;
  TMeasurementUnit FUnit;
  int32_t FValue = 0;
};
