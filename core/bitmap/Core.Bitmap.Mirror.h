#pragma once
// Flips a tiled bitmap vertically or horizontally in place.

#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/ZTK.Bitmap.h"

// Vertical: top and bottom change places (each column reversed); Horizontal: left and right.
enum class TBitmapMirrorKind : uint8_t { Vertical, Horizontal };

class TBitmapMirror {
public:
  // One progress step per column (Vertical) or row (Horizontal). False for an empty bitmap;
  // raises EBitmapNotImplemented "Unknown mode %s" for a bitmap without colour mode.
  static bool Mirror(TZTKBitmap& bitmap, TBitmapMirrorKind kind, const TProcessProgressEvent& progress);
};
