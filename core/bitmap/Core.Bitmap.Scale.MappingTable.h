#pragma once
// For every destination column and row of a resampling, the source positions and 8-bit
// fixed-point weights (256 = 1.0) that contribute to it.

#include "core/bitmap/Core.Bitmap.Scale.Filter.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <vector>

struct TMappingTablePoint {
  int32_t Position = 0;
  // After the sum correction one weight of a list may be negative.
  int32_t Weight = 0;
  friend bool operator==(const TMappingTablePoint&, const TMappingTablePoint&) = default;
};
using TMappingTableEntry = std::vector<TMappingTablePoint>;
using TMappingTableEntries = std::vector<TMappingTableEntry>;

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
  TFloatPoint Scaling() const { return FScaling; }

private:
  TBitmapScaleQuality FQuality;
  TMappingTableEntries FValuesX;
  TMappingTableEntries FValuesY;
  TFloatPoint FScaling;
};
