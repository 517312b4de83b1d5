#pragma once
// Reads the coded rows of a pixel-data block into a bitmap: records of a 32-bit count and the
// run-length or zlib code of their rows. The codes are read in large pieces, and decoded on
// the engine's pool straight into the bitmap's tiles. Rows are committed in bands of
// VMDBandRows rows, in row order: a band is stored only when it and every band above it were
// read and decoded whole, so a damaged block keeps the same rows however its bands are
// scheduled.

#include "core/Core.Stream.h"
#include "engine/ZTK.Bitmap.h"
#include "files/vmd/Core.VMD.PixelData.h"

#include <cstdint>

// Rows of about 4 MiB of pixels, at least one and at most height.
int32_t VMDBandRows(int64_t rowSize, int32_t height);

// Reads records of recordRows rows each (zlib records are single rows) into target, whose
// size and format are set. False for a count of twice its rows' bytes or more, a count or
// code past the end of the stream, or a code that does not decode to exactly its rows; the
// bands before it stay, and progress was called once for each of their rows.
bool ReadVMDCodedRows(TStream& stream, TZTKBitmap& target, TVMDCompression compression, int32_t recordRows,
                      const TVersion5WriterProgressEvent& progress);
