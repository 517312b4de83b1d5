#pragma once
// Snapping of a moving rectangle to the document's edges and guides, one axis at a time, within
// 5 screen pixels. Main thread.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

// A reach of screenPixels in document pixels at the view's scale, rounded; screenPixels
// itself for a scale that is no positive number.
int32_t DocumentReach(double screenPixels, float scale);
// The snap reach in document pixels at the view's scale: 5 screen pixels, rounded.
int32_t SnapTolerance(float scale);

// value is the moving rectangle's left edge (top edge when vertical); the rectangle gives only
// the extent. The near edge snaps to the document's near edge, else the far edge to the far
// one, else the first guide of that axis, by index, that the near or the far edge reaches.
// Answers the tolerance; nothing changes without document data or when nothing is in reach.
int32_t SnapToDocument(IDocument& document, const TRect& moving, int32_t& value, bool vertical);
