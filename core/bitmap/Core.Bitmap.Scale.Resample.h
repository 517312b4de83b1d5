#pragma once
// The two passes that produce one row of a resampled piece from a window of source pixels.

#include "core/bitmap/Core.Bitmap.Scale.MappingTable.h"
#include "engine/ZTK.ColorTypes.h"

#include <cstdint>
#include <vector>

// Source pixels of one piece, read into a packed buffer (rows of Rect width pixels).
struct TResampleWindow {
  const uint8_t* Data = nullptr;
  TRect Rect;
};

// Channel arithmetic of a source format: 8 or 16 bits per channel, and which channel (if
// any) is alpha. Answers False for formats without a colour mode.
struct TResampleChannels {
  int Count = 0;
  int Alpha = -1;
  bool Wide = false;
  static bool For(TZTKColorFormat format, TResampleChannels& channels);
};

// Sums of one row's vertical pass, reused from row to row of a piece.
using TResampleSums = std::vector<int64_t>;

// Produces destination columns ColFrom ... ColTo - 1 (indexes into the table's X entries)
// of destination row RowIndex (an index into its Y entries), in the source's format, into
// Out. Every referenced source position must lie inside the window. A transparent source
// pixel counts as full colour, so that edges towards transparency do not darken.
void ResampleRow(const TMappingTable& table, const TResampleWindow& window, const TResampleChannels& channels,
                 int rowIndex, int colFrom, int colTo, TResampleSums& sums, uint8_t* out);

// The source rectangle (Right and Bottom exclusive) that the entries of destination
// columns ColFrom ... ColTo - 1 and rows RowFrom ... RowTo - 1 reference.
TRect ResampleSourceBounds(const TMappingTable& table, int colFrom, int colTo, int rowFrom, int rowTo);
