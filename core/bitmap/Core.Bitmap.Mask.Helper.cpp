/*
 * Values pixels by their distance to the reference colours, either one at a time or through tables
 * prepared for a whole fill. GetColorDifference works everything out on each call, while the
 * valuer's constructor fills its tables once for 8-bit sources. Both end in ValueOfDistance, so
 * the same rule gives the same mask value either way.
 */
#include "core/bitmap/Core.Bitmap.Mask.Helper.h"

#include "core/Core.Logging.h"
#include "core/bitmap/Core.Bitmap.Errors.h"

TColorGray16 TBitmapMaskHelper::GetColorDifference(const TBitmapMaskColors& colors1, const uint8_t* color2,
                                                   const TBitmapMaskRule& rule) {
  return BitmapMaskValue(colors1, color2, rule, !Is8BitFormat(rule.Format), BitmapMaskChannels(rule.Format));
}

bool TBitmapMaskHelper::Is8BitFormat(TZTKColorFormat format) {
  return ColorModeOf(format) == TZTKColorMode::RGB8;
}

bool TBitmapMaskHelper::HasAlpha(TZTKColorFormat format) {
  return format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16;
}

int BitmapMaskChannels(TZTKColorFormat format) {
  switch (format) {
    case TZTKColorFormat::Gray8:
    case TZTKColorFormat::Gray16: return 1;
    case TZTKColorFormat::None: return 0;
    default: return 3;
  }
}

void TBitmapMaskHelper::SetValue(uint8_t* dst, TZTKColorFormat format, TColorGray16 value) {
  switch (format) {
    case TZTKColorFormat::Gray8: *dst = static_cast<uint8_t>(value); break;
    case TZTKColorFormat::Gray16: std::memcpy(dst, &value, sizeof value); break;
    default: TLog<TBitmapMaskHelper>::Error("Unsupported format %s", ColorFormatName(format));
  }
}

TBitmapMaskValuer::TBitmapMaskValuer(const TBitmapMaskColors& colors, const TBitmapMaskRule& rule)
    : FColors(colors), FRule(rule), FChannels(BitmapMaskChannels(rule.Format)),
      FWide(!TBitmapMaskHelper::Is8BitFormat(rule.Format)) {
  if (FWide) return;
  FAlphaGates = rule.HasAlpha && !rule.Transparency;
  const bool alphaOnly = rule.HasAlpha && rule.Transparency;
  FFirst = alphaOnly ? 3 : 0;
  FLast = alphaOnly ? 4 : FChannels;
  // With references 10 and 200 in a channel, value 50 gets distance 40, the smaller of 40 and 150.
  for (int c = FFirst; c < FLast; ++c)
    for (int v = 0; v < 256; ++v) {
      int best = 255;
      for (const void* ref : colors) best = std::min(best, std::abs(v - static_cast<const uint8_t*>(ref)[c]));
      FDistances[c][v] = static_cast<uint8_t>(best);
    }
  // Without references every distance stays 255, which a threshold of 255 would accept; leaving
  // here keeps all values 0.
  if (colors.empty()) return;
  // At threshold 20 with anti-aliasing, distance 20 gives 255, 25 gives 128 and 30 gives 0.
  for (int d = 0; d < 256; ++d) FValues[d] = BitmapMaskDetail::ValueOfDistance<uint8_t>(d, rule);
}
