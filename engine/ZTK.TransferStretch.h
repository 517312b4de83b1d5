#pragma once
// Nearest-neighbour scaling of a rectangle of a tiled bitmap onto a destination rectangle of
// another size, into the back buffer or another tiled bitmap. Reached through Transfer.

#include "engine/base/ZTK.Types.h"
#include "engine/composite/ZTK.Composite.h"

#include <memory>

class TZTKBuffer;
class TZTKBitmap;
class TZTKSparseSource;

// The argument record of the scaling transfers: the whole of SrcRect is mapped onto DstRect,
// and only DstClip of it is produced now. The Transfer routines overwrite DstClip.
struct TZTKStretchTransferParams {
  TRect DstRect;
  TRect DstClip;
  TRect SrcRect;
  TLineCombineEvent CombineCallBack = NoLineCombine;
  // How destination pixels pick their source: by truncation (a magnified view asks for it)
  // or by rounding, where the last destination column samples the last source column.
  // A per-call choice, so that no caller's result depends on some view's zoom.
  bool StretchTruncate = true;
};

// Scales params.SrcRect onto params.DstRect within clip; bounds are the buffer's bounds and
// dstPos the buffer position of the clip's top-left pixel. Destination pixels whose source
// lies outside src are left alone.
void StretchTransfer(TZTKBuffer& dst, const TZTKStretchTransferParams& params, TRect clip,
                     const TZTKBitmap& src, const TRect& bounds, TPoint dstPos,
                     TLineCombineEvent combine);
// The same into a tiled bitmap: the destination clip is read, combined and written back.
void StretchTransfer(TZTKBitmap& dst, const TZTKStretchTransferParams& params, TRect clip,
                     const TZTKBitmap& src, TLineCombineEvent combine);

// Raises EVelmiraError when params.SrcRect has a side longer than 2147483647 pixels, more
// than the sampling can address, or when the single-precision scale between a side of
// params.DstRect and the source's, over sides of about 2^24 pixels and more, would sample
// outside the source;
// the stretch transfers check it before they start.
void CheckStretchSource(const TZTKStretchTransferParams& params);

// Source and destination rectangles of equal size: the transfer copies one to one.
bool IsOneToOne(const TZTKStretchTransferParams& params);

// The part of clip whose one-to-one source, srcRect placed on dstRect, lies inside srcBounds.
TRect ClipToSource(const TRect& clip, const TRect& dstRect, const TRect& srcRect,
                   const TRect& srcBounds);

// More than halving the width: the stretch reads only the tiles that hold samples, in
// pieces a few tile columns wide, where a milder one goes a band of whole rows at a time.
bool IsStrongReduction(const TZTKStretchTransferParams& params);

// A group of neighbouring pieces of a strong reduction, planned once for all of them: its
// source tiles are locked once rather than for each piece. Transferring a piece gives what
// Transfer gives with that piece as DstClip; pieces may be transferred on several threads at
// once.
class TZTKStretchGroup {
public:
  // area is cut to dstBounds and params.DstRect; src must outlive the group.
  TZTKStretchGroup(const TZTKStretchTransferParams& params, const TRect& area,
                   const TRect& dstBounds, const TZTKBitmap& src);
  ~TZTKStretchGroup();
  TZTKStretchGroup(const TZTKStretchGroup&) = delete;
  TZTKStretchGroup& operator=(const TZTKStretchGroup&) = delete;

  void Transfer(TZTKBuffer& dst, const TRect& piece) const;
  void Transfer(TZTKBitmap& dst, const TRect& piece) const;

private:
  TLineCombineEvent FCombine;
  // None when the group produces nothing.
  std::unique_ptr<const TZTKSparseSource> FSource;
};
