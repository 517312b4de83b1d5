#pragma once
// The effective mask value of a pixel: the dab's mask alone, or combined with the document's
// selection (8-bit or 16-bit) when one is live.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <cstdint>
#include <cstring>

// Answers whether the pixel is covered; with a selection it advances selection by one pixel
// and clears a mask pixel outside the selection, so later passes over the mask skip it.
using TPaintCoreBrushGetMaskValueProc = bool (*)(const uint8_t*& selection, TColorGray16* mask, TColorGray16& value);

// The depth of the selection a mask value is combined with.
enum class TPaintCoreSelectionDepth : uint8_t { None, Bits8, Bits16 };

namespace PaintCoreMaskValue {

// The getter of one selection depth, for loops that choose the depth once per dab and let
// the compiler inline it: the same answers and side effects as the procedures.
template <TPaintCoreSelectionDepth D>
inline bool Get(const uint8_t*& selection, TColorGray16* mask, TColorGray16& value) {
  if constexpr (D == TPaintCoreSelectionDepth::None) {
    value = *mask;
    return value > 0;
  } else {
    uint32_t s;
    if constexpr (D == TPaintCoreSelectionDepth::Bits8) {
      s = Channel8To16[*selection];
      selection += 1;
    } else {
      uint16_t wide;
      std::memcpy(&wide, selection, sizeof(wide));
      s = wide;
      selection += 2;
    }
    const uint32_t m = *mask;
    if (m > 0 && s > 0) {
      value = static_cast<TColorGray16>((m * s) >> 15);
      return true;
    }
    *mask = 0;
    return false;
  }
}

}  // namespace PaintCoreMaskValue

struct TPaintCoreBrushMaskValue {
  TPaintCoreBrushGetMaskValueProc FGetProc = nullptr;

  static TPaintCoreBrushMaskValue Create() { return {}; }
  void Initialize(TZTKColorMode mode, bool hasSelection);
  bool Get(const uint8_t*& selection, TColorGray16* mask, TColorGray16& value) const {
    return FGetProc(selection, mask, value);
  }
};
