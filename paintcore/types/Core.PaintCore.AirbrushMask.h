#pragma once
// The airbrush's dab masks: a random scatter of droplets inside the brush circle, each
// weighted by the brush mask under it. Soft sprays stamp round droplets; pixel sprays set
// single pixels. Every mask is of the size of the stroke's brush mask.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/types/Core.PaintCore.AirbrushMask.Bristles.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class TPaintCorePaintData;

class TPaintCoreAirbrushMask {
public:
  void Clear();
  // The spray into result, in its memory when that is large enough, for a caller that keeps
  // one buffer from dab to dab.
  void BuildSoft(const TPaintCorePaintData& paintData, TPaintCoreBuffer& result);
  void BuildPixel(const TPaintCorePaintData& paintData, TPaintCoreBuffer& result);
  // The same as new buffers.
  TPaintCoreBuffer BuildSoft(const TPaintCorePaintData& paintData);
  TPaintCoreBuffer BuildPixel(const TPaintCorePaintData& paintData);

private:
  // A covered pixel of the droplet: its place in a spray of FTapsWidth pixels a row, counted
  // from the droplet's top left corner, and its value.
  struct TTap {
    std::ptrdiff_t Offset;
    uint32_t Value;
  };
  // The taps of the droplet of size for a spray of width pixels a row; kept while both stay.
  void PrepareTaps(const TPaintCoreBuffer& droplet, int32_t size, int32_t width);

  // A droplet that lands: its top left corner in the spray and the brush value there.
  struct TLanding {
    std::ptrdiff_t Corner;
    uint32_t Value;
  };

  TPaintCoreAirbrushMaskBristles FBristles;
  std::vector<TTap> FTaps;
  // The landings of a dab, kept for their memory.
  std::vector<TLanding> FLandings;
  int32_t FTapsSize = -1;
  int32_t FTapsWidth = -1;
};
