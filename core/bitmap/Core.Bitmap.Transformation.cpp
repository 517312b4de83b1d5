/*
 * Cuts the destination into pieces and samples each through the linear or the nearest routine, on
 * one thread or several. The transform, its bounds, the converter and the progress counter are set
 * up before the loop because the pieces share them, while scratch buffers belong to a thread.
 */
#include "core/bitmap/Core.Bitmap.Transformation.h"

#include "core/bitmap/Core.Bitmap.Transformation.Linear.h"
#include "core/bitmap/Core.Bitmap.Transformation.Nearest.h"
#include "engine/ZTK.ThreadPool.h"
#include "engine/ZTK.TransferTiled.h"
#include "engine/ZTK.UpdateBracket.h"

// Qt defines emit as a macro, and oneTBB names a function emit.
#pragma push_macro("emit")
#undef emit
#include <oneapi/tbb/enumerable_thread_specific.h>
#pragma pop_macro("emit")

bool TBitmapTransformation::Transform(TZTKBitmap& src, TZTKBitmap& dst, TZTKTransformation& transformation,
                                      TBitmapTransformQuality quality, const TBitmapTransformColor& color,
                                      const TProcessProgressEvent& progress, TZTKParallelMode mode) {
  // A colour of another pixel size would overrun the pixel copies.
  if (!color.Valid() || color.Bpp() != src.Bpp() || color.Bpp() != dst.Bpp()) return false;
  TZTKUpdateBracket update(dst);
  if (!transformation.TransformValid) transformation.PrepareTransform();
  transformation.GetTransformedBounds();  // fills the cache before the pieces read it
  const TRect bounds = dst.BoundsRect();
  const TSize piece = GetStretchClipSize(src.BoundsRect(), bounds);
  TProcessProgress counter;
  counter.OnPercentChanged = progress;
  // Both quotients round up so that a partial piece at the right or bottom edge counts as a step:
  // a width of 1000 with pieces of 256 gives (1000 + 255) / 256 = 4 columns.
  counter.Init(((bounds.Width() + piece.cx - 1) / piece.cx) * ((bounds.Height() + piece.cy - 1) / piece.cy));
  const TLineCombineEvent convert =
      LineCombineTable[CompositeIndex(src.ColorFormat(), dst.ColorFormat(), TZTKBlendMode::Raw)];
  // local() creates a thread's buffers on its first piece and returns the same ones afterwards, so
  // concurrent pieces never write into one buffer.
  tbb::enumerable_thread_specific<TTransformBuffers> buffers;
  TZTKParallel::ForEachClip(bounds, piece, mode, [&](const TRect& clip) {
    if (quality == TBitmapTransformQuality::Linear)
      TransformLinear(src, dst, clip, transformation, color, convert, buffers.local());
    else
      TransformNearest(src, dst, clip, transformation, color, convert, buffers.local());
    counter.Step();
  });
  return true;
}
