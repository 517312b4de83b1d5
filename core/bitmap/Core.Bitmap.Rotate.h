#pragma once
// Turns a whole tiled bitmap by a quarter or half turn clockwise into another bitmap.

#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.Configuration.h"

enum class TBitmapRotateAngle : uint8_t { CW90, CW180, CW270 };

class TBitmapRotate {
public:
  // Sizes Dst in Src's format (H x W for the quarter turns) and fills it with Src turned,
  // whole pixels moved as they are. One progress step per destination tile. False, nothing
  // changed, for an empty source; raises EBitmapNotImplemented "Unknown angle %s" for a value
  // outside the enumeration and "Unknown mode %s" for a source without colour mode. Src and
  // Dst must be different bitmaps. One thread by default: a tile's turn is so little work
  // that threads mostly wait for the tile cache, and on a busy machine they lose many times.
  static bool Rotate(TZTKBitmap& src, TZTKBitmap& dst, TBitmapRotateAngle angle, const TProcessProgressEvent& progress,
                     TZTKParallelMode mode = TZTKParallelMode::SingleThreaded);
  // Turns bitmap itself as Rotate would into another bitmap, with the same progress, answers
  // and errors; its blend mode, master alpha and fill colour stay. Each old tile is let go as
  // soon as its pixels have moved, so that a turn whose old pixels nobody else keeps (no undo
  // copy, say) needs hardly more memory than the bitmap, and writes into memory just read.
  static bool Turn(TZTKBitmap& bitmap, TBitmapRotateAngle angle, const TProcessProgressEvent& progress,
                   TZTKParallelMode mode = TZTKParallelMode::SingleThreaded);
};
