#pragma once
// A gradient's placement in the form the shape formulas need: where position 0 lies, the
// length over which the position runs to 1, the direction, and the two ramp colours.

#include "document/gradient/Core.Gradient.h"
#include "engine/base/ZTK.Types.h"

class TGradientRendererData {
public:
  // Distance 0, vector (0, 0), both colours transparent black until set.
  TGradientRendererData(const TGradientData& gradient, bool reverse, float offset, TFloatPoint startPos,
                        TGradientType typ);

  // A Transparent gradient starts from the stop colour at opacity 0.
  void SetColor(const TGradientColor& startColor, const TGradientColor& stopColor);
  // The distance and unit direction of the box for the shape.
  void SetDistance(const TRect& bounds);

  const TGradientData& Gradient() const { return FGradient; }
  bool Reverse() const { return FReverse; }
  TFloatPoint StartPos() const { return FStartPos; }
  float Distance() const { return FDistance; }
  float Offset() const { return FOffset; }
  TFloatPoint Vector() const { return FVector; }
  const TGradientColor& StartColor() const { return FStartColor; }
  const TGradientColor& StopColor() const { return FStopColor; }
  TGradientType Typ() const { return FTyp; }

private:
  TGradientData FGradient;
  bool FReverse;
  TFloatPoint FStartPos;
  float FDistance = 0;
  float FOffset;
  TFloatPoint FVector;
  TGradientColor FStartColor;
  TGradientColor FStopColor;
  TGradientType FTyp;
};
