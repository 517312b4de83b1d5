#pragma once
// Runs a pixel procedure over a rectangle of a tiled bitmap in blocks of 128 x 128 pixels, on
// the engine's pool or the calling thread, and writes the results back, optionally merged
// with the unprocessed pixels through a gray mask.

#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/base/ZTK.EnumSet.h"
#include "engine/ZTK.ThreadPool.h"

#include <functional>

enum class TBitmapIteratorProcessMode : uint8_t { Read = 0, Write = 1 };
using TBitmapIteratorProcessModes = TZTKEnumSet<TBitmapIteratorProcessMode>;

enum class TBitmapIteratorMergeMode : uint8_t { Blend = 0, BlendNot = 1, Clear = 2, None = 3 };

// Called with the block rectangle (bitmap coordinates) and the block buffer, whose rows are
// packed at the block's width; it changes the pixels in place. Must be safe to call on
// several blocks at once when the iterator runs multi-threaded.
using TBitmapIteratorProcedure = std::function<void(const TRect& block, TZTKBuffer& buffer)>;

class TBitmapIterator {
public:
  static constexpr int32_t BlockSize = 128;

  // False, doing nothing, for an empty source or rectangle, a missing procedure, different
  // formats when writing, or different sizes when both reading and writing.
  static bool Process(TZTKBitmap& src, TZTKBitmap& dst, const TRect& rect, TZTKParallelMode mode,
                      TBitmapIteratorProcessModes modes, const TBitmapIteratorProcedure& proc);
  // Merges the processed pixels into the unprocessed ones through Mask (Gray8 or Gray16),
  // the mask pixel of (x, y) being Mask's (x, y) moved by MaskRect's top-left corner minus
  // Rect's. Refused as above, and also for different formats when reading or an empty mask or
  // mask rectangle.
  static bool Process(TZTKBitmap& src, TZTKBitmap& dst, TZTKBitmap& mask, const TRect& rect, const TRect& maskRect,
                      TZTKParallelMode mode, TBitmapIteratorProcessModes modes, TBitmapIteratorMergeMode merge,
                      const TColorRGB16& clearColor, const TBitmapIteratorProcedure& proc);

  // ceil(width / 128) * ceil(height / 128): the blocks Process visits.
  static int32_t BlockCount(const TRect& rect);
};
