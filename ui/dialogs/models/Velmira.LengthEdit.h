#pragma once
// Lengths that size dialogs edit: a whole pixel count shown in pixels, inches, cm or mm at a
// resolution, and read back into whole pixels; the current-size label texts and the memory
// size text of an image.

#include "core/Velmira.MeasurementUnit.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "ui/dialogs/models/Velmira.FormTexts.h"

#include <QString>

#include <cstdint>

// The largest side of a document, in pixels: size edits keep their pixel values within 1 and it.
inline constexpr int32_t LengthEditMaxSide = MaxDocumentSide;
// The resolution edits' range, in pixels per inch.
inline constexpr int32_t LengthEditMinDpi = 1;
inline constexpr int32_t LengthEditMaxDpi = 1000;

// The unit the DefaultUnit preference names ("Pixel", "Inch", "Centimeter", "Millimeter", without
// regard to case); Pixel for any other text, a missing preference or no preferences.
TMeasurementUnit PreferredLengthUnit(const IPreferences* preferences);

class TLengthEdit {
public:
  // The value an edit shows for pixels at dpi (0 or less counts as 72).
  static double Shown(int32_t pixels, int32_t dpi, TMeasurementUnit unit);
  // The pixels a value typed in unit stands for, within 1 and LengthEditMaxSide.
  static int32_t Pixels(double value, int32_t dpi, TMeasurementUnit unit);
  // Decimal digits an edit shows: none for pixels, four for lengths.
  static int32_t Decimals(TMeasurementUnit unit);
  // The smallest and the largest value an edit in unit takes at dpi.
  static double Minimum(int32_t dpi, TMeasurementUnit unit);
  static double Maximum(int32_t dpi, TMeasurementUnit unit);
  // "pixels", "inches", "cm" or "mm", translated.
  static QString UnitCaption(TMeasurementUnit unit, const TFormTexts& _);
  // "%d pixels" for pixels, else "%.2f inches" (cm, mm) of the length at dpi.
  static QString SizeLabel(int32_t pixels, int32_t dpi, TMeasurementUnit unit, const TFormTexts& _);
  // The byte-size text of an image of width x height pixels of bytesPerPixel bytes each.
  static QString MemoryText(int32_t width, int32_t height, int32_t bytesPerPixel, const TFormTexts& _);
};
