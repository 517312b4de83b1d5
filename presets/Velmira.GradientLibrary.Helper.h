#pragma once
// The bytes of the gradient file's enumerations: each byte is the value's position. A byte
// beyond the enumeration reads as its first value, with a warning naming the file's field.

#include "document/gradient/Core.Gradient.h"

#include <cstdint>

struct TGradientLibraryHelper {
  static uint8_t TypeToByte(TGradientType value) { return uint8_t(value); }
  static uint8_t BlendModeToByte(TGradientBlendMode value) { return uint8_t(value); }
  static uint8_t StyleToByte(TGradientSegmentStyle value) { return uint8_t(value); }
  static TGradientType ByteToType(uint8_t value);
  static TGradientBlendMode ByteToBlendMode(uint8_t value);
  static TGradientSegmentStyle ByteToStyle(uint8_t value);
  // A stored colour channel or position: finite values as they are, NaN as 0 and the
  // infinities as 0 or 1.
  static float StoredFloat(float value);
};
