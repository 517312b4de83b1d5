#include "files/vmd/Core.VMD.PixelData.h"

#include "core/Core.Format.h"
#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Executor.h"
#include "engine/ZTK.UpdateBracket.h"
#include "files/vmd/Core.VMD.Block.h"
#include "files/vmd/Core.VMD.Codes.h"
#include "files/vmd/Core.VMD.RLE.h"

#include <zlib.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {
// Rows are handed to the pool in bands of about this many raw bytes.
constexpr int64_t BandBytes = 4 << 20;

int32_t BandRows(int64_t rowSize, int32_t height) {
  return int32_t(std::clamp<int64_t>(BandBytes / std::max<int64_t>(rowSize, 1), 1, std::max(height, 1)));
}

// Every zlib stream inflates alike, so how a row is deflated is the writer's own choice:
// readers of any version open the rows whatever the settings. A probe deflates the row's
// first bytes at the fastest level and picks the coding from what it saved:
// - more than RunsPercent: the row is mostly repeats (flat colour, transparency), coded at
//   the fastest level, which finds the same runs several times faster than a lazy search;
// - less than NoisePercent: the row holds noise (grain, dithered 16-bit channels), where
//   string matching finds nothing and only costs time, so it gets Huffman codes alone, as
//   small and more than twice as fast;
// - otherwise a lazy search at RowLevel, about as small as the default level and twice as fast.
constexpr int RowLevel = 4;
constexpr uLong ProbeBytes = 4096;
constexpr uLong RunsPercent = 95;
constexpr uLong NoisePercent = 10;

enum TDeflateKind { DeflateFast, DeflateRows, DeflateHuffman, DeflateKinds };

// Deflate and inflate states per thread, reset per row: setting a state up costs more than
// coding a short row.
struct TZStreams {
  z_stream Deflate[DeflateKinds]{};
  z_stream Inflate{};
  bool HasDeflate[DeflateKinds]{};
  bool HasInflate = false;
  ~TZStreams() {
    for (int kind = 0; kind < DeflateKinds; ++kind)
      if (HasDeflate[kind])
        deflateEnd(&Deflate[kind]);
    if (HasInflate)
      inflateEnd(&Inflate);
  }
};

TZStreams& ThreadZStreams() {
  thread_local TZStreams streams;
  return streams;
}

// Compresses size bytes as one complete zlib stream; answers its length.
uLong DeflateWith(TDeflateKind kind, const uint8_t* data, uLong size, uint8_t* out, uLong capacity) {
  TZStreams& z = ThreadZStreams();
  z_stream& stream = z.Deflate[kind];
  if (!z.HasDeflate[kind]) {
    const int level = kind == DeflateRows ? RowLevel : Z_BEST_SPEED;
    const int strategy = kind == DeflateHuffman ? Z_HUFFMAN_ONLY : Z_DEFAULT_STRATEGY;
    if (deflateInit2(&stream, level, Z_DEFLATED, MAX_WBITS, 8, strategy) != Z_OK)
      throw EVelmiraError("Cannot start zlib compression");
    z.HasDeflate[kind] = true;
  } else {
    deflateReset(&stream);
  }
  stream.next_in = const_cast<Bytef*>(data);
  stream.avail_in = uInt(size);
  stream.next_out = out;
  stream.avail_out = uInt(capacity);
  if (deflate(&stream, Z_FINISH) != Z_STREAM_END)
    throw EVelmiraError("zlib compression of a row failed");
  return stream.total_out;
}

// Inflates into at most capacity bytes; answers the length, or -1 for damaged data.
int64_t InflateRow(const uint8_t* data, uLong size, uint8_t* out, uLong capacity) {
  TZStreams& z = ThreadZStreams();
  if (!z.HasInflate) {
    if (inflateInit(&z.Inflate) != Z_OK)
      throw EVelmiraError("Cannot start zlib decompression");
    z.HasInflate = true;
  } else {
    inflateReset(&z.Inflate);
  }
  z.Inflate.next_in = const_cast<Bytef*>(data);
  z.Inflate.avail_in = uInt(size);
  z.Inflate.next_out = out;
  z.Inflate.avail_out = uInt(capacity);
  const int result = inflate(&z.Inflate, Z_FINISH);
  if (result != Z_STREAM_END)
    return -1;
  return int64_t(z.Inflate.total_out);
}

int64_t BytesLeft(TStream& stream) { return stream.Size() - stream.Position(); }

void WriteRawRows(TStream& stream, TZTKBitmap& source, const TVersion5WriterProgressEvent& progress) {
  const int32_t width = source.Width(), height = source.Height();
  const int64_t rowSize = int64_t(width) * source.Bpp();
  const int32_t bandRows = BandRows(rowSize, height);
  const TZTKBitmapHelper helper(source);
  std::vector<uint8_t> band(size_t(rowSize * bandRows));
  for (int32_t top = 0; top < height; top += bandRows) {
    const int32_t rows = std::min(bandRows, height - top);
    helper.ReadRect(0, top, width, top + rows, band.data());
    stream.WriteBuffer(band.data(), rowSize * rows);
    if (progress)
      for (int32_t r = 0; r < rows; ++r)
        progress();
  }
}

// Rows of one band: their pixels, then their codes, each in a slot of codedCapacity bytes.
struct TCodedBand {
  int32_t Top = 0, Rows = 0;
  std::vector<uint8_t> Pixels, Coded;
  std::vector<uint32_t> CodedSize;
};

// Two bands are in flight: while the pool codes the rows of one, one task of the same loop
// writes the band coded before it and reads the next into its buffers, so that reading the
// tiles and writing the file do not leave the pool idle between bands.
void WriteCodedRows(TStream& stream, TZTKBitmap& source, TVMDCompression compression,
                    const TVersion5WriterProgressEvent& progress) {
  const int32_t width = source.Width(), height = source.Height();
  const int64_t rowSize = int64_t(width) * source.Bpp();
  const int32_t bandRows = BandRows(rowSize, height);
  const TZTKBitmapHelper helper(source);
  const int64_t codedCapacity =
      compression == TVMDCompression::Zlib ? int64_t(compressBound(uLong(rowSize))) : 2 * rowSize;
  const TRLEDecoder rle(TRLEDecoder::DepthOf(source.ColorFormat()));
  TCodedBand bands[2];
  for (TCodedBand& band : bands) {
    band.Pixels.resize(size_t(rowSize * bandRows));
    band.Coded.resize(size_t(codedCapacity * bandRows));
    band.CodedSize.resize(size_t(bandRows));
  }
  const auto read = [&](TCodedBand& band, int32_t top) {
    band.Top = top;
    band.Rows = std::clamp(height - top, 0, bandRows);
    if (band.Rows > 0)
      helper.ReadRect(0, top, width, top + band.Rows, band.Pixels.data());
  };
  const auto write = [&](const TCodedBand& band) {
    TStreamHelper out(stream);
    for (int32_t r = 0; r < band.Rows; ++r) {
      out.WriteCardinal(band.CodedSize[size_t(r)]);
      stream.WriteBuffer(band.Coded.data() + int64_t(r) * codedCapacity, band.CodedSize[size_t(r)]);
    }
  };
  const auto report = [&](int32_t rows) {
    if (progress)
      for (int32_t r = 0; r < rows; ++r)
        progress();
  };
  read(bands[0], 0);
  int current = 0;
  // Rows of the band coded before the current one, still waiting in the other buffers.
  int32_t waiting = 0;
  while (bands[current].Rows > 0) {
    TCodedBand& band = bands[current];
    TCodedBand& other = bands[current ^ 1];
    const int32_t written = waiting;
    // Range 0 writes the other band and reads the next into it; range r > 0 codes row r - 1.
    ZTKRunRanges(band.Rows + 1, 1, [&](int64_t begin, int64_t end) {
      for (int64_t i = begin; i < end; ++i) {
        if (i == 0) {
          if (written > 0)
            write(other);
          read(other, band.Top + band.Rows);
          continue;
        }
        const int64_t r = i - 1;
        const uint8_t* row = band.Pixels.data() + r * rowSize;
        uint8_t* out = band.Coded.data() + r * codedCapacity;
        if (compression == TVMDCompression::RLE)
          rle.Encode(row, out, uint32_t(width), band.CodedSize[size_t(r)]);
        else
          band.CodedSize[size_t(r)] = uint32_t(VMDDeflateRow(row, uLong(rowSize), out, uLong(codedCapacity)));
      }
    });
    report(written);
    waiting = band.Rows;
    current ^= 1;
  }
  write(bands[current ^ 1]);
  report(waiting);
}

bool ReadRawRows(TStream& stream, TZTKBitmap& target, int64_t rowSize, int32_t recordRows,
                 const TVersion5WriterProgressEvent& progress) {
  const int32_t width = target.Width(), height = target.Height();
  const int32_t bandRows = std::max(recordRows, BandRows(rowSize, height) / recordRows * recordRows);
  TZTKBitmapHelper helper(target);
  std::vector<uint8_t> band;
  for (int32_t top = 0; top < height; top += bandRows) {
    const int32_t rows = std::min(bandRows, height - top);
    // Checked before allocating: a damaged size must not reserve memory the file cannot fill.
    if (BytesLeft(stream) < rowSize * rows)
      return false;
    band.resize(size_t(rowSize * rows));
    stream.ReadBuffer(band.data(), rowSize * rows);
    helper.WriteRect(0, top, width, top + rows, band.data());
    if (progress)
      for (int32_t r = 0; r < rows; ++r)
        progress();
  }
  return true;
}

// Coded rows: a 32-bit count and the code of one record (recordRows rows; zlib rows are
// always single). Each band's codes are read in file order and decoded in parallel.
bool ReadCodedRows(TStream& stream, TZTKBitmap& target, TVMDCompression compression, int64_t rowSize,
                   int32_t recordRows, const TVersion5WriterProgressEvent& progress) {
  const int32_t width = target.Width(), height = target.Height();
  const int64_t recordSize = rowSize * recordRows;
  if (recordSize > INT32_MAX / 2)
    return false;
  const int32_t bandRecords = std::max(1, BandRows(rowSize, height) / recordRows);
  const int32_t bandRows = bandRecords * recordRows;
  const TRLEDecoder rle(TRLEDecoder::DepthOf(target.ColorFormat()));
  const int64_t unitsPerRow = width;
  TZTKBitmapHelper helper(target);
  std::vector<uint8_t> band, codes;
  std::vector<int64_t> codeStart;
  TStreamHelper in(stream);
  for (int32_t top = 0; top < height; top += bandRows) {
    const int32_t rows = std::min(bandRows, height - top);
    const int32_t records = (rows + recordRows - 1) / recordRows;
    codes.clear();
    codeStart.assign(size_t(records) + 1, 0);
    for (int32_t k = 0; k < records; ++k) {
      const int64_t recordBytes = rowSize * std::min(recordRows, rows - k * recordRows);
      const uint32_t n = in.ReadCardinal();
      if (int64_t(n) >= 2 * recordBytes || int64_t(n) > BytesLeft(stream))
        return false;
      const size_t at = codes.size();
      codes.resize(at + n);
      stream.ReadBuffer(codes.data() + at, n);
      codeStart[size_t(k) + 1] = int64_t(codes.size());
    }
    // Every byte is decoded before the band is stored; the extra byte takes an overlong row.
    band.resize(std::max(band.size(), size_t(rowSize * rows) + 1));
    std::vector<uint8_t> failed(size_t(records), 0);
    ZTKRunRanges(records, 1, [&](int64_t begin, int64_t end) {
      for (int64_t k = begin; k < end; ++k) {
        const int32_t recordRowsHere = std::min<int32_t>(recordRows, rows - int32_t(k) * recordRows);
        const int64_t recordBytes = rowSize * recordRowsHere;
        const uint8_t* code = codes.data() + codeStart[size_t(k)];
        const int64_t codeSize = codeStart[size_t(k) + 1] - codeStart[size_t(k)];
        uint8_t* out = band.data() + k * recordSize;
        if (compression == TVMDCompression::RLE) {
          failed[size_t(k)] = !rle.Decode(code, out, int32_t(codeSize), int32_t(unitsPerRow * recordRowsHere),
                                          int32_t(recordBytes));
        } else {
          // One byte more than the row: a row that inflates longer is damaged, not cut.
          failed[size_t(k)] = InflateRow(code, uLong(codeSize), out, uLong(recordBytes + 1)) != recordBytes;
        }
      }
    });
    if (std::find(failed.begin(), failed.end(), 1) != failed.end())
      return false;
    helper.WriteRect(0, top, width, top + rows, band.data());
    if (progress)
      for (int32_t r = 0; r < rows; ++r)
        progress();
  }
  return true;
}
}  // namespace

TVersion5WriterProgressEvent SliceProgressEvent(int32_t rows, std::function<void()> step) {
  auto count = std::make_shared<int32_t>(0);
  const int32_t threshold = rows / 20;
  return [count, threshold, step = std::move(step)] {
    if (++*count >= threshold) {
      *count = 0;
      step();
    }
  };
}

unsigned long VMDDeflateRow(const uint8_t* row, unsigned long size, uint8_t* out, unsigned long capacity) {
  TDeflateKind kind = DeflateRows;
  if (size >= 2 * ProbeBytes) {
    // The probe's stream is scratch in out, overwritten by the row's.
    const uLong probed = DeflateWith(DeflateFast, row, ProbeBytes, out, capacity);
    if (probed * 100 < ProbeBytes * (100 - RunsPercent))
      kind = DeflateFast;
    else if (probed * 100 > ProbeBytes * (100 - NoisePercent))
      kind = DeflateHuffman;
  }
  return DeflateWith(kind, row, size, out, capacity);
}

TVMDPixelDataHeader TVMDPixelDataHeader::ReadFrom(TStream& stream) {
  TStreamHelper in(stream);
  TVMDPixelDataHeader header;
  header.Owner = in.ReadCardinal();
  header.Format = in.ReadByte();
  header.Compression = in.ReadByte();
  header.RawSize = in.ReadCardinal();
  header.RowsPerRecord = in.ReadByte();
  return header;
}

int64_t VMDRawSize(const TZTKBitmap& bitmap) { return int64_t(bitmap.Width()) * bitmap.Height() * bitmap.Bpp(); }

bool TVersion5WriterData::WritePixelData(TStream& stream, uint32_t blockID, uint32_t ownerID, TZTKBitmap& source,
                                         bool compression, const TVersion5WriterProgressEvent& progress) {
  TZTKUpdateBracket update(source);
  TVMDBlockWriter block(stream, blockID);
  try {
    const int64_t rawSize = VMDRawSize(source);
    if (rawSize > VMDMaxBlockSize)
      throw EVMDSizeError(Format("A bitmap of %d x %d pixels is too large for a VMD file", source.Width(),
                                 source.Height()));
    const TVMDCompression code = !compression ? TVMDCompression::None
                                 : source.ColorMode() == TZTKColorMode::RGB16 ? TVMDCompression::Zlib
                                                                              : TVMDCompression::RLE;
    TStreamHelper out(stream);
    out.WriteCardinal(ownerID);
    out.WriteByte(VMDDataFormatCode(source.ColorFormat()));
    out.WriteByte(uint8_t(code));
    out.WriteCardinal(uint32_t(rawSize));
    out.WriteByte(1);
    if (rawSize != 0 && code == TVMDCompression::None)
      WriteRawRows(stream, source, progress);
    else if (rawSize != 0)
      WriteCodedRows(stream, source, code, progress);
    block.Finish();
    return true;
  } catch (const std::exception& e) {
    TLog<TVersion5WriterData>::Error(e, "Failed to write pixel data");
    block.Rewind();
    return false;
  }
}

bool ReadPixelData(TStream& stream, TZTKBitmap& target, uint8_t compression, uint8_t rowsPerRecord,
                   const TVersion5WriterProgressEvent& progress) {
  try {
    const int64_t rowSize = int64_t(target.Width()) * target.Bpp();
    if (target.Width() <= 0 || target.Height() <= 0)
      return true;
    switch (TVMDCompression(compression)) {
    case TVMDCompression::None:
      return rowsPerRecord > 0 && ReadRawRows(stream, target, rowSize, rowsPerRecord, progress);
    case TVMDCompression::RLE:
      return rowsPerRecord > 0 && ReadCodedRows(stream, target, TVMDCompression::RLE, rowSize, rowsPerRecord, progress);
    case TVMDCompression::Zlib:
      return ReadCodedRows(stream, target, TVMDCompression::Zlib, rowSize, 1, progress);
    }
    return false;
  } catch (const std::exception& e) {
    TLog<TVersion5WriterData>::Warning(e, "Failed to read pixel data");
    return false;
  }
}
