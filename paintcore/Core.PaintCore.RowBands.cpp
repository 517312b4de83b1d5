/*
 * Turns a dab's area into a choice between one thread and bands of rows. ForEachRowBand asks
 * OnThePool and calls the pool's walk only on a yes, while PassBandRows sizes the bands of a dab
 * made and painted in one pass.
 */
#include "paintcore/Core.PaintCore.RowBands.h"

#include "engine/base/ZTK.Executor.h"
#include "engine/tiles/ZTK.Tile.h"

#include <algorithm>

namespace PaintCoreDabWalk {

std::atomic<TZTKParallelMode> ParallelMode{TZTKParallelMode::MultiThreaded};
std::atomic<int64_t> PassBandPixels{0};
std::atomic<int32_t> QueueMembers{0};

bool OnThePool(int32_t width, int32_t height) {
  return int64_t(width) * height >= ParallelPixels && height >= 2 &&
         ParallelMode.load() == TZTKParallelMode::MultiThreaded;
}

// width divides here and must be above 0; ForEachRowBand has returned for less. 300 pixels give 13
// rows a band.
void ForEachRowBandOnThePool(int32_t width, int32_t height,
                             const std::function<void(int32_t first, int32_t last)>& rows) {
  // Bands of about 4096 pixels: enough work per band to pay for handing it out.
  const int64_t grain = std::max<int64_t>(1, 4096 / width);
  ZTKRunRanges(height, grain, [&](int64_t first, int64_t last) {
    rows(static_cast<int32_t>(first), static_cast<int32_t>(last));
  });
}

int64_t LeastPassBandPixels(int32_t threads) {
  if (const int64_t set = PassBandPixels.load(std::memory_order_relaxed); set > 0) return set;
  if (threads <= 1) return 150 * 150;
  if (threads <= 2) return 192 * 192;
  if (threads <= 5) return 160 * 160;
  return 128 * 128;
}

int32_t PassBandRows(int32_t width, int32_t height, int32_t threads) {
  const int64_t h = std::max(height, 1);
  // A 170 x 170 dab, 28900 pixels, stays whole on 2 threads (36864) but is cut on 4 (25600),
  // unless PassBandPixels is set.
  if (int64_t(std::max(width, 1)) * h < LeastPassBandPixels(threads)) return static_cast<int32_t>(h);
  return ZTKTileSize / 2;
}

}  // namespace PaintCoreDabWalk
