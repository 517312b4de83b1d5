#pragma once
// Where a paint bucket fill may reach and which pixels it takes: the fill bounds (the part of
// the selection's rectangle and of the document that the layer covers, in layer pixels) and
// the fill mask (Gray8 in 8-bit documents, Gray16 in 16-bit ones, of the layer bitmap's
// size), built from the colours around the start point and cut by the selection.

#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <memory>

class TDocumentData;
class TPixelLayer;

// The layer's location rounded to whole pixels (left, top).
TPoint GetLayerOrigin(const TPixelLayer& layer);
// In layer coordinates, right and bottom excluded; (0, 0, 0, 0) when nothing is left.
TRect GetFillBounds(const TDocumentData& data, const TPixelLayer& layer);
// pos in document pixels. Only 0 and full before the selection cuts it; the selection's values
// scale what lies inside it and clear what lies outside. The caller owns the mask.
std::unique_ptr<TZTKBitmap> CreateFillMask(const TDocumentData& data, TPixelLayer& layer, TPoint pos,
                                           bool contiguous, uint8_t tolerance);
