#include "document/gradient/Core.Gradient.Renderer.Cache.h"

TGradientRendererCache::TGradientRendererCache(TGetColorFunc getColorFunc)
    : FGetColorFunc(std::move(getColorFunc)) {}

TGradientRendererCache::~TGradientRendererCache() = default;

const TGradientColor* TGradientRendererCache::Table() {
  if (!FInitialized.load(std::memory_order_acquire)) {
    std::lock_guard lock(FLock);
    if (!FInitialized.load(std::memory_order_relaxed)) {
      // Made only when filled: a renderer that never needs the table does not pay for it.
      FColors.reset(new TGradientColor[Steps + 1]);
      for (int32_t i = 0; i <= Steps; ++i) FColors[i] = Entry(i);
      FInitialized.store(true, std::memory_order_release);
    }
  }
  return FColors.get();
}
