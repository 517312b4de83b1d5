#pragma once
// The length units that size edits offer, and a value in such a unit to and from pixels.

#include <QString>

#include <cstdint>

class IPreferences;

// The order is the index in unit pickers.
enum class TMeasurementUnit : uint8_t { Pixel = 0, Inch = 1, Centimeter = 2, Millimeter = 3 };

// Pixel: the ceiling of value; the lengths: rounded, halves to even; -1 for an unknown unit.
int32_t MeasurementToPixels(TMeasurementUnit unit, float value, int32_t dpi);
// Lengths other than millimetres pass through whole pixels first.
float MeasurementToMillimeters(TMeasurementUnit unit, float value, int32_t dpi);
// -1 for an unknown unit.
float PixelsToMeasurement(int32_t pixels, int32_t dpi, TMeasurementUnit unit);
// 0 for whole numbers (pixels), 1 for decimal numbers.
int32_t MeasurementUnitDecimals(TMeasurementUnit unit);
int32_t MeasurementUnitToIndex(TMeasurementUnit unit);
// The index is taken modulo 256.
TMeasurementUnit IndexToMeasurementUnit(int32_t index);
// "pixels", "inches", "cm" or "mm"; empty for an unknown unit.
QString MeasurementUnitName(TMeasurementUnit unit);
// The DefaultUnit preference ("Pixel", "Inch", "Centimeter" or "Millimeter", any case); Pixel
// without preferences or for another value.
TMeasurementUnit DefaultMeasurementUnit(const IPreferences* preferences);
