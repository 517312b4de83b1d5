/*
 * Turns a laid-out box into the length and unit direction that the shape formulas divide and
 * project by, and keeps them with the two ramp colours.
 */
#include "document/gradient/Core.Gradient.Renderer.Data.h"

#include <cmath>
#include <cstdlib>

TGradientRendererData::TGradientRendererData(const TGradientData& gradient, bool reverse, float offset,
                                             TFloatPoint startPos, TGradientType typ)
    : FGradient(gradient), FReverse(reverse), FStartPos(startPos), FOffset(offset), FTyp(typ) {}

void TGradientRendererData::SetColor(const TGradientColor& startColor, const TGradientColor& stopColor) {
  FStartColor = startColor;
  FStopColor = stopColor;
  // Sharing the stop colour's RGB means only the opacity changes along the ramp.
  if (FGradient.BlendMode == TGradientBlendMode::Transparent) FStartColor = {stopColor.R, stopColor.G, stopColor.B, 0};
}

void TGradientRendererData::SetDistance(const TRect& bounds) {
  const int64_t w = bounds.Width(), h = bounds.Height();
  FVector = {};
  FDistance = 0;
  // In 64 bits: the squares of a large box overflow 32-bit integers.
  const float length = std::sqrt(float(w * w + h * h));
  switch (FTyp) {
    case TGradientType::Radial:
      FDistance = length;
      break;
    case TGradientType::Square:
      // Either side may be negative, as the box's end can lie left of or above its start.
      FDistance = float(std::max(std::llabs(w), std::llabs(h)));
      break;
    case TGradientType::Linear:
    case TGradientType::Bilinear:
    case TGradientType::ConicalSym:
    case TGradientType::ConicalAsym:
    case TGradientType::SpiralCW:
    case TGradientType::SpiralCCW:
      FDistance = length;
      // An empty box keeps distance 0 and vector (0, 0) instead of dividing 0 by 0. A 300 x 400
      // box gives 500 and (0.6, 0.8).
      if (FDistance > 0) FVector = {float(w) / FDistance, float(h) / FDistance};
      break;
  }
}
