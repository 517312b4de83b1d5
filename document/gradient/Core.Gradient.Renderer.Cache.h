#pragma once
// The colours of a custom gradient at 10001 positions, 0 to 1 in steps of 0.0001, computed
// once by whichever thread first needs them, so a fill evaluates the segments 10001 times
// rather than once per pixel. Until then, entries are computed one by one, as many as the table
// holds: a preview strip a few hundred pixels wide never pays for the whole table, and a fill
// never pays more than twice what the table costs.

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

  // The entry nearest to position (clamped into 0..1); computed on its own or from the table.
  TGradientColor GetColor(float position) {
    const int32_t index = Index(position);
    return DirectAllowed(1) ? Entry(index) : Table()[index];
  }
  // Whether count more entries may be computed one by one (with Entry) instead of read from
  // the table; counts them when so.
  bool DirectAllowed(int32_t count) {
    return !Initialized() && FDirectCount.fetch_add(count, std::memory_order_relaxed) + count <= Steps + 1;
  }
  // Entry index (0..Steps) computed on its own: the value the table holds there.
  TGradientColor Entry(int32_t index) const { return FGetColorFunc(float(index) / float(Steps)); }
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
  // Entries computed one by one so far; may run past the table's size, which ends them.
  std::atomic<int64_t> FDirectCount{0};
  std::mutex FLock;
  std::unique_ptr<TGradientColor[]> FColors;
  TGetColorFunc FGetColorFunc;
};
