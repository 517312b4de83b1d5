#pragma once
// The bristles of a hairy brush tip: points of a Fermat spiral that fall inside the tip mask,
// each with the tip's strength there and a small round mask of its own, sorted by X.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <cstdint>
#include <vector>

class TPaintCoreRandom;

struct TPaintCoreBristleItem {
  // Relative to the tip's centre, in pixels.
  int32_t X = 0;
  int32_t Y = 0;
  TColorGray16 Alpha = 0;
  TPaintCoreBuffer Data;
};

// The tip and bristle parameters a layout is built from.
struct TPaintCoreBristleParameters {
  uint16_t MainSize = 0;
  TPaintCoreBrushProfile MainProfile = TPaintCoreBrushProfile::Medium;
  uint8_t MainRatio = 0;
  uint16_t MainAngle = 0;
  int32_t BristleCount = 0;
  int32_t BristleSize = 0;
  int32_t BristleClumpiness = 0;
  TPaintCoreBrushProfile BristleProfile = TPaintCoreBrushProfile::Medium;

  bool operator==(const TPaintCoreBristleParameters&) const = default;
};

class TPaintCoreBristles {
public:
  // The points of the spiral visited; beyond a point count the spiral has left any tip.
  static constexpr int32_t SpiralPoints = 7000;

  // The layout of the parameters; random draws the clumped bristle sizes.
  static std::vector<TPaintCoreBristleItem> Generate(const TPaintCoreBristleParameters& parameters,
                                                     TPaintCoreRandom& random);
  // The tip mask, always MainSize wide and high for an elliptic tip.
  static TPaintCoreBuffer BuildTipMask(const TPaintCoreBristleParameters& parameters);
};
