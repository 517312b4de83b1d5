#pragma once
// Moves packed blocks of pixels between tiled bitmaps and flat buffers for the algorithms
// that work block by block.

#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.Buffer.h"

// Reads Rect moved by Offset from Bitmap into Buffer, rows packed at Rect's width. Only the
// part inside the bitmap is read; the rest of the buffer keeps its bytes.
void ReadMovedBlock(TZTKBitmap& bitmap, const TRect& rect, TPoint offset, TZTKBuffer& buffer);
