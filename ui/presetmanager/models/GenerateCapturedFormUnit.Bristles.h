#pragma once
// The bristle generator of generated captured brushes: a round brush made of many small round
// dabs laid on a sunflower spiral inside the brush's own mask, their sizes varied by the mask
// under them and, with clumpiness, by the fixed random table. No randomness beyond the table:
// equal parameters give equal bytes.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"

#include <cstdint>

// The brush's mask values at or above which a bristle gets hardness 85, 90 and 95; lower
// values above 0 give 100, and 0 gives no bristle.
inline constexpr uint16_t BristleHardness85From = 16448;
inline constexpr uint16_t BristleHardness90Above = 8224;
inline constexpr uint16_t BristleHardness95Above = 2570;
// Steps of the spiral.
inline constexpr int32_t BristleSpiralSteps = 7000;

// Fills result with a new Gray16 brush of side ClampChannel8(size + 2 * (bristleSize div 2)).
// Bristles near the rim that would reach past the buffer are clipped to it. Answers the number
// of bristles drawn.
int32_t GenerateBristleBrush(TPaintCoreBuffer& result, uint16_t size, TPaintCoreBrushProfile brushProfile,
                          uint16_t amount, uint16_t bristleSize, uint16_t clumpiness,
                          TPaintCoreBrushProfile bristleProfile);

// The hardness of a bristle over the brush mask value, 0 when none is drawn there.
uint8_t BristleHardness(uint16_t maskValue);
// The diameter of a bristle: Round(h + bristleSize / 2 + bristleSize / 8 * maskValue / 32768)
// with h from clumpiness and the table value, at least 1 and at most 255.
int32_t BristleDiameter(uint16_t bristleSize, uint16_t clumpiness, uint8_t tableValue, uint16_t maskValue);

// The Gray8 form of a Gray16 brush, pixel by pixel through the engine's 16-to-8-bit table.
TPaintCoreBuffer BristleBrushToGray8(const TPaintCoreBuffer& brush);
