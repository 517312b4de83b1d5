#pragma once
// The pixel-data block shared by layer pixels, impasto, selection masks and the composite:
// an 11-byte sub-header (owner, format code, compression, raw size, rows per record) and
// the rows from top to bottom, raw, run-length coded or zlib-compressed row by row.
// Rows are coded independently, so chunks of rows are coded in parallel on the engine's
// pool while the calling thread writes the chunks coded before; the bytes do not depend on
// the number of threads.

#include "core/Core.Stream.h"
#include "engine/ZTK.Bitmap.h"

#include <cstdint>
#include <functional>

enum class TVMDCompression : uint8_t { None = 0, RLE = 1, Zlib = 2 };

// Called once per row written or read.
using TVersion5WriterProgressEvent = std::function<void()>;

// Calls step once every rows div 20 calls (every call below 20 rows): about 20 steps per bitmap.
TVersion5WriterProgressEvent SliceProgressEvent(int32_t rows, std::function<void()> step);

// The 11 bytes before the rows.
struct TVMDPixelDataHeader {
  static constexpr int ByteSize = 11;
  uint32_t Owner = 0;
  uint8_t Format = 0;
  uint8_t Compression = 0;
  uint32_t RawSize = 0;
  uint8_t RowsPerRecord = 1;
  static TVMDPixelDataHeader ReadFrom(TStream& stream);
};

// width x height x bytes per pixel, in 64 bits.
int64_t VMDRawSize(const TZTKBitmap& bitmap);

class TVersion5WriterData {
public:
  // Writes one complete block. Without compression the code is 0, otherwise 2 for 16-bit
  // bitmaps and 1 for the others. False on any failure (logged), the stream then back at
  // the block's start. A bitmap of 4 GiB or more fails: its raw size would be stored wrapped.
  static bool WritePixelData(TStream& stream, uint32_t blockID, uint32_t ownerID, TZTKBitmap& source, bool compression,
                             const TVersion5WriterProgressEvent& progress);
};

// Compresses one 16-bit row as a complete zlib stream into out, whose capacity is at least
// compressBound(size); answers the stream's length. The settings follow from how well the
// row's first bytes compress; the bytes depend on the row only.
unsigned long VMDDeflateRow(const uint8_t* row, unsigned long size, uint8_t* out, unsigned long capacity);

// Reads the rows into target, whose size and format are already set. False for an unknown
// compression code, a failed check, a read past the end of the stream or any exception;
// rows read before the failure stay.
bool ReadPixelData(TStream& stream, TZTKBitmap& target, uint8_t compression, uint8_t rowsPerRecord,
                   const TVersion5WriterProgressEvent& progress);
