#pragma once
// The Gaussian kernel of the mask feather and the blur of a mask with it.

#include "core/bitmap/Core.Bitmap.RowStream.h"

#include <cstdint>
#include <vector>

// Integer Gaussian weights for offsets -Radius ... Radius with w(0) = 255, reaching about
// 1/255 at the radius. Only offsets -Radius ... Radius - 1 take part in the convolution.
struct TBlurKernel {
  int Radius = 0;
  std::vector<int32_t> Weights;  // w(-Radius) ... w(Radius)
  int64_t Total = 0;             // sum of the 2 * Radius weights used

  explicit TBlurKernel(float blurRadius);

  int32_t Weight(int offset) const { return Weights[offset + Radius]; }
};

// The blur of a Width x Height mask streamed row by row: each output row is the column pass
// (over rows clamped to the image) followed by the row pass, the way the columns-then-rows
// definition gives it, out[l] = (sum over o = -r ... r - 1 of w(o) * in[clamp(l + o)]) div
// Total in each pass. Whole rows are summed at once, in vectors. Reading runs Radius - 1 rows
// ahead of writing.
template <class T>
void BlurRows(const TBlurKernel& kernel, int width, int height, const TRowStream<T>& io);
