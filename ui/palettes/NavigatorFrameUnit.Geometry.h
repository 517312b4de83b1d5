#pragma once
// The navigator's arithmetic: how large the preview of a document is in a viewer of a given
// size, how far a drag over the preview scrolls the canvas, and the angle of a stepped turn.
// Every sum is in single precision; a zero size or scale gives "nothing to do" rather than a
// division by zero.

#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <optional>

// The scale at which a document of size document fits a viewer of size viewer (each side
// rounded to whole pixels by the caller), never above 1. 0 when either has a zero side.
float NavigatorPreviewScale(TSize viewer, TSize document);
// The document's sides times NavigatorPreviewScale, rounded down; (0, 0) when it is 0.
TSize NavigatorPreviewSize(TSize viewer, TSize document);
// The scale that stretches the present preview to a resized viewer, not limited to 1: the old
// picture fills the new size until the new one is made. None when either has a zero side.
std::optional<float> NavigatorStretchScale(TSize viewer, TSize preview);
// The canvas scroll, in screen pixels, for a move of delta viewer pixels over a preview of
// previewScale while the canvas shows the document at viewScale. None for a scale of 0.
std::optional<TPoint> NavigatorDragScroll(TPoint delta, float previewScale, float viewScale);
// angle + delta in whole degrees, within 0 .. 359.
int32_t NavigatorRotateBy(double angle, int32_t delta);
