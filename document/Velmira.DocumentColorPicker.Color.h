#pragma once
// A picked colour in the depth of the layer or document it came from: 8-bit BGRA or 16-bit
// BGRA (channels 0..32768). Reading or writing it at the other depth raises, so callers look
// at Mode first.

#include "engine/base/ZTK.ColorTypes.h"

#include <array>
#include <cstdint>

struct TDocumentColorPickerColor {
  std::array<uint8_t, 8> Data{};
  TZTKColorMode Mode = TZTKColorMode::None;

  // Transparent black in mode.
  static TDocumentColorPickerColor Create(TZTKColorMode mode);
  // Transparent black; the mode stays.
  void Clear() { Data.fill(0); }
  // Raise EInvalidOperation unless Mode is the value's depth.
  void Assign(const TColorRGBA8& color);
  void Assign(const TColorRGBA16& color);
  TColorRGBA8 ToColorRGBA8() const;
  TColorRGBA16 ToColorRGBA16() const;
  // The alpha is not 0; False in mode None.
  bool IsVisible() const;
};
