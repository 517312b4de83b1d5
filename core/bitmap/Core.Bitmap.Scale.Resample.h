#pragma once
// The two passes that produce the rows of one resampled piece from a window of source pixels.

#include "core/bitmap/Core.Bitmap.Scale.MappingTable.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// Channel arithmetic of a source format: 8 or 16 bits per channel, and which channel (if
// any) is alpha. Answers False for formats without a colour mode.
struct TResampleChannels {
  int Count = 0;
  int Alpha = -1;
  bool Wide = false;
  static bool For(TZTKColorFormat format, TResampleChannels& channels);
};

// Columns From ... To - 1 of a piece's row (counted from the piece's left edge), written
// from Out on.
struct TResampleRowPart {
  int From = 0;
  int To = 0;
  uint8_t* Out = nullptr;
};

// One piece of a resampling: destination columns Piece.Left ... Piece.Right - 1 and rows
// Piece.Top ... Piece.Bottom - 1 (indexes into the table's X and Y entries). The piece's
// column lists are flattened once into padded position and weight tables, and the sums are
// 32-bit wherever the table's weights keep them in range, so rows run without per-pixel
// lookups, branches or floating point.
class TResamplePiece {
public:
  TResamplePiece(const TMappingTable& table, const TResampleChannels& channels, const TRect& piece);

  // The source rectangle (Right and Bottom exclusive) that the piece's entries reference; the
  // window that the rows read, packed at its width. Empty when the table is.
  const TRect& Window() const { return FWindow; }

  // A transparent source pixel counts as full colour, so that edges towards transparency do
  // not darken: applied once to the window before any of its rows is resampled.
  void PrepareWindow(uint8_t* window) const;

  // Destination row Row (an index into the Y entries) of the piece, in the source's format.
  // Every row of a piece reads the same prepared window: rows worked out for one are kept.
  void ResampleRow(const uint8_t* window, int row, uint8_t* out);
  // The same row in parts, each to memory of its own (the tiles a row crosses): the work of
  // the row that all its columns share is done once.
  void ResampleRow(const uint8_t* window, int row, std::span<const TResampleRowPart> parts);

private:
  template <class T, class TSum, class TAcc>
  void Run(const uint8_t* window, int row, std::span<const TResampleRowPart> parts, std::vector<TSum>& sums);
  // Window row Y (a source row) resampled across, computed the first time a row asks for it.
  const uint16_t* ColumnsOf(const uint8_t* window, int y);

  const TMappingTable& FTable;
  TResampleChannels FChannels;
  TRect FPiece;
  TRect FWindow;
  int FPoints = 0;                // points per column list after padding
  std::vector<int32_t> FOffsets;  // per column and point: the channel offset into the sums
  std::vector<int32_t> FWeights;  // per column and point: the weight (0 for padding)
  // Every column takes one 8-bit source pixel whole: where a row does too, the sums would
  // give back the source pixels, so they are copied.
  bool FCopyColumns = false;
  int FCopiedRow = -1;  // the source row that FCopied holds
  std::vector<uint8_t> FCopied;
  // The vertical sums fit 32 bits, and for 8-bit channels the horizontal totals as well.
  bool FNarrow = false;
  // 8-bit channels whose vertical sums fit 16 bits unsigned, under weights that are never
  // negative, so that no total leaves the channel range.
  bool FShort = false;
  // Short sums of three or four channels whose weights fit 16 bits signed: the pass across
  // takes the points two at a time (FPairs per column, the last one padded).
  bool FPaired = false;
  int FPairs = 0;
  std::vector<int32_t> FPairOffsets;  // per column and pair: both points' offsets into the sums
  std::vector<int16_t> FPairWeights;  // per column and pair: both weights, interleaved, per channel
  std::vector<int32_t> FBias;         // per column: its weights' sum times 32768
  std::vector<uint16_t> FSums16;  // one row of vertical sums, in whichever width is used
  std::vector<int32_t> FSums32;
  std::vector<int64_t> FSums64;
  // Four 8-bit channels under weights that are never negative, whose totals across fit 16
  // bits, on a piece that is wider than its window: then each window row is resampled across
  // once, in 16-bit lanes four pixels at a time, and the destination rows combine those rows,
  // which is far less per-pixel work than resampling every destination row across. The sums
  // are exact either way, so the order does not change a result.
  bool FColumnsFirst = false;
  int FGroups = 0;                   // destination columns in fours, the last one padded
  std::vector<uint16_t> FWeights16;  // per four columns and point: each weight once per channel
  // Where the processor has AVX2, per eight columns: the first window pixel of the eight that
  // their points read (-1 where they spread wider), and per point the eight picks among them.
  bool FEights = false;
  std::vector<int32_t> FBases;
  std::vector<uint8_t> FPicks;
  std::unique_ptr<uint16_t[]> FColumns;  // per window row: its pixels resampled across
  std::vector<uint8_t> FColumnsDone;
  std::vector<uint32_t> FTotals;     // one destination row's totals, for long row lists
};
