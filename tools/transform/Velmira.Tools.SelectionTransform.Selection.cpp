/*
 * Copies the five transformation values into the record; TransformedBounds stays until
 * TransformRect recomputes it.
 */
#include "tools/transform/Velmira.Tools.SelectionTransform.Selection.h"

void TSelectionTransformToolSelection::SetValues(const TTransformValues& values) {
  Position = values.Position;
  Scaling = values.Scaling;
  PivotPoint = values.Pivot;
  Skew = values.Skew;
  Angle = values.Angle;
}
