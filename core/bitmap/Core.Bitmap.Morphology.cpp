#include "core/bitmap/Core.Bitmap.Morphology.h"

#include <cmath>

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

// The extreme of two values for one kind: minimum for shrink, maximum for grow.
template <class T, bool IsMax>
struct TExtreme {
  static T Of(T a, T b) { return IsMax ? (a > b ? a : b) : (a < b ? a : b); }
  static bool Better(T a, T b) { return IsMax ? a > b : a < b; }
};

template <class T, bool IsMax>
class TDiscFilter {
  using E = TExtreme<T, IsMax>;

public:
  TDiscFilter(int width, int height, int radius, T full, const TMorphologyIO<T>& io)
      : FWidth(width), FHeight(height), FRadius(radius), FAbsorbing(IsMax ? full : T(0)), FIO(io),
        FDisc(DiscTable(radius)), FRing((radius + 1) * static_cast<size_t>(width)),
        FVectors((width + 1) * static_cast<size_t>(radius + 1), T(0)), FColumns(width + 2 * radius),
        FOut(width), FRowPtr(radius + 1), FZeroRow(width, T(0)) {
    // Columns outside the image share the all-zero vector stored after the real ones.
    const T* zero = &FVectors[width * static_cast<size_t>(radius + 1)];
    for (int x = -radius; x < width + radius; ++x)
      FColumns[x + radius] = (x < 0 || x >= width) ? zero : &FVectors[x * static_cast<size_t>(radius + 1)];
  }

  void Run() {
    for (int j = 0; j <= FRadius; ++j) ReadIntoRing(j);
    InitVectors();
    for (int y = 0; y < FHeight; ++y) {
      if (y > 0) {
        ReadIntoRing(y + FRadius);
        UpdateVectors(y);
      }
      ProduceRow();
      FIO.WriteRow(y, FOut.data());
      if (FIO.RowDone) FIO.RowDone();
    }
  }

private:
  T* Row(int j) { return &FRing[(j % (FRadius + 1)) * static_cast<size_t>(FWidth)]; }
  T At(int j, int x) { return (j < 0 || j >= FHeight) ? T(0) : Row(j)[x]; }
  T* Vector(int x) { return &FVectors[x * static_cast<size_t>(FRadius + 1)]; }

  void ReadIntoRing(int j) {
    if (j < FHeight) FIO.ReadRow(j, Row(j));
  }

  // Row 0: V[k] is the extreme over rows -k ... k, the rows above the image being 0.
  void InitVectors() {
    for (int x = 0; x < FWidth; ++x) {
      T* v = Vector(x);
      v[0] = At(0, x);
      for (int k = 1; k <= FRadius; ++k) v[k] = E::Of(E::Of(v[k - 1], At(k, x)), T(0));
    }
  }

  // From row y - 1 to row y: V[k] <- extreme(old V[k - 1], row y + k - 1, row y + k).
  void UpdateVectors(int y) {
    for (int j = 0; j <= FRadius; ++j) FRowPtr[j] = y + j < FHeight ? Row(y + j) : FZeroRow.data();
    const T* const* rows = FRowPtr.data();
    for (int x = 0; x < FWidth; ++x) {
      T* v = Vector(x);
      T lower = rows[FRadius][x];
      for (int k = FRadius; k >= 1; --k) {
        const T upper = rows[k - 1][x];
        v[k] = E::Of(v[k - 1], E::Of(upper, lower));
        lower = upper;
      }
      v[0] = rows[0][x];
    }
  }

  T Reach(int x, int d) { return FColumns[x + d + FRadius][FDisc[d + FRadius]]; }

  // Scans offsets from hi down to lo; only a strictly better value replaces the current
  // one, so the rightmost of equal extremes stays and postpones the next full scan.
  void Scan(int x, int lo, int hi, T& current, int& offset) {
    for (int d = hi; d >= lo; --d) {
      const T v = Reach(x, d);
      if (E::Better(v, current)) {
        current = v;
        offset = d;
      }
    }
  }

  void ProduceRow() {
    T current = Reach(0, FRadius);
    int offset = FRadius;
    Scan(0, -FRadius, FRadius - 1, current, offset);
    FOut[0] = current;
    for (int x = 1; x < FWidth; ++x) {
      --offset;
      if (offset < 0) {
        current = Reach(x, FRadius);
        offset = FRadius;
        Scan(x, -FRadius, FRadius - 1, current, offset);
      } else if (current != FAbsorbing) {
        // Columns that moved into the left half lost reach; the kept one gained some.
        current = Reach(x, FRadius);
        offset = FRadius;
        Scan(x, 0, FRadius - 1, current, offset);
      }
      FOut[x] = current;
    }
  }

  int FWidth, FHeight, FRadius;
  T FAbsorbing;
  const TMorphologyIO<T>& FIO;
  std::vector<int16_t> FDisc;
  std::vector<T> FRing;
  std::vector<T> FVectors;
  std::vector<const T*> FColumns;
  std::vector<T> FOut;
  std::vector<const T*> FRowPtr;  // rows y ... y + Radius of the current step
  std::vector<T> FZeroRow;
};

}  // namespace

template <class T>
void Morphology(TMorphologyKind kind, int width, int height, int radius, T full, const TMorphologyIO<T>& io) {
  if (width <= 0 || height <= 0 || radius < 1) return;
  if (kind == TMorphologyKind::Grow)
    TDiscFilter<T, true>(width, height, radius, full, io).Run();
  else
    TDiscFilter<T, false>(width, height, radius, full, io).Run();
}

template void Morphology<uint8_t>(TMorphologyKind, int, int, int, uint8_t, const TMorphologyIO<uint8_t>&);
template void Morphology<uint16_t>(TMorphologyKind, int, int, int, uint16_t, const TMorphologyIO<uint16_t>&);
