#include "engine/ZTK.TransferTiled.h"

#include "engine/composite/ZTK.Buffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Transfer.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace {

constexpr int32_t PieceSize = 128;
// A strong reduction runs in groups of pieces, each transferred at once: the tiles under a
// group's samples are locked together, and a tile that two groups share is locked by both.
// A group is at least 4 x 4 pieces, which span about 512 x 512 source pixels, and at least
// 16 x 16 sampled pixels, so that the tiny pieces of a very strong reduction (one pixel for a
// thumbnail) do not each cost a task; either way a thread holds at most a few hundred tiles.
constexpr int32_t GroupPieces = 4;
constexpr int32_t GroupSamples = 16;
// A strong reduction with no more samples than this (a thumbnail) runs on the calling thread:
// every tile it locks passes through the source manager's one lock, so threads sharing so
// small a job mostly wait for each other.
constexpr int64_t InlineSamples = 64 * 64;

TSize GroupSize(TSize piece) {
  auto side = [](int32_t pieceSide) {
    return pieceSide * std::max(GroupPieces, (GroupSamples + pieceSide - 1) / pieceSide);
  };
  return {side(piece.cx), side(piece.cy)};
}

// Runs on worker threads; each piece writes only its own rectangle of dst.
// The grid of pieces of size step that starts at the clip's corner, over the part of the
// clip that area leaves: pieces wholly outside it would transfer nothing.
TRect PieceGrid(const TRect& clip, const TRect& area, TSize step) {
  auto gridLine = [](int32_t from, int32_t at, int32_t size) {
    return int32_t(from + (int64_t(at) - from) / size * size);
  };
  return {gridLine(clip.Left, area.Left, step.cx), gridLine(clip.Top, area.Top, step.cy), area.Right, area.Bottom};
}

// Runs on worker threads; each piece writes only its own rectangle of dst.
template <class TDst>
void TransferPieces(TDst& dst, const TZTKBitmap& src, const TZTKStretchTransferParams& params,
                    TZTKParallelMode mode, const TZTKForEachClipProcedure& prepare = nullptr) {
  CheckStretchSource(params);  // before the pieces run: one clear error, not one per thread
  const TSize clipSize = GetStretchClipSize(params.SrcRect, params.DstRect);
  const TRect& clip = params.DstClip;
  // Only the part of the clip on dst can change: a clip of any size costs no more than dst.
  const TRect onDst = IntersectRect(clip, dst.BoundsRect());
  if (onDst.IsEmpty()) {
    return;
  }
  const TRect prepared = IntersectRect(onDst, params.DstRect);
  auto prepareFor = [&](const TRect& piece) {
    const TRect part = IntersectRect(piece, prepared);
    if (prepare && !part.IsEmpty()) {
      prepare(part);
    }
  };
  if constexpr (std::is_same_v<TDst, TZTKBuffer>) {
    if (mode == TZTKParallelMode::SingleThreaded) {
      // On one thread the clip goes as one transfer: each source tile is locked once rather
      // than once for every piece or group that samples it, and the rows run wider.
      prepareFor(onDst);
      TZTKStretchTransferParams own = params;
      own.DstClip = onDst;
      Transfer(dst, src, own);
      return;
    }
  }
  if (IsStrongReduction(params) && !src.Empty()) {
    // The pieces of a strong reduction are small and would each lock their few tiles; a
    // group of them locks its tiles once. Pieces write disjoint rectangles and sample the
    // source alone, so a group transferred at once gives what its pieces give one by one.
    const TRect area = IntersectRect(onDst, params.DstRect);
    if (area.IsEmpty()) {
      return;
    }
    const bool small = int64_t(area.Width()) * area.Height() <= InlineSamples;
    TZTKParallel::ForEachClip(PieceGrid(clip, area, clipSize), GroupSize(clipSize),
                              small ? TZTKParallelMode::SingleThreaded : mode, [&](const TRect& pieces) {
      prepareFor(pieces);
      TZTKStretchGroup(params, pieces, dst.BoundsRect(), src).Transfer(dst, pieces);
    });
    return;
  }
  TZTKParallel::ForEachClip(PieceGrid(clip, onDst, clipSize), clipSize, mode, [&](const TRect& piece) {
    prepareFor(piece);
    TZTKStretchTransferParams own = params;
    own.DstClip = piece;
    Transfer(dst, src, own);
  });
}

}  // namespace

void StretchTransferTiled(TZTKBuffer& dst, const TZTKBitmap& src,
                          const TZTKStretchTransferParams& params, TZTKParallelMode mode) {
  TransferPieces(dst, src, params, mode);
}

void StretchTransferTiled(TZTKBitmap& dst, const TZTKBitmap& src,
                          const TZTKStretchTransferParams& params, TZTKParallelMode mode) {
  TransferPieces(dst, src, params, mode);
}

void StretchTransferTiled(TZTKBuffer& dst, const TZTKBitmap& src, const TZTKStretchTransferParams& params,
                          TZTKParallelMode mode, const TZTKForEachClipProcedure& prepare) {
  TransferPieces(dst, src, params, mode, prepare);
}

TSize GetStretchClipSize(const TRect& srcRect, const TRect& dstRect) {
  const double srcWidth = double(srcRect.Right) - srcRect.Left;
  const double dstWidth = double(dstRect.Right) - dstRect.Left;
  const float ratio = srcWidth > 0 ? float(dstWidth / srcWidth) : 1.0f;
  if (ratio >= 1) {
    return {PieceSize, PieceSize};
  }
  const int32_t side = std::max(1, int32_t(std::nearbyint(ratio * PieceSize)));
  return {side, side};
}
