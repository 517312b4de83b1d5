/*
 * Keeps the guide's position in pixels and converts it on the way in and out, so switching the
 * unit does not move the guide.
 */
#include "ui/dialogs/models/AddGuideFormUnit.Model.h"

#include "commands/Velmira.Command.AddGuide.h"

#include <algorithm>

double TAddGuideModel::Shown() const { return PixelsToMeasurement(FValue, FDocumentDpi, FUnit); }

int32_t TAddGuideModel::Decimals() const { return FUnit == TMeasurementUnit::Pixel ? 0 : 4; }

void TAddGuideModel::SetShown(double value) {
  // The number is clamped in its own unit before conversion, so 12000 becomes 9999 in inches as
  // well as in pixels.
  FValue = std::max<int32_t>(0, MeasurementToPixels(FUnit, float(std::clamp(value, MinShown, MaxShown)), FDocumentDpi));
}

TCommandParameterPtr TAddGuideModel::Parameter(TZTKGuideOrientation orientation) const {
  return std::make_shared<TAddGuideCommandParameter>(orientation, FValue);
}
