#pragma once
// A watercolour layer's coverage summed in a dense grid of cells, one per pixel: each edge adds
// the cover (the height it spans in the cell) and the area (twice the part of the cell left of
// it, times the height) of every cell it crosses, in 24.8 fixed point, with the crossings
// rounded down as the cell and scanline method rounds them; a sweep then turns each row's
// running cover into coverage by the non-zero rule, |area >> 9| up to 255. The sums are those
// the method's sorted cell list adds up, so the coverage is the same, but a small polygon of
// many short edges costs no sort of the cells they revisit. The grid holds eight bytes per
// pixel, and is meant for small masks.

#include <cstdint>
#include <vector>

class TPaintCoreWatercolorCells {
public:
  // The most cells a grid is used for. The sweep visits every cell, and on larger masks the
  // outline crosses too few of them for that to beat sorting the ones it crosses.
  static constexpr int64_t MaxCells = int64_t(1) << 14;

  // Starts a polygon on a width x height mask. Cells left of the mask keep their cover in one
  // column before the first, cells right of it and rows off the mask do not count.
  void Begin(int32_t width, int32_t height);
  // One edge, in 24.8 fixed point.
  void Line(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Hands every row that edges touched to write(y, alphas), alphas holding the coverage
  // (0..255, 0 outside) of the mask's width pixels, and clears the grid for the next polygon.
  template <class Write>
  void Sweep(Write write);

private:
  struct TCell {
    int32_t Cover = 0;
    int32_t Area = 0;
  };

  // The part of an edge inside row ey, from (x1, y1) to (x2, y2), y in the row's 0..256.
  void RowSpan(int32_t ey, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // RowSpan across cell sides within the row's cells, and Line across rows, in arithmetic of
  // type T.
  template <class T>
  void RowSpanIn(TCell* row, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  template <class T>
  void LineIn(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
  // Adds to cell ex of a row; cells left of the mask go to the row's first, those right of it
  // nowhere.
  void Add(TCell* row, int32_t ex, int32_t cover, int32_t area);
  // Coverage of a row's pixels, the grid's cells cleared behind.
  void SweepRow(int32_t ey, uint8_t* alphas);

  std::vector<TCell> FCells;
  std::vector<uint8_t> FAlphas;
  int32_t FWidth = 0;
  int32_t FHeight = 0;
  int32_t FTop = 0;
  int32_t FBottom = -1;
};

template <class Write>
void TPaintCoreWatercolorCells::Sweep(Write write) {
  FAlphas.resize(std::size_t(FWidth));
  for (int32_t y = FTop; y <= FBottom; ++y) {
    SweepRow(y, FAlphas.data());
    write(y, static_cast<const uint8_t*>(FAlphas.data()));
  }
  FTop = FHeight;
  FBottom = -1;
}
