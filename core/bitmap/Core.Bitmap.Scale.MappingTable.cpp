/*
 * Turns a pair of extents into weighted source positions, one axis at a time. Each destination
 * index gets a centre in source coordinates, the kernel is sampled around it by Reduce or Enlarge,
 * and the rounded weights are corrected to sum to 256. The finished lists are then flattened into
 * padded arrays with per-list summaries, which the range queries combine. Those queries take list
 * indexes counted from 0, not destination coordinates.
 */
#include "core/bitmap/Core.Bitmap.Scale.MappingTable.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace {

int RoundWeight(float v) { return static_cast<int>(std::nearbyint(v)); }

// Points beyond the source edge fall on the edge pixel, which may therefore occur several times in
// one list; their weights are not merged.
void AppendPoint(TMappingTableEntry& entry, int j, int srcLo, int srcHi, int weight) {
  if (weight != 0) entry.push_back({std::clamp(j, srcLo, srcHi - 1), weight});
}

// Gives the difference to 256 to the middle point, so that every list sums to 1.0.
void CorrectSum(TMappingTableEntry& entry) {
  if (entry.empty()) return;
  int sum = 0;
  for (const auto& p : entry) sum += p.Weight;
  // Lanczos enlarging at an exact pixel centre gives 1, 1, 256, 1, 1 = 260, so the middle weight
  // becomes 252.
  if (sum != 256) entry[(entry.size() - 1) / 2].Weight -= sum - 256;
}

TMappingTableEntry Reduce(float centre, float s, TBitmapScaleQuality quality, int srcLo, int srcHi) {
  TMappingTableEntry entry;
  // The kernel is stretched by 1 / s to cover all the source pixels that merge, and its weights
  // shrink by s to keep the sum near 256. Linear with s = 0.5 and centre 2.5 gives pixels 1 to 4
  // the weights 32, 96, 96, 32.
  const float reach = static_cast<float>(ScaleFilterRadius(quality)) / s;
  const int first = static_cast<int>(std::floor(centre - reach)), last = static_cast<int>(std::ceil(centre + reach));
  for (int j = first; j <= last; ++j) {
    const float k = ScaleFilterKernel(quality, (centre - static_cast<float>(j)) * s);
    AppendPoint(entry, j, srcLo, srcHi, RoundWeight(k * 256.0f * s));
  }
  // Under strong reduction every weight can round to 0: below s = 1/512 even a kernel value of 1
  // gives less than 0.5. One source pixel then takes the full weight.
  if (entry.empty()) entry.push_back({std::clamp(static_cast<int>(std::floor(centre)), srcLo, srcHi - 1), 256});
  return entry;
}

TMappingTableEntry Enlarge(float centre, TBitmapScaleQuality quality, int srcLo, int srcHi) {
  TMappingTableEntry entry;
  const auto r = static_cast<float>(ScaleFilterRadius(quality));
  const int first = static_cast<int>(std::floor(centre - r)), last = static_cast<int>(std::ceil(centre + r));
  for (int j = first; j <= last; ++j)
    AppendPoint(entry, j, srcLo, srcHi, RoundWeight(ScaleFilterKernel(quality, centre - static_cast<float>(j)) * 256.0f));
  return entry;
}

}  // namespace

TMappingAxis::TMappingAxis(const TMappingTableEntries& entries) {
  for (const auto& list : entries) Points = std::max(Points, static_cast<int>(list.size()));
  const size_t n = entries.size();
  Positions.assign(n * Points, 0);
  Weights.assign(n * Points, 0);
  Count.resize(n);
  Lowest.resize(n);
  Highest.resize(n);
  Magnitude.resize(n);
  Negative.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const TMappingTableEntry& list = entries[i];
    // An empty list keeps these inverted limits, so it does not affect PositionRange, and a range
    // of only empty lists comes back with lo > hi, which the resampler tests for.
    int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
    int64_t magnitude = 0;
    bool negative = false;
    for (size_t k = 0; k < list.size(); ++k) {
      Positions[i * Points + k] = list[k].Position;
      Weights[i * Points + k] = list[k].Weight;
      lo = std::min(lo, list[k].Position), hi = std::max(hi, list[k].Position);
      magnitude += std::abs(static_cast<int64_t>(list[k].Weight));
      negative = negative || list[k].Weight < 0;
    }
    // Padding has weight 0 but its position is still read, so it has to name a pixel the list
    // already uses.
    if (!list.empty())
      std::fill(Positions.begin() + static_cast<std::ptrdiff_t>(i * Points + list.size()),
                Positions.begin() + static_cast<std::ptrdiff_t>((i + 1) * Points), list[0].Position);
    Count[i] = static_cast<int32_t>(list.size());
    Lowest[i] = lo, Highest[i] = hi;
    Magnitude[i] = magnitude;
    Negative[i] = negative;
  }
}

int TMappingAxis::LongestOf(int from, int to) const {
  // The guard matters: on an empty run max_element returns its end, which must not be
  // dereferenced.
  return from < to ? *std::max_element(Count.begin() + from, Count.begin() + to) : 0;
}

std::pair<int, int> TMappingAxis::PositionRange(int from, int to) const {
  int lo = std::numeric_limits<int>::max(), hi = std::numeric_limits<int>::min();
  for (int i = from; i < to; ++i) lo = std::min(lo, Lowest[i]), hi = std::max(hi, Highest[i]);
  return {lo, hi};
}

int64_t TMappingAxis::LargestMagnitude(int from, int to) const {
  return from < to ? *std::max_element(Magnitude.begin() + from, Magnitude.begin() + to) : 0;
}

bool TMappingAxis::NonNegative(int from, int to) const {
  return std::none_of(Negative.begin() + from, Negative.begin() + to, [](uint8_t n) { return n != 0; });
}

// Members initialise in declaration order, so the flattened axes have to stay declared after the
// lists they are built from.
TMappingTable::TMappingTable(const TRect& srcRect, const TRect& dstRect, TBitmapScaleQuality quality, bool fullEdge)
    : FQuality(quality),
      FValuesX(BuildAxis(dstRect.Left, dstRect.Right, srcRect.Left, srcRect.Right, quality, fullEdge, FScaling.X)),
      FValuesY(BuildAxis(dstRect.Top, dstRect.Bottom, srcRect.Top, srcRect.Bottom, quality, fullEdge, FScaling.Y)),
      FAxisX(FValuesX),
      FAxisY(FValuesY) {}

TMappingTableEntries TMappingTable::BuildAxis(int dstLo, int dstHi, int srcLo, int srcHi, TBitmapScaleQuality quality,
                                              bool fullEdge, float& scaling) {
  const int dstW = dstHi - dstLo, srcW = srcHi - srcLo;
  float s = fullEdge ? static_cast<float>(dstW) / static_cast<float>(srcW)
                     : static_cast<float>(dstW - 1) / static_cast<float>(srcW - 1);
  // One destination pixel with aligned centres gives s = 0, one source pixel gives infinity or
  // NaN. With 0.0001 the former rounds all weights to 0, and Reduce falls back to the first source
  // pixel.
  if (s == 0.0f || !std::isfinite(s)) s = 0.0001f;
  scaling = 1.0f / s;

  TMappingTableEntries entries;
  // Scaling is already set here, so it holds a value for empty extents too.
  if (srcW <= 0 || dstW <= 0) return entries;
  entries.resize(dstW);
  for (int i = 0; i < dstW; ++i) {
    if (srcW == 1) {
      entries[i] = {{srcLo, 256}};
      continue;
    }
    // Reducing 4 pixels to 2 by full edges puts the centres at 0.5 and 2.5; reducing 5 to 3 by
    // pixel centres puts them at 0, 2 and 4.
    const float centre = fullEdge ? static_cast<float>(srcLo) - 0.5f + (static_cast<float>(i) + 0.5f) / s
                                  : static_cast<float>(srcLo) + static_cast<float>(i) / s;
    entries[i] = s < 1.0f ? Reduce(centre, s, quality, srcLo, srcHi) : Enlarge(centre, quality, srcLo, srcHi);
    CorrectSum(entries[i]);
  }
  return entries;
}
