#include "core/bitmap/Core.Bitmap.Transformation.PointBuffer.h"

void TPointBuffer::Create(int count) { Points.assign(count > 0 ? count : 0, TPoint{}); }

void TPointBuffer::Free() { std::vector<TPoint>().swap(Points); }
