#pragma once
// The airbrush's dab masks: a random scatter of droplets inside the brush circle, each
// weighted by the brush mask under it. Soft sprays stamp round droplets; pixel sprays set
// single pixels. Every mask is new, of the size of the stroke's brush mask.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/types/Core.PaintCore.AirbrushMask.Bristles.h"

#include <cstdint>
#include <vector>

class TPaintCorePaintData;

class TPaintCoreAirbrushMask {
public:
  void Clear() { FBristles.Clear(); }
  TPaintCoreBuffer BuildSoft(const TPaintCorePaintData& paintData);
  TPaintCoreBuffer BuildPixel(const TPaintCorePaintData& paintData);

private:
  // The covered columns [First, Last) of one droplet row.
  struct TSpan {
    int32_t Row, First, Last;
  };

  TPaintCoreAirbrushMaskBristles FBristles;
  // The droplet's spans, kept for their memory from dab to dab.
  std::vector<TSpan> FSpans;
};
