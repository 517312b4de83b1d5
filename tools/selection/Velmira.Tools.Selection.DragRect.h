#pragma once
// The constraints of a dragged rectangle, given as its start corner (Left, Top) and the
// pointer (Right, Bottom); each keeps the start corner. The selection, crop, shape and
// gradient tools share them.

#include "engine/base/ZTK.Types.h"

// A square as wide as the drag, above the start when the pointer is level with it or above.
TRect SquareDragRect(const TRect& r);
// The dominant of the two percentages takes the drag along its axis times itself; the other
// side follows from the ratio, on the side of the pointer.
TRect RatioDragRect(const TRect& r, TSize ratio);
// At least 1 x 1, always to the right of and below the start.
TRect SizeDragRect(const TRect& r, TSize size);
