#include "core/bitmap/Core.Bitmap.Scale.MappingTable.h"

#include <algorithm>
#include <cmath>

namespace {

int RoundWeight(float v) { return static_cast<int>(std::nearbyint(v)); }

void AppendPoint(TMappingTableEntry& entry, int j, int srcLo, int srcHi, int weight) {
  if (weight != 0) entry.push_back({std::clamp(j, srcLo, srcHi - 1), weight});
}

// Gives the difference to 256 to the middle point, so that every list sums to 1.0.
void CorrectSum(TMappingTableEntry& entry) {
  if (entry.empty()) return;
  int sum = 0;
  for (const auto& p : entry) sum += p.Weight;
  if (sum != 256) entry[(entry.size() - 1) / 2].Weight -= sum - 256;
}

TMappingTableEntry Reduce(float centre, float s, TBitmapScaleQuality quality, int srcLo, int srcHi) {
  TMappingTableEntry entry;
  const float reach = static_cast<float>(ScaleFilterRadius(quality)) / s;
  const int first = static_cast<int>(std::floor(centre - reach)), last = static_cast<int>(std::ceil(centre + reach));
  for (int j = first; j <= last; ++j) {
    const float k = ScaleFilterKernel(quality, (centre - static_cast<float>(j)) * s);
    AppendPoint(entry, j, srcLo, srcHi, RoundWeight(k * 256.0f * s));
  }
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

TMappingTable::TMappingTable(const TRect& srcRect, const TRect& dstRect, TBitmapScaleQuality quality, bool fullEdge)
    : FQuality(quality) {
  FValuesX = BuildAxis(dstRect.Left, dstRect.Right, srcRect.Left, srcRect.Right, quality, fullEdge, FScaling.X);
  FValuesY = BuildAxis(dstRect.Top, dstRect.Bottom, srcRect.Top, srcRect.Bottom, quality, fullEdge, FScaling.Y);
}

TMappingTableEntries TMappingTable::BuildAxis(int dstLo, int dstHi, int srcLo, int srcHi, TBitmapScaleQuality quality,
                                              bool fullEdge, float& scaling) {
  const int dstW = dstHi - dstLo, srcW = srcHi - srcLo;
  float s = fullEdge ? static_cast<float>(dstW) / static_cast<float>(srcW)
                     : static_cast<float>(dstW - 1) / static_cast<float>(srcW - 1);
  if (s == 0.0f || !std::isfinite(s)) s = 0.0001f;
  scaling = 1.0f / s;

  TMappingTableEntries entries;
  if (srcW <= 0 || dstW <= 0) return entries;
  entries.resize(dstW);
  for (int i = 0; i < dstW; ++i) {
    if (srcW == 1) {
      entries[i] = {{srcLo, 256}};
      continue;
    }
    const float centre = fullEdge ? static_cast<float>(srcLo) - 0.5f + (static_cast<float>(i) + 0.5f) / s
                                  : static_cast<float>(srcLo) + static_cast<float>(i) / s;
    entries[i] = s < 1.0f ? Reduce(centre, s, quality, srcLo, srcHi) : Enlarge(centre, quality, srcLo, srcHi);
    CorrectSum(entries[i]);
  }
  return entries;
}
