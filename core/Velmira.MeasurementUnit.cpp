/*
 * Converts sizes between pixels and the length units by a switch over the unit, leaving the
 * arithmetic to the unit conversion functions. Whole pixels are the common middle: a value goes
 * into them and comes out again in another unit. The remaining functions serve unit pickers and
 * the stored preference. They all rest on the enum's numeric values, so the enum and the name
 * table must keep the same order.
 */
#include "core/Velmira.MeasurementUnit.h"

#include "core/contracts/Velmira.Interfaces.Preferences.h"

#include <array>

#include "core/Core.FastMath.h"
#include "core/Velmira.UnitConversion.h"

int32_t MeasurementToPixels(TMeasurementUnit unit, float value, int32_t dpi) {
  switch (unit) {
  case TMeasurementUnit::Pixel:
    return FastCeil(value);
  case TMeasurementUnit::Inch:
    return InchesToPixels(value, dpi);
  case TMeasurementUnit::Centimeter:
    return CentimetersToPixels(value, dpi);
  case TMeasurementUnit::Millimeter:
    return MillimetersToPixels(value, dpi);
  }
  return -1;
}

float MeasurementToMillimeters(TMeasurementUnit unit, float value, int32_t dpi) {
  if (unit == TMeasurementUnit::Millimeter)
    return value;
  // The detour through pixels loses fractions: 1 inch at 300 dpi gives 300 pixels and 25.4 mm, but
  // 0.001 inch gives 0 pixels and so 0 mm.
  return PixelsToMillimeters(MeasurementToPixels(unit, value, dpi), dpi);
}

float PixelsToMeasurement(int32_t pixels, int32_t dpi, TMeasurementUnit unit) {
  switch (unit) {
  case TMeasurementUnit::Pixel:
    return float(pixels);
  case TMeasurementUnit::Inch:
    return PixelsToInches(pixels, dpi);
  case TMeasurementUnit::Centimeter:
    return PixelsToCentimeters(pixels, dpi);
  case TMeasurementUnit::Millimeter:
    return PixelsToMillimeters(pixels, dpi);
  }
  return -1.0f;
}

int32_t MeasurementUnitDecimals(TMeasurementUnit unit) { return unit == TMeasurementUnit::Pixel ? 0 : 1; }

int32_t MeasurementUnitToIndex(TMeasurementUnit unit) { return int32_t(unit); }

// No range check: index 4 gives a value that matches no case above, so conversions answer -1 and
// the name is empty.
TMeasurementUnit IndexToMeasurementUnit(int32_t index) { return TMeasurementUnit(uint8_t(index)); }

QString MeasurementUnitName(TMeasurementUnit unit) {
  switch (unit) {
  case TMeasurementUnit::Pixel:
    return QStringLiteral("pixels");
  case TMeasurementUnit::Inch:
    return QStringLiteral("inches");
  case TMeasurementUnit::Centimeter:
    return QStringLiteral("cm");
  case TMeasurementUnit::Millimeter:
    return QStringLiteral("mm");
  }
  return QString();
}

TMeasurementUnit DefaultMeasurementUnit(const IPreferences* preferences) {
  if (!preferences)
    return TMeasurementUnit::Pixel;
  const TVariantValue value = preferences->GetValue(TPreferencesEntry::DefaultUnit);
  if (!value.IsText())
    return TMeasurementUnit::Pixel;
  // The position in this table is cast to the unit, so the names must stand in enum order.
  static const std::array<const char*, 4> names{"Pixel", "Inch", "Centimeter", "Millimeter"};
  for (std::size_t i = 0; i < names.size(); ++i)
    if (value.AsText().compare(QLatin1String(names[i]), Qt::CaseInsensitive) == 0)
      return TMeasurementUnit(i);
  return TMeasurementUnit::Pixel;
}
