#pragma once
// The effective mask value of a pixel: the dab's mask alone, or combined with the document's
// selection (8-bit or 16-bit) when one is live.

#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>

// Answers whether the pixel is covered; with a selection it advances selection by one pixel
// and clears a mask pixel outside the selection, so later passes over the mask skip it.
using TPaintCoreBrushGetMaskValueProc = bool (*)(const uint8_t*& selection, TColorGray16* mask, TColorGray16& value);

struct TPaintCoreBrushMaskValue {
  TPaintCoreBrushGetMaskValueProc FGetProc = nullptr;

  static TPaintCoreBrushMaskValue Create() { return {}; }
  void Initialize(TZTKColorMode mode, bool hasSelection);
  bool Get(const uint8_t*& selection, TColorGray16* mask, TColorGray16& value) const {
    return FGetProc(selection, mask, value);
  }
};
