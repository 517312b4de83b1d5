#pragma once
// One-to-one transfers of a rectangle of a tiled bitmap, through a line-combine routine, into a flat buffer (the back buffer among them) or another tiled bitmap. They do
// not clip: every rectangle must lie inside both maps (the Transfer entry points clip).

#include "engine/base/ZTK.Types.h"
#include "engine/composite/ZTK.Composite.h"

#include <cstdint>

class TZTKBitmap;
class TZTKBuffer;

// Combines the rect.Width() x rect.Height() block of src at (srcX, srcY) onto dst at dstPos,
// with src's RealAlpha: straight from each source tile, one tile row per call of combine.
void BlockTransfer(TZTKBuffer& dst, const TRect& rect, const TZTKBitmap& src, int32_t srcX,
                   int32_t srcY, TPoint dstPos, TLineCombineEvent combine);
// The same into a tiled bitmap at rect; the destination is read, combined and written back
// at once. dst may be src only when the two rectangles do not overlap.
void BlockTransfer(TZTKBitmap& dst, const TRect& rect, const TZTKBitmap& src, int32_t srcX,
                   int32_t srcY, TLineCombineEvent combine);
