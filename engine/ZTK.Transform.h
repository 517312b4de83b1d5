#pragma once
// Transfers through a transformation: every destination pixel is mapped back to its nearest
// source pixel, and only the sampled source pixels are read: in place from the tiles for an
// affine transformation, out of a block of their bounding box for any other. Pixels are
// handed on in runs along the destination rows, their source pixels gathered side by side.

#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"
#include "engine/composite/ZTK.Composite.h"

#include <cstdint>
#include <functional>

class TZTKBackBuffer;
class TZTKBitmap;
class TZTKBuffer;
class TZTKTransformation;

// Writes the count destination pixels from b at (x, y) on from the count packed source
// pixels f with master alpha m.
using TLineFillEvent =
    std::function<void(int32_t x, int32_t y, int32_t count, const void* f, void* b, uint32_t m)>;

struct TZTKTransformFilledParams {
  // Prepared, with its bounds computed, before the call.
  TZTKTransformation* Transformation = nullptr;
  // The destination area to produce; comes back with Right and Bottom one less.
  TRect ClippingRect;
  TLineFillEvent FillCallBack;
  // For destination pixels whose source lies outside the source bitmap.
  TColorRGBA8 ClearColor{0, 0, 0, 0};
};

struct TZTKTransformParams {
  // Prepared, with its bounds computed, before the call.
  TZTKTransformation* Transformation = nullptr;
  // Both limit DstClip.
  TRect DstRect;
  TRect DstBounds;
  // The destination area to produce, in the transformation's destination coordinates;
  // comes back clipped, with Right and Bottom one less.
  TRect DstClip;
  // The part of the source that may be read (inclusive).
  TRect SrcRect;
  // Left and Top: where the top-left pixel of the produced area lands in the buffer.
  TRect DstOrigin;
  TPixelCombineEvent CombineCallBack = NoPixelCombine;
};

// Produces the clipping rectangle of the back buffer: runs of pixels that map inside the
// source go through FillCallBack, the others get ClearColor. When no pixel maps inside the
// source nothing at all is written and the answer is false.
bool TransformFilled(TZTKBackBuffer& dst, const TZTKBitmap& src, TZTKTransformFilledParams& params);
// Combines every destination pixel of the clip that maps inside the readable source onto the
// buffer; the other pixels are left alone.
void TransformTransfer(TZTKBuffer& dst, const TZTKBitmap& src, TZTKTransformParams& params);
