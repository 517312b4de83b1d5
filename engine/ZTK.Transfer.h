#pragma once
// The entry points of the transfers: they clip the rectangles against both pixel maps and
// against each other, then copy one to one or, where the rectangles differ in size, scale.
// Source rectangles reaching outside the source are cut to it, so nothing undefined is read.

#include "engine/ZTK.TransferStretch.h"
#include "engine/base/ZTK.Types.h"
#include "engine/composite/ZTK.Composite.h"

class TZTKBitmap;
class TZTKBuffer;

// The argument record of the one-to-one transfer into a buffer. Transfer replaces DstClip
// with the rectangle written and SrcRect with the rectangle read.
struct TZTKTransferParams {
  // Where the top-left pixel of SrcRect lands in the destination.
  TPoint DstPoint;
  // The part of the destination that may be written.
  TRect DstClip;
  TRect SrcRect;
  TLineCombineEvent CombineCallBack = NoLineCombine;
};

// One to one into a flat buffer of any format.
void Transfer(TZTKBuffer& dst, const TZTKBitmap& src, TZTKTransferParams& params);
// One to one or scaled into a flat buffer (a back buffer, say); params.DstClip comes back clipped.
void Transfer(TZTKBuffer& dst, const TZTKBitmap& src, TZTKStretchTransferParams& params);
// One to one or scaled into a tiled bitmap; params.DstClip comes back clipped.
void Transfer(TZTKBitmap& dst, const TZTKBitmap& src, TZTKStretchTransferParams& params);
