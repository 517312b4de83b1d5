#pragma once
// The Gaussian kernel of the mask feather and the blur of one line of mask values.

#include <cstdint>
#include <vector>

// Integer Gaussian weights for offsets -Radius ... Radius with w(0) = 255, reaching about
// 1/255 at the radius. Only offsets -Radius ... Radius - 1 take part in the convolution.
struct TBlurKernel {
  int Radius = 0;
  std::vector<int32_t> Weights;  // w(-Radius) ... w(Radius)
  std::vector<int64_t> Prefix;   // Prefix[k] = sum of w(o) for -Radius <= o < k - Radius
  int64_t Total = 0;             // sum of the 2 * Radius weights used

  explicit TBlurKernel(float blurRadius);

  int32_t Weight(int offset) const { return Weights[offset + Radius]; }
  // Sum of the weights of offsets from .. to - 1 (both within -Radius ... Radius).
  int64_t Span(int from, int to) const { return Prefix[to + Radius] - Prefix[from + Radius]; }
};

// Work memory of the line blur, allocated once for lines of up to Capacity pixels.
class TBlurLineBuffer {
public:
  explicit TBlurLineBuffer(int capacity);

  // out[l] = (sum over o = -r ... r - 1 of w(o) * in[clamp(l + o)]) div Total, accumulated
  // run by run; in and out may not overlap.
  void BlurLine(const TBlurKernel& kernel, const uint8_t* in, uint8_t* out, int count);
  void BlurLine(const TBlurKernel& kernel, const uint16_t* in, uint16_t* out, int count);

private:
  template <class T>
  void Blur(const TBlurKernel& kernel, const T* in, T* out, int count);

  std::vector<int32_t> FRunLength;  // for each pixel, the rest of its run of equal values
};
