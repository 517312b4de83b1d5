/*
 * Turns colour formats and modes into text for messages. Each table is indexed by the enum's
 * ordinal, so its order must follow the enum; past its end the number itself is given.
 */
#include "core/bitmap/Core.Bitmap.Errors.h"

#include <iterator>

QString ColorFormatName(TZTKColorFormat format) {
  static const char* const kNames[] = {"None",   "Gray8", "RGB8",   "RGBA8",    "Impasto8",
                                       "Gray16", "RGB16", "RGBA16", "Impasto16"};
  const auto i = static_cast<size_t>(format);
  return i < std::size(kNames) ? QString::fromLatin1(kNames[i]) : QString::number(i);
}

QString ColorModeName(TZTKColorMode mode) {
  static const char* const kNames[] = {"None", "RGB8", "RGB16"};
  const auto i = static_cast<size_t>(mode);
  return i < std::size(kNames) ? QString::fromLatin1(kNames[i]) : QString::number(i);
}
