#include "core/bitmap/Core.Bitmap.Blur.Kernel.h"

#include <algorithm>
#include <cmath>

namespace {

// ln(255): the kernel's reach in units of 2 sigma squared.
constexpr double kLn255 = 5.54126354515843;

int CeilPositive(float v) {
  const int t = static_cast<int>(v);
  return v - static_cast<float>(t) > 0.0f ? t + 1 : t;
}

}  // namespace

TBlurKernel::TBlurKernel(float blurRadius) {
  const double r2 = static_cast<double>(blurRadius) * static_cast<double>(blurRadius);
  const float t = static_cast<float>(r2 / (-2.0 * std::log(1.0 / 255.0)));
  const float sigma = std::sqrt(t);
  const float a = static_cast<float>(2.0 * static_cast<double>(sigma) * static_cast<double>(sigma));
  const float reach = static_cast<float>(static_cast<double>(a) * kLn255);
  Radius = std::max(1, CeilPositive(std::sqrt(reach)));

  Weights.resize(2 * Radius + 1);
  Weights[Radius] = 255;
  for (int i = 1; i <= Radius; ++i) {
    const double w = 255.0 * std::exp(-static_cast<double>(i) * i / static_cast<double>(a));
    Weights[Radius + i] = Weights[Radius - i] = static_cast<int32_t>(w);
  }
  Prefix.assign(2 * Radius + 1, 0);
  for (int k = 1; k <= 2 * Radius; ++k) Prefix[k] = Prefix[k - 1] + Weights[k - 1];
  Total = Prefix[2 * Radius];
}

TBlurLineBuffer::TBlurLineBuffer(int capacity) : FRunLength(std::max(capacity, 0)) {}

void TBlurLineBuffer::BlurLine(const TBlurKernel& kernel, const uint8_t* in, uint8_t* out, int count) {
  Blur(kernel, in, out, count);
}

void TBlurLineBuffer::BlurLine(const TBlurKernel& kernel, const uint16_t* in, uint16_t* out, int count) {
  Blur(kernel, in, out, count);
}

template <class T>
void TBlurLineBuffer::Blur(const TBlurKernel& kernel, const T* in, T* out, int count) {
  if (count <= 0) return;
  int32_t* runs = FRunLength.data();
  runs[count - 1] = 1;
  for (int i = count - 2; i >= 0; --i) runs[i] = in[i] == in[i + 1] ? runs[i + 1] + 1 : 1;

  const int r = kernel.Radius;
  for (int l = 0; l < count; ++l) {
    const int lo = l - r, hi = l + r;  // window positions lo ... hi - 1
    // A window inside one run is that run's value: the weights sum to Total.
    if (lo >= 0 && hi <= count && runs[lo] >= hi - lo) {
      out[l] = in[lo];
      continue;
    }
    // 64-bit: a 16-bit mask times the total of a wide kernel passes 2^31.
    int64_t sum = 0;
    if (lo < 0) sum += static_cast<int64_t>(in[0]) * kernel.Span(-r, std::min(hi, 0) - l);
    const int end = std::min(hi, count);
    for (int p = std::max(lo, 0); p < end;) {
      const int len = std::min(runs[p], end - p);
      sum += static_cast<int64_t>(in[p]) * kernel.Span(p - l, p + len - l);
      p += len;
    }
    if (hi > count) sum += static_cast<int64_t>(in[count - 1]) * kernel.Span(std::max(lo, count) - l, r);
    out[l] = static_cast<T>(sum / kernel.Total);
  }
}
