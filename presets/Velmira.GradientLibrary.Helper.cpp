/*
 * Turns the bytes and floats of a gradient file into values the program can use. The three byte
 * readers share one range check, each passing the last enumerator it accepts, and StoredFloat
 * replaces NaN and the infinities.
 */
#include "presets/Velmira.GradientLibrary.Helper.h"

#include "core/Core.Logging.h"

#include <cmath>

namespace {

template <class TEnum>
TEnum FromByte(uint8_t value, uint8_t last, const char* field) {
  // Only the upper end is checked, so an enumerator added after SpiralCCW, Custom or SphereDec
  // reads as 0 until its caller passes the new last one.
  if (value <= last)
    return TEnum(value);
  TLog<TGradientLibraryHelper>::Warning(
      QStringLiteral("The gradient %1 %2 is unknown and reads as %1 0").arg(QLatin1String(field)).arg(value));
  return TEnum(0);
}

} // namespace

TGradientType TGradientLibraryHelper::ByteToType(uint8_t value) {
  return FromByte<TGradientType>(value, uint8_t(TGradientType::SpiralCCW), "type");
}

TGradientBlendMode TGradientLibraryHelper::ByteToBlendMode(uint8_t value) {
  return FromByte<TGradientBlendMode>(value, uint8_t(TGradientBlendMode::Custom), "blend mode");
}

TGradientSegmentStyle TGradientLibraryHelper::ByteToStyle(uint8_t value) {
  return FromByte<TGradientSegmentStyle>(value, uint8_t(TGradientSegmentStyle::SphereDec), "segment style");
}

float TGradientLibraryHelper::StoredFloat(float value) {
  if (std::isnan(value))
    return 0.0f;
  if (std::isinf(value))
    return value > 0 ? 1.0f : 0.0f;
  return value;
}
