#include "core/bitmap/Core.Bitmap.Mask.Helper.h"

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
