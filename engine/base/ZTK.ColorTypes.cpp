/*
 * Finds a format's pixel size by table lookup and its colour mode by a switch. A value outside the
 * enumeration, such as 9, fails the index test or matches no case, giving 0 or None.
 */
#include "engine/base/ZTK.ColorTypes.h"

int BytesPerPixel(TZTKColorFormat format) {
  const auto index = static_cast<std::size_t>(format);
  return index < ZTKBytesPerPixel.size() ? ZTKBytesPerPixel[index] : 0;
}

TZTKColorMode ColorModeOf(TZTKColorFormat format) {
  switch (format) {
    case TZTKColorFormat::Gray8:
    case TZTKColorFormat::RGB8:
    case TZTKColorFormat::RGBA8:
    case TZTKColorFormat::Impasto8:
      return TZTKColorMode::RGB8;
    case TZTKColorFormat::Gray16:
    case TZTKColorFormat::RGB16:
    case TZTKColorFormat::RGBA16:
    case TZTKColorFormat::Impasto16:
      return TZTKColorMode::RGB16;
    case TZTKColorFormat::None:
      break;
  }
  return TZTKColorMode::None;
}
