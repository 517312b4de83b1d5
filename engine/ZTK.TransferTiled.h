#pragma once
// The parallel stretch: cuts the destination clip into pieces and runs Transfer on each, on
// the engine's pool or on the calling thread; the pieces of a strong reduction go in groups,
// each transferred at once from its locked source tiles, and a strong reduction of a few
// thousand pixels runs on the calling thread. On one thread a buffer's clip is transferred
// whole, so that no source tile is locked twice. The canvas view paints its back buffer with it.

#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TransferStretch.h"
#include "engine/base/ZTK.Types.h"

class TZTKBuffer;
class TZTKBitmap;

// Transfers params.DstClip piece by piece; returns when every piece is done. The caller's
// record is not changed. Pieces write disjoint destination rectangles.
void StretchTransferTiled(TZTKBuffer& dst, const TZTKBitmap& src,
                          const TZTKStretchTransferParams& params, TZTKParallelMode mode);
void StretchTransferTiled(TZTKBitmap& dst, const TZTKBitmap& src,
                          const TZTKStretchTransferParams& params, TZTKParallelMode mode);
// The same, with prepare run on each piece's thread just before the piece is transferred,
// with the piece's part of params.DstRect, params.DstClip and dst: a caller that lays
// something under the pixels (a view's transparency squares) does so in parallel and while
// the piece is in the cache. The parts cover that whole area once.
void StretchTransferTiled(TZTKBuffer& dst, const TZTKBitmap& src, const TZTKStretchTransferParams& params,
                          TZTKParallelMode mode, const TZTKForEachClipProcedure& prepare);

// The piece size: 128 x 128, or squares of max(1, round(128 x DW / SW)) when the destination
// is narrower than the source, so that a piece spans about 128 source pixels per side.
TSize GetStretchClipSize(const TRect& srcRect, const TRect& dstRect);
