/*
 * Checks the tracing of selection outlines from the run list of a single row up to whole tiled
 * bitmaps. Rows go through the run scanner, which turns them into lists of positions, and the
 * tracer turns those lists into boundary segments. Small cases are compared with segments written
 * out by hand, random masks with edges found pixel by pixel. The bitmap tests then take the trace
 * of a plain mask as the expected result for the same pixels stored in tiles, so they rely on the
 * plain tests before them. The random generators have fixed seeds, which makes a failing round
 * repeatable.
 */
#include "view/ZTK.SelectionOutline.h"

#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/engine/ZTK.EngineTest.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <ostream>
#include <random>
#include <tuple>

// GoogleTest picks this overload up when it prints a failed comparison, so that a differing
// segment is shown by its coordinates.
void PrintTo(const TBoundSeg& s, std::ostream* os) {
  *os << '(' << s.x1 << ", " << s.y1 << ")-(" << s.x2 << ", " << s.y2 << ") open " << s.open;
}

namespace {

// A plain 8-bit mask, width x height, row after row.
struct TPlainMask {
  int32_t Width, Height;
  std::vector<uint8_t> Pixels;

  // The vector starts out zeroed, so a new mask has nothing selected.
  TPlainMask(int32_t width, int32_t height) : Width(width), Height(height), Pixels(std::size_t(width * height)) {}
  uint8_t& At(int32_t x, int32_t y) { return Pixels[std::size_t(y * Width + x)]; }

  // Right and bottom of area are exclusive, and area must lie within the mask, because the pixel
  // pointer is computed unchecked. The scanner gets area.Left as the position of the first pixel,
  // which keeps the segments in mask coordinates instead of area coordinates.
  TBoundSegs Trace(const TRect& area, uint8_t threshold = 128) const {
    return TraceOutline(Width, area, [&](int32_t y, TZTKRunScanner& scanner) {
      scanner.Scan(&Pixels[std::size_t(y * Width + area.Left)], area.Left, area.Width(), threshold);
    });
  }
  TBoundSegs Trace() const { return Trace({0, 0, Width, Height}); }
};

// Scans the row in one piece. The threshold is compared on the 16-bit scale as given; nothing
// widens it here.
std::vector<int32_t> ScanRow(std::initializer_list<uint16_t> pixels, uint16_t threshold) {
  std::vector<int32_t> list;
  TZTKRunScanner scanner(list);
  const std::vector<uint16_t> row(pixels);
  scanner.Scan(row.data(), 0, int32_t(row.size()), threshold);
  scanner.Finish(int32_t(row.size()));
  return list;
}

// Unit edges: (vertical, x, y) is the edge from (x, y) to (x + 1, y) or to (x, y + 1).
using TUnitEdge = std::tuple<bool, int32_t, int32_t>;

// Splits the segments into unit edges, with the side each one says is selected.
std::map<TUnitEdge, bool> UnitEdges(const TBoundSegs& segments) {
  std::map<TUnitEdge, bool> edges;
  for (const TBoundSeg& s : segments) {
    // Only segments parallel to an axis are valid, and they may run in either direction, hence the
    // min and max below. A segment from (0, 0) to (3, 0) yields the horizontal edges at x = 0, 1
    // and 2.
    const bool vertical = s.x1 == s.x2;
    EXPECT_TRUE(vertical || s.y1 == s.y2);
    const int32_t from = vertical ? std::min(s.y1, s.y2) : std::min(s.x1, s.x2);
    const int32_t to = vertical ? std::max(s.y1, s.y2) : std::max(s.x1, s.x2);
    EXPECT_LT(from, to);
    for (int32_t i = from; i < to; ++i) {
      const TUnitEdge edge = vertical ? TUnitEdge{true, s.x1, i} : TUnitEdge{false, i, s.y1};
      // emplace refuses a key that is already there, so two overlapping segments fail here instead
      // of silently merging.
      EXPECT_TRUE(edges.emplace(edge, s.open).second) << "unit edge covered twice";
    }
  }
  return edges;
}

// The unit edges between selected and unselected pixels of area, each with whether the
// selected side lies below (horizontal) or to the right (vertical).
std::map<TUnitEdge, bool> ExpectedEdges(TPlainMask& mask, const TRect& area) {
  // Pixels outside area count as unselected, so a selection cut off by area gets an edge along the
  // cut. The bounds are tested first, which keeps At from being called with a position outside the
  // mask.
  auto selected = [&](int32_t x, int32_t y) {
    return x >= area.Left && x < area.Right && y >= area.Top && y < area.Bottom && mask.At(x, y) > 128;
  };
  std::map<TUnitEdge, bool> edges;
  // Both loops include the far border, since the closing edges of a selection that touches it lie
  // at y = Bottom and x = Right.
  for (int32_t y = area.Top; y <= area.Bottom; ++y) {
    for (int32_t x = area.Left; x <= area.Right; ++x) {
      if (selected(x, y - 1) != selected(x, y)) {
        edges[{false, x, y}] = selected(x, y);
      }
      if (selected(x - 1, y) != selected(x, y)) {
        edges[{true, x, y}] = selected(x, y);
      }
    }
  }
  return edges;
}

}  // namespace

TEST(ZTKSelectionOutline, RunListsHoldRunsBetweenZeroAndTheTerminator) {
  struct TCase {
    const char* name;
    std::vector<int32_t> list, expected;
  };
  // After the leading 0 each run adds its start and its exclusive end. A run at the left edge
  // therefore gives two zeros in a row, the leading one and its own start.
  const TCase cases[] = {
      {"nothing selected", ScanRow({0, 0, 0}, 128), {0, ZTKRunListEnd}},
      {"one run inside", ScanRow({0, 200, 200, 0}, 128), {0, 1, 3, ZTKRunListEnd}},
      {"run from the left edge", ScanRow({255, 0}, 128), {0, 0, 1, ZTKRunListEnd}},
      {"run to the right edge is closed", ScanRow({0, 255, 255}, 128), {0, 1, 3, ZTKRunListEnd}},
      {"two runs", ScanRow({255, 0, 255}, 128), {0, 0, 1, 2, 3, ZTKRunListEnd}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.list, c.expected);
  }
}

TEST(ZTKSelectionOutline, ValueEqualToTheThresholdIsNotSelected) {
  EXPECT_EQ(ScanRow({128, 129}, 128), (std::vector<int32_t>{0, 1, 2, ZTKRunListEnd}));
  // 16-bit masks compare against the threshold on the 16-bit scale: 128 becomes 16448.
  EXPECT_EQ(ScanRow({16448, 16449, 32768, 0}, 16448), (std::vector<int32_t>{0, 1, 3, ZTKRunListEnd}));
}

namespace {

// The run list of row, compared pixel by pixel.
template <class T>
std::vector<int32_t> RunsOf(const std::vector<T>& row, T threshold) {
  std::vector<int32_t> list = {0};
  bool selected = false;
  for (std::size_t i = 0; i < row.size(); ++i) {
    // Each change of state adds one position, alternately a start and an end. For 0, 200, 200, 0
    // with threshold 128 the changes are at 1 and 3.
    if ((row[i] > threshold) != selected) {
      selected = !selected;
      list.push_back(int32_t(i));
    }
  }
  // A run still open at the end of the row gets the row's length as its end.
  if (selected) {
    list.push_back(int32_t(row.size()));
  }
  list.push_back(ZTKRunListEnd);
  return list;
}

// Random rows of values at and around threshold and at both ends of the range, scanned in
// pieces of random length as tiles hand them over.
template <class T>
void ExpectPiecewiseScansMatchPixels(T threshold, uint32_t seed) {
  std::mt19937 random(seed);
  // The threshold must lie above 0 and below the maximum of T, or its neighbours would wrap
  // around.
  const T around[] = {0, T(threshold - 1), threshold, T(threshold + 1), std::numeric_limits<T>::max()};
  for (int round = 0; round < 200; ++round) {
    std::vector<T> row(random() % 90);
    // Even rounds set about seven of eight pixels to 0 and so contain long unselected stretches;
    // odd rounds change state often. A row may also be empty.
    const bool sparse = round % 2 == 0;
    for (T& pixel : row) {
      pixel = sparse && random() % 8 != 0 ? T(0) : around[random() % 5];
    }
    std::vector<int32_t> list;
    TZTKRunScanner scanner(list);
    for (std::size_t x = 0; x < row.size();) {
      // A piece may have no pixels at all. Such a scan must change nothing, and the loop then
      // draws another length.
      const std::size_t count = std::min(row.size() - x, std::size_t(random() % 40));
      scanner.Scan(row.data() + x, int32_t(x), int32_t(count), threshold);
      x += count;
    }
    // One scanner serves all pieces, so a run may go on from one piece to the next. Finish comes
    // once, after the last piece; called earlier it would end the list in the middle of the row.
    scanner.Finish(int32_t(row.size()));
    SCOPED_TRACE(testing::Message() << "threshold " << threshold << ", round " << round);
    EXPECT_EQ(list, RunsOf(row, threshold));
  }
}

}  // namespace

TEST(ZTKSelectionOutline, ScansInPiecesFindEveryChangeOfLongRows) {
  for (const uint8_t threshold : {uint8_t(1), uint8_t(127), uint8_t(128), uint8_t(254)}) {
    // The threshold also serves as the seed, and its type selects the 8-bit or the 16-bit scan.
    ExpectPiecewiseScansMatchPixels(threshold, threshold);
  }
  for (const uint16_t threshold : {uint16_t(1), uint16_t(16448), uint16_t(32767), uint16_t(32768)}) {
    ExpectPiecewiseScansMatchPixels(threshold, threshold);
  }
}

TEST(ZTKSelectionOutline, SinglePixelGivesFourSegments) {
  TPlainMask mask(10, 10);
  mask.At(5, 7) = 255;
  // The order of the segments is part of the expectation. The first flag is true where the
  // selected pixel lies below or to the right of the segment, as for the top and left sides.
  const TBoundSegs expected = {
      {5, 7, 6, 7, true, true},   // top edge
      {5, 7, 5, 8, true, true},   // left side, closed by the bottom edge
      {6, 7, 6, 8, false, true},  // right side
      {5, 8, 6, 8, false, true},  // bottom edge
  };
  EXPECT_EQ(mask.Trace(), expected);
}

TEST(ZTKSelectionOutline, FullMaskGivesItsOutlineRectangle) {
  TPlainMask mask(3, 2);
  std::fill(mask.Pixels.begin(), mask.Pixels.end(), 255);
  // Neighbouring unit edges are joined: the three pixels of the top row give one segment from 0 to
  // 3.
  const TBoundSegs expected = {
      {0, 0, 3, 0, true, true},
      {0, 0, 0, 2, true, true},
      {3, 0, 3, 2, false, true},
      {0, 2, 3, 2, false, true},
  };
  EXPECT_EQ(mask.Trace(), expected);
}

TEST(ZTKSelectionOutline, EmptyMaskOrAreaGivesNoSegments) {
  TPlainMask mask(4, 4);
  EXPECT_TRUE(mask.Trace().empty());
  std::fill(mask.Pixels.begin(), mask.Pixels.end(), 255);
  // Left equal to right, or top equal to bottom, is an empty area even on a fully selected mask.
  EXPECT_TRUE(mask.Trace({1, 1, 1, 3}).empty());
  EXPECT_TRUE(mask.Trace({1, 2, 3, 2}).empty());
  EXPECT_TRUE(TraceOutline(0, {0, 0, 0, 0}, {}).empty());
}

TEST(ZTKSelectionOutline, TouchingCornersKeepTheirOwnSides) {
  TPlainMask mask(2, 2);
  // The two pixels meet only at (1, 1). Along y = 1 the first pixel's bottom edge and the second
  // one's top edge are collinear but have their selected sides opposite, so joining them would
  // lose a side. Four segments for each pixel make 8.
  mask.At(0, 0) = mask.At(1, 1) = 255;
  const TBoundSegs segments = mask.Trace();
  EXPECT_EQ(segments.size(), 8u);
  EXPECT_EQ(UnitEdges(segments), ExpectedEdges(mask, {0, 0, 2, 2}));
}

TEST(ZTKSelectionOutline, RandomMasksGiveExactlyTheirBoundaryWithItsSides) {
  std::mt19937 random(20240611);
  for (int round = 0; round < 300; ++round) {
    const int32_t width = 1 + int32_t(random() % 14), height = 1 + int32_t(random() % 10);
    TPlainMask mask(width, height);
    for (uint8_t& pixel : mask.Pixels) {
      // About a third of the pixels are selected. The others range from 0 to 128 and so include
      // the threshold itself, which must not count.
      pixel = uint8_t(random() % 3 == 0 ? 255 : random() % 129);
    }
    const int32_t left = int32_t(random() % uint32_t(width)), top = int32_t(random() % uint32_t(height));
    // Odd rounds trace a part of the mask. Its right edge is at least left + 1 and at most width,
    // and likewise for its height, so the part is never empty and never leaves the mask.
    const TRect area = round % 2 == 0 ? TRect{0, 0, width, height}
                                      : TRect{left, top, left + 1 + int32_t(random() % uint32_t(width - left)),
                                              top + 1 + int32_t(random() % uint32_t(height - top))};
    SCOPED_TRACE(testing::Message() << "round " << round << ", " << width << " x " << height);
    // Comparing unit edges leaves open how the boundary is divided into segments and in which
    // order they come.
    EXPECT_EQ(UnitEdges(mask.Trace(area)), ExpectedEdges(mask, area));
  }
}

namespace {

class SelectionBounds : public TEngineTest {};

// A random mask of blobs that crosses tile borders, as plain pixels and as a Gray8 bitmap.
TPlainMask RandomBlobs(int32_t width, int32_t height, uint32_t seed) {
  std::mt19937 random(seed);
  TPlainMask mask(width, height);
  for (int blob = 0; blob < 12; ++blob) {
    const int32_t cx = int32_t(random() % uint32_t(width)), cy = int32_t(random() % uint32_t(height));
    const int32_t r = 3 + int32_t(random() % 20);
    for (int32_t y = std::max(0, cy - r); y < std::min(height, cy + r); ++y) {
      for (int32_t x = std::max(0, cx - r); x < std::min(width, cx + r); ++x) {
        // Both values written here are selected at threshold 128, and 129 only just.
        if ((x - cx) * (x - cx) + (y - cy) * (y - cy) < r * r) {
          mask.At(x, y) = uint8_t(random() % 2 == 0 ? 255 : 129);
        }
      }
    }
  }
  return mask;
}

}  // namespace

TEST_F(SelectionBounds, TiledGray8MaskTracesLikeItsPixels) {
  const TPlainMask plain = RandomBlobs(150, 100, 7);
  TZTKBitmap mask;
  mask.SetSize(150, 100, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(mask).WriteRect(0, 0, 150, 100, plain.Pixels.data());
  EXPECT_EQ(GetSelectionBounds(mask, 0, 0, 150, 100, 128), plain.Trace());
  EXPECT_EQ(GetSelectionBounds(mask, 60, 10, 140, 90, 128), plain.Trace({60, 10, 140, 90}));
  // A rectangle reaching past the mask is limited to it.
  EXPECT_EQ(GetSelectionBounds(mask, -20, -5, 400, 300, 128), plain.Trace());
}

TEST_F(SelectionBounds, Gray16ThresholdIsWidenedTo16448) {
  TZTKBitmap mask;
  mask.SetSize(70, 3, TZTKColorFormat::Gray16);
  const std::vector<uint16_t> row = {16448, 16449};
  // The right and bottom edges are exclusive, so this writes two pixels, at x = 63 and x = 64.
  // Only the second exceeds 16448, and the outline encloses it alone.
  TZTKBitmapHelper(mask).WriteRect(63, 1, 65, 2, row.data());
  const TBoundSegs expected = {{64, 1, 65, 1, true, true}, {64, 1, 64, 2, true, true},
                               {65, 1, 65, 2, false, true}, {64, 2, 65, 2, false, true}};
  EXPECT_EQ(GetSelectionBounds(mask, 0, 0, 70, 3, 128), expected);
}

TEST_F(SelectionBounds, EmptyOrNonGrayMasksGiveNoSegments) {
  TZTKBitmap mask;
  EXPECT_TRUE(GetSelectionBounds(mask, 0, 0, 10, 10, 128).empty());
  mask.SetSize(10, 10, TZTKColorFormat::RGBA8);
  TZTKBitmapHelper(mask).Clear(TColorRGBA8{255, 255, 255, 255});
  // Every channel is at its maximum here, so it is the format that gives no segments.
  EXPECT_TRUE(GetSelectionBounds(mask, 0, 0, 10, 10, 128).empty());
  mask.SetSize(10, 10, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(mask).Clear(TColorGray8(255));
  EXPECT_TRUE(GetSelectionBounds(mask, 5, 5, 5, 10, 128).empty());
  // The same mask with a rectangle that is not empty has an outline, so the empty result above
  // came from the rectangle.
  EXPECT_EQ(GetSelectionBounds(mask, 0, 0, 10, 10, 128).size(), 4u);
}

TEST_F(SelectionBounds, MasksOfManyTileRowsTraceLikeTheirPixelsInGray8AndGray16) {
  // Patterns whose vertical edges cross tile rows, go on through whole tile rows, and whose
  // corners touch on the lines between tile rows.
  using TPattern = std::function<uint8_t(int32_t x, int32_t y, std::mt19937& random)>;
  struct TCase {
    const char* name;
    TPattern pattern;
  };
  const TCase cases[] = {
      {"noise", [](int32_t, int32_t, std::mt19937& random) { return uint8_t(random() % 2 == 0 ? 255 : 0); }},
      {"stripes with breaks",
       [](int32_t x, int32_t y, std::mt19937&) { return uint8_t((x / 3) % 2 == 0 && y % 150 != 70 ? 255 : 0); }},
      {"checkers of two",
       [](int32_t x, int32_t y, std::mt19937&) { return uint8_t((x / 2 + y / 2) % 2 == 0 ? 200 : 0); }},
      {"staircase", [](int32_t x, int32_t y, std::mt19937&) { return uint8_t((x + y) % 17 < 8 ? 129 : 128); }},
  };
  constexpr int32_t Width = 140, Height = 300;
  for (const TCase& c : cases) {
    // Seeding anew for each case keeps the noise independent of the order of the cases.
    std::mt19937 random(11);
    TPlainMask plain(Width, Height);
    std::vector<uint16_t> wide(plain.Pixels.size());
    for (int32_t y = 0; y < Height; ++y) {
      for (int32_t x = 0; x < Width; ++x) {
        plain.At(x, y) = c.pattern(x, y, random);
        // Reads the stored pixel back instead of calling the pattern again, which for noise would
        // draw another value and make the two bitmaps differ.
        wide[std::size_t(y * Width + x)] = Channel8To16[plain.At(x, y)];
      }
    }
    TZTKBitmap gray8, gray16;
    gray8.SetSize(Width, Height, TZTKColorFormat::Gray8);
    TZTKBitmapHelper(gray8).WriteRect(0, 0, Width, Height, plain.Pixels.data());
    gray16.SetSize(Width, Height, TZTKColorFormat::Gray16);
    TZTKBitmapHelper(gray16).WriteRect(0, 0, Width, Height, wide.data());
    // The whole mask, a part cut on all four sides, and a strip one pixel wide and 170 rows high.
    for (const TRect& area : {TRect{0, 0, Width, Height}, TRect{5, 63, 131, 257}, TRect{70, 130, 71, 300}}) {
      SCOPED_TRACE(testing::Message() << c.name << " in " << area.Left << ", " << area.Top << ", " << area.Right
                                      << ", " << area.Bottom);
      const TBoundSegs expected = plain.Trace(area);
      EXPECT_EQ(GetSelectionBounds(gray8, area.Left, area.Top, area.Right, area.Bottom, 128), expected);
      EXPECT_EQ(GetSelectionBounds(gray16, area.Left, area.Top, area.Right, area.Bottom, 128), expected);
    }
  }
}

TEST_F(SelectionBounds, RowsWiderThanTheTilesLockedAtOnceTraceWhole) {
  // 130 x 3 tiles: rows of more tiles than a thread locks at once.
  constexpr int32_t Width = 130 * ZTKTileSize, Height = 3 * ZTKTileSize;
  TPlainMask plain(Width, Height);
  // Each row shifts the stripes 3 pixels to the left, so inside the mask no vertical edge is
  // longer than one row.
  for (int32_t y = 0; y < Height; ++y) {
    for (int32_t x = 0; x < Width; ++x) {
      // Slanted stripes that repeat in no tile.
      plain.At(x, y) = uint8_t((x + 3 * y) % 97 < 40 ? 255 : 0);
    }
  }
  TZTKBitmap mask;
  mask.SetSize(Width, Height, TZTKColorFormat::Gray8);
  TZTKBitmapHelper(mask).WriteRect(0, 0, Width, Height, plain.Pixels.data());
  EXPECT_EQ(GetSelectionBounds(mask, 0, 0, Width, Height, 128), plain.Trace());
  EXPECT_EQ(GetSelectionBounds(mask, 100, 30, Width - 7, Height, 128), plain.Trace({100, 30, Width - 7, Height}));
}
