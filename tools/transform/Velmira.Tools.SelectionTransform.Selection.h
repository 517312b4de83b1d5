#pragma once
// The transformation the selection transform tool builds before it applies: angle, skew,
// position of the mask's top-left pixel, scaling, pivot in the mask's own pixels and the
// document rectangle the transformed mask covers. A plain record: nothing in the document
// changes until the apply reads it.

#include "engine/base/ZTK.Types.h"
#include "tools/Velmira.Tools.Transform.Geometry.h"

class TSelectionTransformToolSelection {
public:
  TSelectionTransformToolSelection() = default;

  // Angle 0, skew (0, 0), position (0, 0), scaling (1, 1), pivot (0, 0), empty bounds.
  void Reset() { *this = TSelectionTransformToolSelection(); }

  float Angle = 0;  // degrees, counter-clockwise on the screen
  TFloatPoint Skew;
  TFloatPoint Position;
  TFloatPoint Scaling{1, 1};
  TFloatPoint PivotPoint;
  TRect TransformedBounds;

  // The five values in the shape the box arithmetic and the apply share.
  TTransformValues Values() const { return {Position, Scaling, PivotPoint, Skew, Angle}; }
  void SetValues(const TTransformValues& values);
};
