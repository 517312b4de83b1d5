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

// The half of a piece's set-up that depends only on its columns, Left ... Right - 1: the
// column lists flattened into padded position and weight tables, in the layouts the passes
// across read. Pieces of one column share it.
struct TResampleColumns {
  TResampleColumns(const TMappingTable& table, const TResampleChannels& channels, int left, int right);

  int Left = 0;
  int Right = 0;
  int X0 = 0;  // the window's first and last source columns; X0 > X1 when there are none
  int X1 = -1;
  int Points = 0;                // points per column list after padding
  int Groups = 0;                // columns in fours, the last one padded
  std::vector<int32_t> Offsets;  // per column and point: the channel offset into a window row
  std::vector<int32_t> Weights;  // per column and point: the weight (0 for padding)
  int64_t AcrossX = 0;           // the largest sum of a list's weight magnitudes
  bool NonNegative = false;      // no weight is below 0
  // Every column takes one 8-bit source pixel whole: where a row does too, the sums would
  // give back the source pixels, so they are copied.
  bool Copy = false;
  // Four 8-bit channels, weights at least 0 whose totals across fit 16 bits, on columns that
  // outnumber the window's: each window row can be resampled across once and the rows
  // combined (where the rows' weights allow it too).
  bool AcrossFirst = false;
  std::vector<uint16_t> Weights16;  // per four columns and point: each weight once per channel
  // Where the processor has AVX2, per eight columns: the first window pixel of the eight that
  // their points read (-1 where they spread wider), and per point the eight picks among them.
  bool Eights = false;
  std::vector<int32_t> Bases;
  std::vector<uint8_t> Picks;
  // Three or four 8-bit channels, weights at least 0 that fit 16 bits signed: over short sums
  // the pass across takes the points two at a time (Pairs per column, the last one padded).
  bool PairReady = false;
  int Pairs = 0;
  std::vector<int32_t> PairOffsets;  // per column and pair: both points' offsets into the sums
  std::vector<int16_t> PairWeights;  // per column and pair: both weights, interleaved, per channel
  std::vector<int32_t> Bias;         // per column: its weights' sum times 32768
};

// One piece of a resampling: destination columns Piece.Left ... Piece.Right - 1 and rows
// Piece.Top ... Piece.Bottom - 1 (indexes into the table's X and Y entries). The piece's
// column lists are flattened once into padded position and weight tables, and the sums are
// 32-bit wherever the table's weights keep them in range, so rows run without per-pixel
// lookups, branches or floating point.
class TResamplePiece {
public:
  TResamplePiece(const TMappingTable& table, const TResampleChannels& channels, const TRect& piece);
  // The same over columns set up beforehand for Piece.Left ... Piece.Right - 1 (they must
  // outlive the piece).
  TResamplePiece(const TMappingTable& table, const TResampleChannels& channels, const TRect& piece,
                 const TResampleColumns& columns);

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
  TResamplePiece(const TMappingTable& table, const TResampleChannels& channels, const TRect& piece,
                 std::unique_ptr<TResampleColumns> own, const TResampleColumns* shared = nullptr);
  template <class T, class TSum, class TAcc>
  void Run(const uint8_t* window, int row, std::span<const TResampleRowPart> parts, std::vector<TSum>& sums);
  // Window row Y (a source row) resampled across, computed the first time a row asks for it.
  const uint16_t* ColumnsOf(const uint8_t* window, int y);

  const TMappingTable& FTable;
  TResampleChannels FChannels;
  TRect FPiece;
  std::unique_ptr<TResampleColumns> FOwnColumns;
  const TResampleColumns& FCols;
  TRect FWindow;
  int FCopiedRow = -1;  // the source row that FCopied holds
  std::vector<uint8_t> FCopied;
  // The vertical sums fit 32 bits, and for 8-bit channels the horizontal totals as well.
  bool FNarrow = false;
  // 8-bit channels whose vertical sums fit 16 bits unsigned, under weights that are never
  // negative, so that no total leaves the channel range.
  bool FShort = false;
  // Short sums of columns ready for pairs.
  bool FPaired = false;
  std::vector<uint16_t> FSums16;  // one row of vertical sums, in whichever width is used
  std::vector<int32_t> FSums32;
  std::vector<int64_t> FSums64;
  // Columns ready to be resampled across first, under row weights that are never negative
  // and totals that fit 32 bits: then each window row is resampled across once, in 16-bit
  // lanes four pixels at a time, and the destination rows combine those rows, which is far
  // less per-pixel work than resampling every destination row across. The sums are exact
  // either way, so the order does not change a result.
  bool FColumnsFirst = false;
  std::unique_ptr<uint16_t[]> FColumns;  // per window row: its pixels resampled across
  std::vector<uint8_t> FColumnsDone;
  std::vector<uint32_t> FTotals;     // one destination row's totals, for long row lists
};
