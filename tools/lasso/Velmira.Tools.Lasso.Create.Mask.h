#pragma once
// The mask of a closed lasso outline: the polygon of its points filled into a grey bitmap with
// a margin for the feather, blurred by the feather, and placed over the outline's bounds grown
// by the margin.

#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <memory>
#include <vector>

// (bounds width + 2m) x (bounds height + 2m) pixels of format (Gray8 or Gray16), full inside the
// polygon and 0 outside, then blurred when feather is above 0; m is Round(feather x 1.5).
std::unique_ptr<TZTKBitmap> CreateLassoMask(const std::vector<TPoint>& points, const TRect& bounds,
                                            TZTKColorFormat format, uint8_t feather, bool antiAlias);
// The document rectangle the mask covers: the bounds grown by half the mask's extra size on
// each side.
TRect GetLassoMaskLocation(const TRect& bounds, const TZTKBitmap& mask);
