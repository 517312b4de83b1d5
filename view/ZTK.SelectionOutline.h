#pragma once
// Outline extraction of a selection mask: the horizontal and vertical boundary segments
// between selected and unselected pixels, along which the marching ants run.

#include "engine/base/ZTK.Types.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

class TZTKBitmap;

// One boundary segment in pixel-corner coordinates of the mask: x1 = x2 for a vertical
// segment, y1 = y2 for a horizontal one. A horizontal segment with open set lies on the top
// side of selected pixels, without it on their bottom side.
struct TBoundSeg {
  int32_t x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool open = false;
  bool visited = false;
  friend bool operator==(const TBoundSeg&, const TBoundSeg&) = default;
};
using TBoundSegs = std::vector<TBoundSeg>;

// Asks the system to back the whole huge pages among bytes from data with huge pages, where it
// knows them.
void AdviseHugePages(const void* data, std::size_t bytes);

// Sizes array, empty, to count value-initialised elements. A complex outline and its scaled
// points take tens of megabytes, which fault in 4 KB at a time otherwise, each fault dearer
// than tracing the pixels behind it: an array of a huge page or more gets a huge page of
// spare room, so that its end lies inside a whole huge page too, and is filled only after the
// system has been asked for huge pages.
template <class T>
void SizeOutlineArray(std::vector<T>& array, std::size_t count) {
  constexpr std::size_t HugePage = std::size_t(2) << 20;
  if (count * sizeof(T) >= HugePage) {
    array.reserve(count + HugePage / sizeof(T));
    AdviseHugePages(array.data(), array.capacity() * sizeof(T));
  }
  array.resize(count);
}

// The last entry of every run list.
inline constexpr int32_t ZTKRunListEnd = std::numeric_limits<int32_t>::max();

// Builds the run list of one row: 0, the start and the end (exclusive) of every selected run
// from left to right, then ZTKRunListEnd. Read in pairs from its second entry the list holds
// the runs; read from its first entry, the gaps between them.
class TZTKRunScanner {
public:
  // Clears list and starts it with 0; nothing is selected yet.
  explicit TZTKRunScanner(std::vector<int32_t>& list);

  // Scans count pixels that begin at column x; a pixel is selected above threshold.
  void Scan(const uint8_t* pixels, int32_t x, int32_t count, uint8_t threshold);
  void Scan(const uint16_t* pixels, int32_t x, int32_t count, uint16_t threshold);
  // Closes a run still open at right and appends the terminator.
  void Finish(int32_t right);

private:
  template <class T>
  void ScanPixels(const T* pixels, int32_t x, int32_t count, T threshold);
  // Appends the changes of count pixels (16 or 64) from column x, given one bit per selected
  // pixel.
  void ScanBits(uint64_t selected, int32_t x, int32_t count);

  std::vector<int32_t>& FList;
  bool FSelected = false;
};

// Scans the columns of the traced area in row y, from left to right.
using TZTKMaskRowReader = std::function<void(int32_t y, TZTKRunScanner& scanner)>;

// The boundary segments of the selected pixels of area, a rectangle inside a mask of
// maskWidth columns, whose rows readRow scans. Segments come in the order the rows are
// traced: the top edges of each run, then its bottom edges with the vertical edges they close.
TBoundSegs TraceOutline(int32_t maskWidth, const TRect& area, const TZTKMaskRowReader& readRow);


// The boundary segments of the pixels of a Gray8 or Gray16 mask inside [left, right) x
// [top, bottom) whose value exceeds threshold, an 8-bit value widened to the 16-bit scale for
// a Gray16 mask (128 becomes 16448). The rectangle is limited to the mask; an empty mask,
// an empty rectangle or another format gives no segments. The segments and their order are
// those of TraceOutline over the same pixels. Reads each tile once, a thread holding at most
// 64 at a time, and traces bands of tile rows on the engine's thread pool; any thread.
TBoundSegs GetSelectionBounds(const TZTKBitmap& mask, int32_t left, int32_t top, int32_t right, int32_t bottom,
                              uint8_t threshold);
