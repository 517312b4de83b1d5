#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Mask.h"

void TPaintCoreWatercolorMask::BlendTo(TPaintCoreBuffer& dest) const {
  if (dest.IsEmpty() || Data.IsEmpty() || dest.Width() != Data.Width() || dest.Height() != Data.Height()) return;
  auto* c = reinterpret_cast<uint16_t*>(dest.Data());
  const auto* d = reinterpret_cast<const uint16_t*>(Data.Data());
  const int32_t o = Opacity;
  const std::size_t count = std::size_t(dest.Width()) * std::size_t(dest.Height());
  for (std::size_t i = 0; i < count; ++i)
    c[i] = static_cast<uint16_t>((int32_t(c[i]) * 0x8000 + (int32_t(d[i]) - int32_t(c[i])) * o) >> 15);
}
