#include "paintcore/Core.PaintCore.RowBands.h"

#include "engine/ZTK.Executor.h"

#include <algorithm>

namespace PaintCoreDabWalk {

std::atomic<TZTKParallelMode> ParallelMode{TZTKParallelMode::MultiThreaded};

bool OnThePool(int32_t width, int32_t height) {
  return int64_t(width) * height >= ParallelPixels && height >= 2 &&
         ParallelMode.load() == TZTKParallelMode::MultiThreaded;
}

void ForEachRowBandOnThePool(int32_t width, int32_t height,
                             const std::function<void(int32_t first, int32_t last)>& rows) {
  // Bands of about 4096 pixels: enough work per band to pay for handing it out.
  const int64_t grain = std::max<int64_t>(1, 4096 / width);
  ZTKRunRanges(height, grain, [&](int64_t first, int64_t last) {
    rows(static_cast<int32_t>(first), static_cast<int32_t>(last));
  });
}

int32_t PassBandRows(int32_t width, int32_t height) {
  constexpr int64_t BandsPerWorker = 2, MinBandPixels = 2048;
  const int64_t bands = BandsPerWorker * TZTKThreadPool::Instance().WorkerCount();
  const int64_t rows = std::max((height + bands - 1) / bands, (MinBandPixels + width - 1) / std::max(width, 1));
  return static_cast<int32_t>(std::clamp<int64_t>(rows, 1, std::max(height, 1)));
}

}  // namespace PaintCoreDabWalk
