#pragma once
// The source positions of a piece's destination pixels, row by row; (-1, -1) marks a pixel
// whose source lies outside.

#include "engine/base/ZTK.Types.h"

#include <vector>

struct TPointBuffer {
  std::vector<TPoint> Points;

  // Room for count points, which the caller writes: a buffer used again keeps its old
  // values rather than clearing them.
  void Create(int count);
  TPoint* Data() { return Points.data(); }
  const TPoint* Data() const { return Points.data(); }
  int Count() const { return static_cast<int>(Points.size()); }
  // Releases the memory; Count becomes 0.
  void Free();
};
