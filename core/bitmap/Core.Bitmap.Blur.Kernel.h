#pragma once
// The Gaussian kernel of the mask feather and the blur of a mask with it.

#include "core/bitmap/Core.Bitmap.RowStream.h"

#include <cstdint>
#include <vector>

// Integer Gaussian weights for offsets -Radius ... Radius with w(0) = 255, reaching about
// 1/255 at the radius. Only offsets -Radius ... Radius - 1 take part in the convolution.
//
// Offsets at or beyond the mask's longest side (extent) all read the mask's first or last
// value, so a reach beyond it is folded in: Radius becomes the extent, the weights of the
// offsets from extent - 1 on are summed into the offsets +-(extent - 1), and the lone
// weight at -Radius becomes w(reach). Every result stays as the full kernel gives it, while
// the cost is bounded by the mask's size. The reach itself is capped at MaxReach.
struct TBlurKernel {
  // Far beyond any mask side, and small enough for the weights' total to keep 16-bit sums
  // within 64 bits.
  static constexpr int64_t MaxReach = int64_t(1) << 30;
  // The longest mask side there is.
  static constexpr int DefaultExtent = 32768;

  int Radius = 0;
  std::vector<int64_t> Weights;  // w(-Radius) ... w(Radius)
  int64_t Total = 0;             // sum of the 2 * Radius weights used

  explicit TBlurKernel(float blurRadius, int extent = DefaultExtent);

  int64_t Weight(int offset) const { return Weights[offset + Radius]; }
};

// The blur of a Width x Height mask streamed row by row: each output row is the column pass
// (over rows clamped to the image) followed by the row pass, the way the columns-then-rows
// definition gives it, out[l] = (sum over o = -r ... r - 1 of w(o) * in[clamp(l + o)]) div
// Total in each pass. Whole rows are summed at once, in vectors. Reading runs Radius - 1 rows
// ahead of writing.
template <class T>
void BlurRows(const TBlurKernel& kernel, int width, int height, const TRowStream<T>& io);
// The output rows first <= y < last of the same blur alone, reading only the input rows they
// need (from first - Radius on), so that bands of one image can be blurred into another on
// several threads, each row as the whole blur gives it. Each call keeps 2 x Radius input rows
// (at most height).
template <class T>
void BlurRows(const TBlurKernel& kernel, int width, int height, int first, int last, const TRowStream<T>& io);
