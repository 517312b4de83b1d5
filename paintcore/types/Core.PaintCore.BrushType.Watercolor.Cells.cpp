#include "paintcore/types/Core.PaintCore.BrushType.Watercolor.Cells.h"

#include <algorithm>

namespace {

constexpr int32_t Shift = 8;
constexpr int32_t One = 1 << Shift;
constexpr int32_t Fraction = One - 1;

// The floors of (start + k x step) / divisor for k = 0, 1, 2, ..., divisor above 0: the first
// whole, then each one's growth over the one before, from the remainders alone. T is wide
// enough for start, step and divisor; the step's division waits for the first growth, which
// an edge crossing one cell side never asks for.
template <class T>
class TFloorSteps {
public:
  TFloorSteps(T start, T step, T divisor)
      : FQuotient(FloorDiv(start, divisor)), FRemainder(start - FQuotient * divisor), FStep(step), FDivisor(divisor) {}
  T First() const { return FQuotient; }
  T Next() {
    Step();
    T growth = FStepQuotient;
    FRemainder += FStepRemainder;
    if (FRemainder >= FDivisor) {
      FRemainder -= FDivisor;
      ++growth;
    }
    return growth;
  }

  // The growth over the next n steps together, as n calls of Next would sum it.
  T Skip(int64_t n) {
    if (n <= 0) return 0;
    Step();
    // Remainders lie in [0, divisor): the sum stays far within 64 bits.
    const int64_t sum = int64_t(FRemainder) + n * int64_t(FStepRemainder);
    const int64_t carry = sum / int64_t(FDivisor);
    FRemainder = T(sum - carry * int64_t(FDivisor));
    return T(n * int64_t(FStepQuotient) + carry);
  }

private:
  void Step() {
    if (FStepped) return;
    FStepQuotient = FloorDiv(FStep, FDivisor);
    FStepRemainder = FStep - FStepQuotient * FDivisor;
    FStepped = true;
  }
  static T FloorDiv(T a, T b) {
    const T q = a / b;
    return a % b < 0 ? q - 1 : q;
  }

  T FQuotient, FRemainder, FStep, FDivisor;
  T FStepQuotient = 0, FStepRemainder = 0;
  bool FStepped = false;
};

// The non-zero rule on twice the area covered, in cell units of 2 x 256 x 256.
uint8_t Coverage(int64_t doubleArea) {
  const int64_t level = doubleArea >> (2 * Shift + 1 - 8);
  const int64_t magnitude = level < 0 ? -level : level;
  return static_cast<uint8_t>(std::min<int64_t>(magnitude, 255));
}

}  // namespace

void TPaintCoreWatercolorCells::Begin(int32_t width, int32_t height) {
  // Rows a polygon left unswept (a raise between its edges and its sweep) start clean.
  const std::size_t stride = std::size_t(FWidth) + 1;
  for (int32_t y = FTop; y <= FBottom; ++y)
    std::fill_n(FCells.begin() + std::ptrdiff_t(std::size_t(y) * stride), stride, TCell{});
  FWidth = std::max(width, 0);
  FHeight = std::max(height, 0);
  const std::size_t cells = (std::size_t(FWidth) + 1) * std::size_t(FHeight);
  if (FCells.size() < cells) FCells.resize(cells);
  FTop = FHeight;
  FBottom = -1;
}

inline void TPaintCoreWatercolorCells::Add(TCell* row, int32_t ex, int32_t cover, int32_t area) {
  if (ex >= FWidth) return;
  TCell& cell = row[ex < 0 ? 0 : ex + 1];
  // Wrapping sums: an outline wound round a cell often enough is past any exact count anyway.
  cell.Cover = static_cast<int32_t>(uint32_t(cell.Cover) + uint32_t(cover));
  cell.Area = static_cast<int32_t>(uint32_t(cell.Area) + uint32_t(area));
}

void TPaintCoreWatercolorCells::RowSpan(int32_t ey, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (y1 == y2 || ey < 0 || ey >= FHeight) return;
  const int32_t ex1 = x1 >> Shift, ex2 = x2 >> Shift;
  const int32_t fx1 = x1 & Fraction, fx2 = x2 & Fraction;
  const int32_t height = y2 - y1;
  FTop = std::min(FTop, ey);
  FBottom = std::max(FBottom, ey);
  TCell* row = FCells.data() + std::size_t(ey) * (std::size_t(FWidth) + 1);
  if (ex1 == ex2) {
    Add(row, ex1, height, (fx1 + fx2) * height);
    return;
  }
  // The products stay within 256 x 256; the division is narrow unless the edge is so wide
  // that two remainders could add up past 32 bits.
  const int64_t width = x2 > x1 ? int64_t(x2) - x1 : int64_t(x1) - x2;
  if (width < (int64_t(1) << 30)) RowSpanIn<int32_t>(row, x1, y1, x2, y2);
  else RowSpanIn<int64_t>(row, x1, y1, x2, y2);
}

template <class T>
void TPaintCoreWatercolorCells::RowSpanIn(TCell* row, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t ex1 = x1 >> Shift, ex2 = x2 >> Shift;
  const int32_t fx1 = x1 & Fraction, fx2 = x2 & Fraction;
  const int32_t height = y2 - y1;
  // The heights at which the edge leaves each cell through its side, rounded down.
  const bool rightward = x2 > x1;
  const int32_t entry = rightward ? One : 0;
  const int32_t step = rightward ? 1 : -1;
  TFloorSteps<T> crossings(T(rightward ? One - fx1 : fx1) * height, T(One) * height,
                           rightward ? T(int64_t(x2) - x1) : T(int64_t(x1) - x2));
  auto part = static_cast<int32_t>(crossings.First());
  Add(row, ex1, part, (fx1 + entry) * part);
  int32_t y = y1 + part;
  for (int32_t ex = ex1 + step; ex != ex2; ex += step) {
    part = static_cast<int32_t>(crossings.Next());
    Add(row, ex, part, One * part);
    y += part;
  }
  part = y2 - y;
  Add(row, ex2, part, (fx2 + One - entry) * part);
}

void TPaintCoreWatercolorCells::Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  if (y1 == y2) return;
  const int32_t ey1 = y1 >> Shift, ey2 = y2 >> Shift;
  if (ey1 == ey2) {
    RowSpan(ey1, x1, y1 & Fraction, x2, y2 & Fraction);
    return;
  }
  // 256 times the width and the height must fit the narrow type.
  const int64_t dx = int64_t(x2) - x1, dy = int64_t(y2) - y1;
  constexpr int64_t Narrow = int64_t(1) << 22;
  if (dx > -Narrow && dx < Narrow && dy > -Narrow && dy < Narrow) LineIn<int32_t>(x1, y1, x2, y2);
  else LineIn<int64_t>(x1, y1, x2, y2);
}

template <class T>
void TPaintCoreWatercolorCells::LineIn(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
  const int32_t ey1 = y1 >> Shift, ey2 = y2 >> Shift;
  const int32_t fy1 = y1 & Fraction, fy2 = y2 & Fraction;
  // The places at which the edge crosses each row's lower or upper side, rounded down.
  const auto dx = T(int64_t(x2) - x1);
  const bool downward = y2 > y1;
  TFloorSteps<T> crossings(T(downward ? One - fy1 : fy1) * dx, T(One) * dx,
                           downward ? T(int64_t(y2) - y1) : T(int64_t(y1) - y2));
  const int32_t exit = downward ? One : 0;
  const int32_t step = downward ? 1 : -1;
  auto from = static_cast<int32_t>(x1 + crossings.First());
  RowSpan(ey1, x1, fy1, from, exit);
  int32_t ey = ey1 + step;
  // Rows before the grid count for nothing: their crossings are summed in one step.
  const int32_t firstRow = downward ? 0 : FHeight - 1;
  if (downward ? ey < firstRow : ey > firstRow) {
    const int32_t target = downward ? std::min(firstRow, ey2) : std::max(firstRow, ey2);
    from = static_cast<int32_t>(from + crossings.Skip(downward ? int64_t(target) - ey : int64_t(ey) - target));
    ey = target;
  }
  for (; ey != ey2; ey += step) {
    // Past the grid's far side, the rest of the edge counts for nothing either.
    if (downward ? ey >= FHeight : ey < 0) return;
    const auto to = static_cast<int32_t>(from + crossings.Next());
    RowSpan(ey, from, One - exit, to, exit);
    from = to;
  }
  RowSpan(ey2, from, One - exit, x2, fy2);
}

void TPaintCoreWatercolorCells::SweepRow(int32_t ey, uint8_t* alphas) {
  TCell* cells = FCells.data() + std::size_t(ey) * (std::size_t(FWidth) + 1);
  int64_t cover = cells[0].Cover;
  cells[0] = {};
  for (int32_t x = 0; x < FWidth; ++x) {
    TCell& cell = cells[x + 1];
    cover += cell.Cover;
    alphas[x] = Coverage(cover * 2 * One - cell.Area);
    cell = {};
  }
}
