/*
 * Create keeps the vector's capacity when the count shrinks, so only Free gives memory back.
 */
#include "core/bitmap/Core.Bitmap.Transformation.PointBuffer.h"

void TPointBuffer::Create(int count) { Points.resize(count > 0 ? count : 0); }

// clear() would keep the capacity; here the temporary takes it and releases it.
void TPointBuffer::Free() { std::vector<TPoint>().swap(Points); }
