#include "paintcore/types/Core.PaintCore.AirbrushMask.Bristles.h"

#include "paintcore/types/Core.PaintCore.BrushMask.h"

#include <algorithm>

const TPaintCoreBuffer& TPaintCoreAirbrushMaskBristles::Get(int32_t size) {
  // Larger droplets have no slot: they are limited to the largest cached size.
  TPaintCoreBuffer& item = FItems[std::size_t(std::clamp(size, 0, MaxSize))];
  if (item.IsEmpty())
    item = BuildBrushMask(TPaintCoreBrushShape::Circle, static_cast<uint16_t>(std::clamp(size, 0, MaxSize)), 0, 100, 0,
                          TPaintCoreBrushProfile::Medium);
  return item;
}

void TPaintCoreAirbrushMaskBristles::Clear() {
  for (TPaintCoreBuffer& item : FItems) item.Release();
}
