#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Cache.h"

const TPaintCoreBuffer* TPaintCoreHairyBrushCache::TryGetData(int32_t x, int32_t y, int32_t width, int32_t height) {
  const TPaintCoreBuffer& item = FItems[std::size_t(y) * Steps + std::size_t(x)];
  if (!item.IsEmpty() && item.Width() == width && item.Height() == height) {
    ++FHits;
    return &item;
  }
  ++FMisses;
  return nullptr;
}

void TPaintCoreHairyBrushCache::SetData(int32_t x, int32_t y, const TPaintCoreBuffer& data) {
  TPaintCoreBuffer& item = FItems[std::size_t(y) * Steps + std::size_t(x)];
  item.Assign(data.View());
}

void TPaintCoreHairyBrushCache::Clear() {
  for (TPaintCoreBuffer& item : FItems) item.Release();
}
