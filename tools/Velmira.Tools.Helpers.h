#pragma once
// What the selection, move, crop and transform tools share: whether a document has a
// selection and whether a point lies in it, hiding the selection's outline while a new one is
// drawn, the arrow-key nudge, clipping a rectangle to the document and the bounds of a point
// list. Stateless; main thread.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "engine/ZTK.Selection.h"
#include "engine/base/ZTK.Types.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

// The mask value a pixel must exceed to count as selected, by the mask's colour mode: half
// coverage for 8 and 16 bits; nothing counts for None.
int32_t SelectionThreshold(TZTKColorMode mode);

// value held within 32 bits, for coordinates summed in 64 bits.
inline int32_t Saturated(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// r grown by `by` on every side, held within 32 bits.
inline TRect InflatedRect(const TRect& r, int32_t by) {
  return {Saturated(int64_t(r.Left) - by), Saturated(int64_t(r.Top) - by), Saturated(int64_t(r.Right) + by),
          Saturated(int64_t(r.Bottom) + by)};
}

// Both rectangles together: their bounding box, or the one that is not empty.
inline TRect UnitedRect(const TRect& a, const TRect& b) {
  if (a.IsEmpty())
    return b;
  if (b.IsEmpty())
    return a;
  return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right), std::max(a.Bottom, b.Bottom)};
}

// Layer and selection places are kept in single precision, which holds every whole number up
// to 2^24 exactly: a place moved further would lose its size.
inline constexpr int64_t LocationLimit = int64_t(1) << 24;
// start + offset in 64 bits, held where both sides of the extent stay within LocationLimit of
// the origin.
inline int32_t HeldLocation(int32_t start, int64_t offset, int64_t extent) {
  return int32_t(std::clamp<int64_t>(int64_t(start) + offset, -LocationLimit, std::max(-LocationLimit, LocationLimit - extent)));
}

// data is present and holds a selection.
bool HasSelection(const TDocumentData* data);
// The point lies on a mask pixel above the threshold of the mask's depth; the selection's
// right and bottom edges lie outside.
bool IsPointInSelection(const TDocumentData* data, TPoint point);
// Hides or shows the selection's outline in Normal mode, where the new shape replaces it; in
// the combining modes the outline stays in view. Hiding repaints where the outline was.
void SetSelectionMarchingAnts(IDocument* document, bool visible, TZTKSelectionAddMode mode);

// No modifier or Shift alone, and an arrow key or keypad 2, 4, 6 or 8.
bool IsNudgeKey(const TToolKeyboardEventData& data);
// One step of the key (10 pixels with Shift, else 1) added to offset; offset as it was for
// another key.
TPoint NudgeOffset(TPoint& offset, const TToolKeyboardEventData& data);

// Normalises rect and clips it to the document; (0, 0, 0, 0) when nothing is left of it.
// Nothing without document data.
void ClipRectToDocument(IDocument& document, TRect& rect);
// The smallest and largest coordinates of the points; (0, 0, 0, 0) for fewer than two.
TRect PointsBoundingRect(const std::vector<TPoint>& points);
