#include "paintcore/Core.PaintCore.BrushMaskValue.h"

#include "engine/composite/ZTK.ColorConversion.h"

#include <cstring>

namespace {

bool MaskOnly(const uint8_t*&, TColorGray16* mask, TColorGray16& value) {
  value = *mask;
  return value > 0;
}

bool Combine(uint32_t s, TColorGray16* mask, TColorGray16& value) {
  const uint32_t m = *mask;
  if (m > 0 && s > 0) {
    value = static_cast<TColorGray16>((m * s) >> 15);
    return true;
  }
  *mask = 0;
  return false;
}

bool WithSelection8(const uint8_t*& selection, TColorGray16* mask, TColorGray16& value) {
  const uint32_t s = Channel8To16[*selection];
  selection += 1;
  return Combine(s, mask, value);
}

bool WithSelection16(const uint8_t*& selection, TColorGray16* mask, TColorGray16& value) {
  uint16_t s;
  std::memcpy(&s, selection, sizeof(s));
  selection += 2;
  return Combine(s, mask, value);
}

}  // namespace

void TPaintCoreBrushMaskValue::Initialize(TZTKColorMode mode, bool hasSelection) {
  if (hasSelection && mode == TZTKColorMode::RGB8) FGetProc = &WithSelection8;
  else if (hasSelection && mode == TZTKColorMode::RGB16) FGetProc = &WithSelection16;
  else FGetProc = &MaskOnly;
}
