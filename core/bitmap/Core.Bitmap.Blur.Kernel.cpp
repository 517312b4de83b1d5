#include "core/bitmap/Core.Bitmap.Blur.Kernel.h"

#include "core/Core.TargetClones.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace {

// ln(255): the kernel's reach in units of 2 sigma squared.
constexpr double kLn255 = 5.54126354515843;

// ceil(v) for 0 <= v; MaxReach for larger values and NaN.
int64_t CeilReach(float v) {
  if (!(v < static_cast<float>(TBlurKernel::MaxReach))) return TBlurKernel::MaxReach;
  const int64_t t = static_cast<int64_t>(v);
  return v - static_cast<float>(t) > 0.0f ? t + 1 : t;
}

// The weight of offset +-i; it never grows with i.
int32_t GaussWeight(int64_t i, float a) {
  return static_cast<int32_t>(255.0 * std::exp(-static_cast<double>(i) * static_cast<double>(i) / static_cast<double>(a)));
}

// The sum of the weights of offsets from ... to - 1, a run of equal weights at a time: the
// weights take at most 256 values, and the end of each run is found by bisection.
int64_t WeightSum(int64_t from, int64_t to, float a) {
  int64_t sum = 0;
  for (int64_t i = from; i < to;) {
    const int32_t w = GaussWeight(i, a);
    if (w == 0) break;
    int64_t last = i, beyond = to;  // w(last) == w, and w(beyond) < w or beyond == to
    while (beyond - last > 1) {
      const int64_t mid = last + (beyond - last) / 2;
      (GaussWeight(mid, a) == w ? last : beyond) = mid;
    }
    sum += int64_t(w) * (last - i + 1);
    i = last + 1;
  }
  return sum;
}

}  // namespace

TBlurKernel::TBlurKernel(float blurRadius, int extent) {
  const double r2 = static_cast<double>(blurRadius) * static_cast<double>(blurRadius);
  const float t = static_cast<float>(r2 / (-2.0 * std::log(1.0 / 255.0)));
  const float sigma = std::sqrt(t);
  const float a = static_cast<float>(2.0 * static_cast<double>(sigma) * static_cast<double>(sigma));
  const float reach = static_cast<float>(static_cast<double>(a) * kLn255);
  const int64_t fullRadius = std::max<int64_t>(1, CeilReach(std::sqrt(reach)));
  const int folded = std::max(extent, 2);
  Radius = static_cast<int>(std::min<int64_t>(fullRadius, folded));

  Weights.resize(2 * static_cast<size_t>(Radius) + 1);
  Weights[Radius] = 255;
  for (int i = 1; i <= Radius; ++i) Weights[Radius + i] = Weights[Radius - i] = GaussWeight(i, a);
  if (fullRadius > Radius) {
    Weights[2 * Radius - 1] = Weights[1] = WeightSum(Radius - 1, fullRadius, a);
    Weights[0] = Weights[2 * Radius] = GaussWeight(fullRadius, a);
  }
  for (int o = -Radius; o < Radius; ++o) Total += Weight(o);
}

namespace {

// Exact n div d for 0 <= n < 2^Bits (Bits <= 31) as a multiplication and a shift, which
// vectorises where a division does not: with 2^l >= d and m = ceil(2^(Bits + l) / d), the
// quotient is (n * m) >> (Bits + l) for every such n.
struct TExactDivision {
  uint32_t Multiplier = 0;
  int Shift = 0;

  TExactDivision() = default;
  TExactDivision(int64_t divisor, int bits) {
    int l = 0;
    while ((int64_t(1) << l) < divisor) ++l;
    Shift = bits + l;
    Multiplier = static_cast<uint32_t>(((uint64_t(1) << Shift) + divisor - 1) / divisor);
  }
};

// Sums[i] (+)= w * (A[i] + B[i]): a pair of offsets of equal weight.
template <class TSum, class T>
VELMIRA_AVX2_CLONES void SumPair(TSum* sums, const T* a, const T* b, TSum w, size_t n) {
  for (size_t i = 0; i < n; ++i) sums[i] += w * (static_cast<TSum>(a[i]) + b[i]);
}

template <class TSum, class T>
VELMIRA_AVX2_CLONES void SumOne(TSum* sums, const T* a, TSum w, size_t n, bool first) {
  if (first)
    for (size_t i = 0; i < n; ++i) sums[i] = w * a[i];
  else
    for (size_t i = 0; i < n; ++i) sums[i] += w * a[i];
}

template <class T>
VELMIRA_AVX2_CLONES void DivideExactly(const int32_t* sums, TExactDivision d, size_t n, T* out) {
  for (size_t i = 0; i < n; ++i)
    out[i] = static_cast<T>((static_cast<uint64_t>(static_cast<uint32_t>(sums[i])) * d.Multiplier) >> d.Shift);
}

template <class T>
void DivideExactly(const int64_t* sums, int64_t total, size_t n, T* out) {
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<T>(sums[i] / total);
}

// One pass over N values: Around(o) gives the values at offset o (-r ... r - 1) of every
// position at once; offsets o and -o share their weight.
template <class TSum, class T, class TAround>
void Convolve(const TBlurKernel& k, size_t n, TSum* sums, TAround around) {
  const int r = k.Radius;
  SumOne<TSum, T>(sums, around(0), k.Weight(0), n, true);
  SumOne<TSum, T>(sums, around(-r), k.Weight(-r), n, false);
  for (int o = 1; o < r; ++o) SumPair<TSum, T>(sums, around(o), around(-o), k.Weight(o), n);
}

template <class T, class TSum>
class TRowBlur {
public:
  TRowBlur(const TBlurKernel& kernel, int width, int height, const TRowStream<T>& io)
      : FKernel(kernel), FWidth(width), FHeight(height), FIO(io),
        FRingRows(std::min(2 * kernel.Radius, height)), FRing(static_cast<size_t>(FRingRows) * width),
        FColumns(width), FPadded(width + 2 * static_cast<size_t>(kernel.Radius)), FSums(width), FOut(width) {
    if constexpr (std::is_same_v<TSum, int32_t>)
      FDivision = TExactDivision(kernel.Total, std::bit_width(static_cast<uint64_t>(Full() * kernel.Total)));
  }

  void Run(int first, int last) {
    const int r = FKernel.Radius;
    int next = std::max(first - r, 0);
    for (int y = first; y < last; ++y) {
      for (; next <= std::min(y + r - 1, FHeight - 1); ++next) FIO.ReadRow(next, Row(next));
      Convolve<TSum, T>(FKernel, FWidth, FSums.data(), [&](int o) { return Row(std::clamp(y + o, 0, FHeight - 1)); });
      Divide(FColumns.data());
      std::copy(FColumns.begin(), FColumns.end(), FPadded.begin() + r);
      std::fill_n(FPadded.begin(), r, FColumns.front());
      std::fill_n(FPadded.end() - r, r, FColumns.back());
      Convolve<TSum, T>(FKernel, FWidth, FSums.data(), [&](int o) { return FPadded.data() + r + o; });
      Divide(FOut.data());
      FIO.WriteRow(y, FOut.data());
      if (FIO.RowDone) FIO.RowDone();
    }
  }

private:
  static int64_t Full() { return std::numeric_limits<T>::max(); }
  T* Row(int j) { return &FRing[(j % FRingRows) * static_cast<size_t>(FWidth)]; }

  void Divide(T* out) {
    if constexpr (std::is_same_v<TSum, int32_t>) DivideExactly(FSums.data(), FDivision, FWidth, out);
    else DivideExactly(FSums.data(), FKernel.Total, FWidth, out);
  }

  const TBlurKernel& FKernel;
  int FWidth, FHeight;
  const TRowStream<T>& FIO;
  // Input rows: the 2r around the current one, or all of them when there are fewer.
  int FRingRows;
  std::vector<T> FRing;
  std::vector<T> FColumns;  // the column pass of the current row
  std::vector<T> FPadded;   // the same with its first and last values repeated r times
  std::vector<TSum> FSums;
  std::vector<T> FOut;
  TExactDivision FDivision;
};

}  // namespace

template <class T>
void BlurRows(const TBlurKernel& kernel, int width, int height, const TRowStream<T>& io) {
  BlurRows<T>(kernel, width, height, 0, height, io);
}

template <class T>
void BlurRows(const TBlurKernel& kernel, int width, int height, int first, int last, const TRowStream<T>& io) {
  first = std::max(first, 0);
  last = std::min(last, height);
  if (width <= 0 || first >= last) return;
  // 32-bit sums while every value times the weights' total stays below 2^30, which also
  // keeps the division's multiplier within 32 bits.
  if (std::numeric_limits<T>::max() * kernel.Total < (int64_t(1) << 30))
    TRowBlur<T, int32_t>(kernel, width, height, io).Run(first, last);
  else
    TRowBlur<T, int64_t>(kernel, width, height, io).Run(first, last);
}

template void BlurRows<uint8_t>(const TBlurKernel&, int, int, const TRowStream<uint8_t>&);
template void BlurRows<uint16_t>(const TBlurKernel&, int, int, const TRowStream<uint16_t>&);
template void BlurRows<uint8_t>(const TBlurKernel&, int, int, int, int, const TRowStream<uint8_t>&);
template void BlurRows<uint16_t>(const TBlurKernel&, int, int, int, int, const TRowStream<uint16_t>&);
