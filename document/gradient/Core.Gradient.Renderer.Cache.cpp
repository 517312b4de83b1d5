#include "document/gradient/Core.Gradient.Renderer.Cache.h"

TGradientRendererCache::TGradientRendererCache(TGetColorFunc getColorFunc)
    : FColors(new TGradientColor[Steps + 1]), FGetColorFunc(std::move(getColorFunc)) {}

TGradientRendererCache::~TGradientRendererCache() = default;

const TGradientColor* TGradientRendererCache::Table() {
  if (!FInitialized.load(std::memory_order_acquire)) {
    std::lock_guard lock(FLock);
    if (!FInitialized.load(std::memory_order_relaxed)) {
      for (int32_t i = 0; i <= Steps; ++i) FColors[i] = Entry(i);
      FInitialized.store(true, std::memory_order_release);
    }
  }
  return FColors.get();
}
