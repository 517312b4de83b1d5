#pragma once
// Chooses the cursor of a transformation box: the one for the part under the pointer and the
// direction it points on the screen, kept unchanged for a whole drag.

#include "core/contracts/Velmira.Interfaces.CustomCursor.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Transform.Overlay.h"
#include "tools/Velmira.Tools.Transform.Types.h"

// The cursor of a state pointing in a direction.
TCustomCursor TransformCursorFor(TTransformOverlayDragState state, TTransformOverlayDirection direction);

class TLayerTransformToolCursor {
public:
  // While the box drags, the cursor chosen last; else the one under data's document point,
  // remembered.
  TCustomCursor Get(const TToolMouseEventData& data, TTransformToolOverlayBase& overlay);

private:
  TCustomCursor FLastCursor = TCustomCursor::No;
};
