#pragma once
// The mask of a dragged rectangle or ellipse: drawn filled into a gray bitmap with a margin
// for the feather, blurred by the feather, and placed centred on the dragged area.

#include "core/contracts/Velmira.Interfaces.SelectionTool.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <memory>
#include <optional>

// Round(feather x 1.5), halves to even: the room the blur needs on every side.
int32_t ShapeMaskMargin(uint8_t feather);
// The blur radius for a mask of that size: the smaller of half its shorter side and twice the
// feather.
float ShapeMaskBlurRadius(int32_t width, int32_t height, uint8_t feather);

// (|cx| + 2m) x (|cy| + 2m) pixels of format (Gray8 or Gray16), full inside the shape and 0
// outside, then blurred when feather is above 0.
std::unique_ptr<TZTKBitmap> BuildShapeMask(TSize size, TZTKColorFormat format, TSelectionToolShape shape,
                                           uint8_t feather, bool antiAlias);

// The document rectangle of the mask: the normalised corners pos and pos + size grown by the
// margin on every side. None when any side leaves the 32-bit range.
std::optional<TRect> PlaceShapeMask(TPoint pos, TSize size, int32_t margin);
