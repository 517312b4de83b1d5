#pragma once
// For every destination column and row of a resampling, the source positions and 8-bit
// fixed-point weights (256 = 1.0) that contribute to it.

#include "core/bitmap/Core.Bitmap.Scale.Filter.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <utility>
#include <vector>

struct TMappingTablePoint {
  int32_t Position = 0;
  // After the sum correction one weight of a list may be negative.
  int32_t Weight = 0;
  friend bool operator==(const TMappingTablePoint&, const TMappingTablePoint&) = default;
};
using TMappingTableEntry = std::vector<TMappingTablePoint>;
using TMappingTableEntries = std::vector<TMappingTableEntry>;

// One axis's lists flattened once, for the pieces that each take a run of them: every list
// padded to the longest (with its own first position and weight 0), and what a piece asks
// of a run of lists, per list.
struct TMappingAxis {
  int Points = 0;                  // the longest list's length
  std::vector<int32_t> Positions;  // per list and point
  std::vector<int32_t> Weights;    // per list and point, 0 for padding
  std::vector<int32_t> Count;      // per list: its length
  std::vector<int32_t> Lowest;     // per list: its smallest and largest position
  std::vector<int32_t> Highest;
  std::vector<int64_t> Magnitude;  // per list: the sum of its weights' magnitudes
  std::vector<uint8_t> Negative;   // per list: whether a weight is below 0

  explicit TMappingAxis(const TMappingTableEntries& entries);
  // Over the lists From ... To - 1: the longest length, the position range (empty when
  // every list is), the largest magnitude and whether every weight is at least 0.
  int LongestOf(int from, int to) const;
  std::pair<int, int> PositionRange(int from, int to) const;
  int64_t LargestMagnitude(int from, int to) const;
  bool NonNegative(int from, int to) const;
};

class TMappingTable {
public:
  // FullEdge aligns the outer edges of both extents, otherwise the centres of their first
  // and last pixels.
  TMappingTable(const TRect& srcRect, const TRect& dstRect, TBitmapScaleQuality quality, bool fullEdge);

  // One axis: the entries of destination DstLo ... DstHi - 1 over source SrcLo ... SrcHi - 1;
  // Scaling receives the source pixels per destination pixel.
  static TMappingTableEntries BuildAxis(int dstLo, int dstHi, int srcLo, int srcHi, TBitmapScaleQuality quality,
                                        bool fullEdge, float& scaling);

  TBitmapScaleQuality Quality() const { return FQuality; }
  const TMappingTableEntries& ValuesX() const { return FValuesX; }
  const TMappingTableEntries& ValuesY() const { return FValuesY; }
  const TMappingAxis& AxisX() const { return FAxisX; }
  const TMappingAxis& AxisY() const { return FAxisY; }
  TFloatPoint Scaling() const { return FScaling; }

private:
  TBitmapScaleQuality FQuality;
  // Before the lists: building them sets it.
  TFloatPoint FScaling;
  TMappingTableEntries FValuesX;
  TMappingTableEntries FValuesY;
  TMappingAxis FAxisX;
  TMappingAxis FAxisY;
};
