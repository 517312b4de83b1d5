#include "core/bitmap/Core.Bitmap.Morphology.h"

#include "core/Core.TargetClones.h"

#include <algorithm>
#include <cmath>
#include <limits>

std::vector<int16_t> DiscTable(int radius) {
  std::vector<int16_t> table(2 * radius + 1);
  table[radius] = static_cast<int16_t>(radius);
  for (int d = 1; d <= radius; ++d) {
    const float off = static_cast<float>(d) - 0.5f;
    const float sq = static_cast<float>(radius) * static_cast<float>(radius) - off * off;
    const auto h = static_cast<int16_t>(std::nearbyint(std::sqrt(sq)));
    table[radius + d] = table[radius - d] = h;
  }
  return table;
}

namespace {

template <class T, bool IsMax>
[[gnu::always_inline]] inline T Extreme(T a, T b) {
  return IsMax ? std::max(a, b) : std::min(a, b);
}

// Into = extreme(Into, A, B), element-wise.
template <class T, bool IsMax>
VELMIRA_AVX2_CLONES void CombineRows(T* into, const T* a, const T* b, size_t count) {
  for (size_t i = 0; i < count; ++i) into[i] = Extreme<T, IsMax>(into[i], Extreme<T, IsMax>(a[i], b[i]));
}

// Into = extreme(Into, From), element-wise.
template <class T, bool IsMax>
VELMIRA_AVX2_CLONES void CombineRow(T* into, const T* from, size_t count) {
  for (size_t i = 0; i < count; ++i) into[i] = Extreme<T, IsMax>(into[i], from[i]);
}

// Rows y - c ... y + c of the input stay in a ring of 2c + 1 rows. For row y, V_k (the
// extreme of each column over rows y - k ... y + k) grows from V_0 = row y; once V_k is
// known, every disc column d with half-height h(d) = k adds V_k shifted by d. V carries c
// zeros on each side, the positions outside the image; rows outside it are a zero row.
template <class T, bool IsMax>
class TDiscFilter {
public:
  TDiscFilter(int width, int height, int radius, const TRowStream<T>& io)
      : FWidth(width), FHeight(height), FRadius(radius), FIO(io), FDisc(DiscTable(radius)),
        FRing((2 * radius + 1) * static_cast<size_t>(width)), FZeroRow(width, T(0)),
        FReach(width + 2 * static_cast<size_t>(radius), T(0)), FOut(width) {}

  void Run() {
    for (int j = 0; j < FRadius && j < FHeight; ++j) FIO.ReadRow(j, Row(j));
    for (int y = 0; y < FHeight; ++y) {
      if (y + FRadius < FHeight) FIO.ReadRow(y + FRadius, Row(y + FRadius));
      ProduceRow(y);
      FIO.WriteRow(y, FOut.data());
      if (FIO.RowDone) FIO.RowDone();
    }
  }

private:
  T* Row(int j) { return &FRing[(j % (2 * FRadius + 1)) * static_cast<size_t>(FWidth)]; }
  const T* RowOrZero(int j) { return (j < 0 || j >= FHeight) ? FZeroRow.data() : Row(j); }

  void ProduceRow(int y) {
    const size_t w = FWidth;
    T* reach = FReach.data() + FRadius;
    std::copy_n(Row(y), w, reach);
    std::fill(FOut.begin(), FOut.end(), IsMax ? T(0) : std::numeric_limits<T>::max());
    for (int k = 0; k <= FRadius; ++k) {
      if (k > 0) CombineRows<T, IsMax>(reach, RowOrZero(y - k), RowOrZero(y + k), w);
      for (int d = -FRadius; d <= FRadius; ++d)
        if (FDisc[d + FRadius] == k) CombineRow<T, IsMax>(FOut.data(), reach + d, w);
    }
  }

  int FWidth, FHeight, FRadius;
  const TRowStream<T>& FIO;
  std::vector<int16_t> FDisc;
  std::vector<T> FRing;
  std::vector<T> FZeroRow;
  std::vector<T> FReach;
  std::vector<T> FOut;
};

}  // namespace

template <class T>
void Morphology(TMorphologyKind kind, int width, int height, int radius, const TRowStream<T>& io) {
  if (width <= 0 || height <= 0 || radius < 1) return;
  // From radius width + height on the disc covers the whole image from every pixel, so a
  // larger radius changes nothing; capping it keeps the half-heights in 16 bits and the
  // row ring at the image's size.
  radius = static_cast<int>(std::min<int64_t>(radius, int64_t(width) + height));
  if (kind == TMorphologyKind::Grow)
    TDiscFilter<T, true>(width, height, radius, io).Run();
  else
    TDiscFilter<T, false>(width, height, radius, io).Run();
}

template void Morphology<uint8_t>(TMorphologyKind, int, int, int, const TRowStream<uint8_t>&);
template void Morphology<uint16_t>(TMorphologyKind, int, int, int, const TRowStream<uint16_t>&);
