/*
 * Converts between the whole pixels a document stores and the value an edit shows in its unit.
 * Shown and Pixels are the two directions, and the edit's limits come from Shown, so they follow
 * the resolution and unit.
 */
#include "ui/dialogs/models/Velmira.LengthEdit.h"

#include "core/Velmira.UnitConversion.h"

#include <algorithm>
#include <array>

TMeasurementUnit PreferredLengthUnit(const IPreferences* preferences) { return DefaultMeasurementUnit(preferences); }

double TLengthEdit::Shown(int32_t pixels, int32_t dpi, TMeasurementUnit unit) {
  return double(PixelsToMeasurement(pixels, dpi <= 0 ? 72 : dpi, unit));
}

// Clamped after the conversion, so zero or a negative length still gives one pixel.
int32_t TLengthEdit::Pixels(double value, int32_t dpi, TMeasurementUnit unit) {
  const int32_t pixels = MeasurementToPixels(unit, float(value), dpi <= 0 ? 72 : dpi);
  return std::clamp(pixels, 1, LengthEditMaxSide);
}

int32_t TLengthEdit::Decimals(TMeasurementUnit unit) { return unit == TMeasurementUnit::Pixel ? 0 : 4; }

double TLengthEdit::Minimum(int32_t dpi, TMeasurementUnit unit) { return Shown(1, dpi, unit); }

double TLengthEdit::Maximum(int32_t dpi, TMeasurementUnit unit) { return Shown(LengthEditMaxSide, dpi, unit); }

QString TLengthEdit::UnitCaption(TMeasurementUnit unit, const TFormTexts& _) {
  const QString name = MeasurementUnitName(unit);
  return _(name.isEmpty() ? QStringLiteral("pixels") : name);
}

QString TLengthEdit::SizeLabel(int32_t pixels, int32_t dpi, TMeasurementUnit unit, const TFormTexts& _) {
  // A unit without a name is labelled in pixels, matching the fallback in UnitCaption.
  if (unit == TMeasurementUnit::Pixel || MeasurementUnitName(unit).isEmpty())
    return QStringLiteral("%1 %2").arg(pixels).arg(_("pixels"));
  return QStringLiteral("%1 %2").arg(Shown(pixels, dpi, unit), 0, 'f', 2).arg(UnitCaption(unit, _));
}

QString TLengthEdit::MemoryText(int32_t width, int32_t height, int32_t bytesPerPixel, const TFormTexts& _) {
  // Widened before multiplying: 40000 x 40000 pixels of 4 bytes are 6.4 billion bytes, beyond 32
  // bits.
  return FormatByteSize(int64_t(width) * int64_t(height) * int64_t(bytesPerPixel), _.Localization());
}
