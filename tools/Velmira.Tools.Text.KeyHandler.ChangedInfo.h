#pragma once
// What a key press of the text editor asks to render again: nothing, the whole layer, the
// caret's line, or a given rectangle.

#include "engine/base/ZTK.Types.h"

#include <cstdint>

enum class TTextToolChangedArea : uint8_t { None, Complete, CurrentLine, Custom };

struct TTextToolChangedInfo {
  TTextToolChangedArea Area = TTextToolChangedArea::None;
  // Document pixels; used only with Custom.
  TRect Data{};

  static TTextToolChangedInfo Create(TTextToolChangedArea area, const TRect& data) { return {area, data}; }
  static TTextToolChangedInfo None() { return {TTextToolChangedArea::None, {}}; }
  static TTextToolChangedInfo Complete() { return {TTextToolChangedArea::Complete, {}}; }
  static TTextToolChangedInfo CurrentLine() { return {TTextToolChangedArea::CurrentLine, {}}; }
  static TTextToolChangedInfo Custom(const TRect& data) { return {TTextToolChangedArea::Custom, data}; }

  // False for None and for a Custom area with an empty rectangle.
  bool IsValid() const;

  friend bool operator==(const TTextToolChangedInfo&, const TTextToolChangedInfo&) = default;
};
