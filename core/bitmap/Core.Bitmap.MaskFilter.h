#pragma once
// The frame shared by the in-place gray mask filters (blur, shrink, grow): the update
// bracket, the dispatch on Gray8 or Gray16, and the progress counter.

#include "core/bitmap/Core.ProcessProgress.h"
#include "core/bitmap/Core.Bitmap.Morphology.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"

#include <functional>

// The filter body for one value width; it reads and writes the mask line by line and calls
// Step once per line.
struct TMaskFilterBody {
  std::function<void(TZTKBitmap&, const std::function<void()>& step)> Gray8;
  std::function<void(TZTKBitmap&, const std::function<void()>& step)> Gray16;
};

// Runs Body inside an update of Mask with a progress counter of Total steps reporting to
// Progress. Raises EBitmapNotSupported "Format %s is not supported" for any other format.
void RunMaskFilter(TZTKBitmap& mask, int32_t total, const TProcessProgressEvent& progress, const TMaskFilterBody& body);

// The rows of a mask, read and written in place through Helper.
template <class T>
TRowStream<T> MaskRows(TZTKBitmapHelper& helper, int32_t width) {
  TRowStream<T> io;
  io.ReadRow = [&helper, width](int y, T* row) { helper.ReadHorzLine(0, y, width, row); };
  io.WriteRow = [&helper, width](int y, const T* row) { helper.WriteHorzLine(0, y, width, row); };
  return io;
}

// The body of the shrink (erosion) or grow (dilation) by a disc of the given radius, rows
// written back one at a time.
TMaskFilterBody MorphologyBody(TMorphologyKind kind, int32_t radius);
