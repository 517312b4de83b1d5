#pragma once
// The colours of a custom gradient at 10001 positions, 0 to 1 in steps of 0.0001, computed
// once by whichever thread first needs them, so a fill evaluates the segments 10001 times
// rather than once per pixel.

#include "document/gradient/Core.Gradient.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

using TGetColorFunc = std::function<TGradientColor(float position)>;

class TGradientRendererCache {
public:
  static constexpr int32_t Steps = 10000;

  explicit TGradientRendererCache(TGetColorFunc getColorFunc);
  ~TGradientRendererCache();
  TGradientRendererCache(const TGradientRendererCache&) = delete;
  TGradientRendererCache& operator=(const TGradientRendererCache&) = delete;

  // The entry nearest to position (clamped into 0..1); fills the table first when needed.
  TGradientColor GetColor(float position) { return Table()[Index(position)]; }
  // The whole table, Steps + 1 entries, filled; safe from several threads at once.
  const TGradientColor* Table();
  // round(position * 10000) clamped into 0..10000, NaN as 0.
  static int32_t Index(float position) {
    if (!(position > 0)) return 0;
    if (position >= 1) return Steps;
    return RoundSmall(position * float(Steps));
  }
  // The nearest whole number, halves to even, of a value in 0..2^22: adding 1.5 * 2^23 leaves
  // no fraction bits. Inline and branch-free for the per-pixel loops.
  static int32_t RoundSmall(float value) { return int32_t((value + 12582912.0f) - 12582912.0f); }
  bool Initialized() const { return FInitialized.load(std::memory_order_acquire); }

private:
  // Set only after the whole table is written, so a thread that sees it reads a full table.
  std::atomic<bool> FInitialized{false};
  std::mutex FLock;
  std::unique_ptr<TGradientColor[]> FColors;
  TGetColorFunc FGetColorFunc;
};
