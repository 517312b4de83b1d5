#include "files/vmd/Core.VMD.PixelData.h"

#include "core/Core.Format.h"
#include "core/Core.Logging.h"
#include "core/Core.StreamHelper.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Executor.h"
#include "engine/ZTK.UpdateBracket.h"
#include "files/vmd/Core.VMD.Block.h"
#include "files/vmd/Core.VMD.Codes.h"
#include "files/vmd/Core.VMD.RLE.h"
#include "files/vmd/Core.VMD.RowDecoder.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <condition_variable>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {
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

// Deflate states per thread, reset per row: setting a state up costs more than coding a
// short row.
struct TZStreams {
  z_stream Deflate[DeflateKinds]{};
  bool HasDeflate[DeflateKinds]{};
  ~TZStreams() {
    for (int kind = 0; kind < DeflateKinds; ++kind)
      if (HasDeflate[kind])
        deflateEnd(&Deflate[kind]);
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

int64_t BytesLeft(TStream& stream) { return stream.Size() - stream.Position(); }

void WriteRawRows(TStream& stream, TZTKBitmap& source, const TVersion5WriterProgressEvent& progress) {
  const int32_t width = source.Width(), height = source.Height();
  const int64_t rowSize = int64_t(width) * source.Bpp();
  const int32_t bandRows = VMDBandRows(rowSize, height);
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

// Coded rows go through a ring of chunks of about ChunkBytes raw bytes. The calling thread
// reads chunks from the tiles into free slots, and writes and reports the coded chunks in
// order; meanwhile every worker of the pool takes the next chunk read and codes its rows.
// No worker waits for the others between chunks, so a worker the system holds back delays
// only its own chunk, while the rest of the ring keeps the others busy.
constexpr int64_t ChunkBytes = 512 << 10;
constexpr int SlotsPerWorker = 3;
constexpr int64_t CountBytes = 4;

// One chunk's rows: their pixels, then their records, each coded into a place of its own
// behind room for its byte count. The buffers are left uncleared: the room for records is
// mostly never touched, and so never given memory by the system.
struct TCodedChunk {
  int32_t Top = 0, Rows = 0;
  bool Coded = false;
  std::unique_ptr<uint8_t[]> Pixels, Records;
  std::vector<uint32_t> CodedSize;
};

class TRowCoder {
public:
  TRowCoder(TStream& stream, TZTKBitmap& source, TVMDCompression compression,
            const TVersion5WriterProgressEvent& progress)
      : FStream(stream), FSource(source), FHelper(source), FCompression(compression), FProgress(progress),
        FRowSize(int64_t(source.Width()) * source.Bpp()),
        FChunkRows(int32_t(std::clamp<int64_t>(ChunkBytes / std::max<int64_t>(FRowSize, 1), 1, source.Height()))),
        FChunks((int64_t(source.Height()) + FChunkRows - 1) / FChunkRows),
        FCodedCapacity(compression == TVMDCompression::Zlib ? int64_t(compressBound(uLong(FRowSize))) : 2 * FRowSize),
        FRecordSize(CountBytes + FCodedCapacity), FRLE(TRLEDecoder::DepthOf(source.ColorFormat())) {
    const int64_t workers = TZTKThreadPool::Instance().WorkerCount();
    FRing.resize(size_t(std::min(FChunks, std::max<int64_t>(1, workers) * SlotsPerWorker)));
    for (TCodedChunk& chunk : FRing) {
      chunk.Pixels = std::make_unique_for_overwrite<uint8_t[]>(size_t(FRowSize * FChunkRows));
      chunk.Records = std::make_unique_for_overwrite<uint8_t[]>(size_t(FRecordSize * FChunkRows));
      chunk.CodedSize.resize(size_t(FChunkRows));
    }
  }

  void Run() {
    if (FChunks == 1) {
      Read(0);
      Code(FRing[0]);
      Write(FRing[0]);
      return;
    }
    // Stops the coders on every path out, before the ring they code into goes; after the
    // last chunk it also releases the coders still waiting for one.
    struct TCoders {
      TRowCoder& Owner;
      std::thread Thread;
      ~TCoders() {
        Owner.Stop();
        Thread.join();
      }
    } coders{*this, std::thread([this] { RunCoders(); })};
    int64_t read = 0;
    for (int64_t next = 0; next < FChunks; ++next) {
      // The slot of chunk read - ring size was written before: chunks are written in order.
      for (; read < FChunks && read < next + int64_t(FRing.size()); ++read) {
        Read(read);
        {
          const std::lock_guard lock(FLock);
          FRead = read + 1;
        }
        FReadable.notify_one();
      }
      TCodedChunk& chunk = Slot(next);
      {
        std::unique_lock lock(FLock);
        FCoded.wait(lock, [&] { return chunk.Coded || FError; });
        if (FError)
          std::rethrow_exception(FError);
      }
      Write(chunk);
    }
  }

private:
  TCodedChunk& Slot(int64_t chunk) { return FRing[size_t(chunk % int64_t(FRing.size()))]; }

  void Read(int64_t index) {
    TCodedChunk& chunk = Slot(index);
    chunk.Top = int32_t(index * FChunkRows);
    chunk.Rows = std::min(FChunkRows, FSource.Height() - chunk.Top);
    chunk.Coded = false;
    FHelper.ReadRect(0, chunk.Top, FSource.Width(), chunk.Top + chunk.Rows, chunk.Pixels.get());
  }

  void Code(TCodedChunk& chunk) const {
    for (int32_t r = 0; r < chunk.Rows; ++r) {
      const uint8_t* row = chunk.Pixels.get() + r * FRowSize;
      uint8_t* out = chunk.Records.get() + r * FRecordSize + CountBytes;
      if (FCompression == TVMDCompression::RLE)
        FRLE.Encode(row, out, uint32_t(FSource.Width()), chunk.CodedSize[size_t(r)]);
      else
        chunk.CodedSize[size_t(r)] = uint32_t(VMDDeflateRow(row, uLong(FRowSize), out, uLong(FCodedCapacity)));
    }
  }

  // The records are moved together and written at once: a write per row costs more than the move.
  void Write(TCodedChunk& chunk) {
    uint8_t* records = chunk.Records.get();
    int64_t end = 0;
    for (int32_t r = 0; r < chunk.Rows; ++r) {
      uint8_t* record = records + r * FRecordSize;
      const uint32_t size = chunk.CodedSize[size_t(r)];
      qToLittleEndian(size, record);
      std::memmove(records + end, record, size_t(CountBytes + size));
      end += CountBytes + size;
    }
    FStream.WriteBuffer(records, end);
    if (FProgress)
      for (int32_t r = 0; r < chunk.Rows; ++r)
        FProgress();
  }

  // One loop per worker of the pool, each taking the chunks in order as they are read.
  void RunCoders() {
    const int64_t workers = std::max(1, TZTKThreadPool::Instance().WorkerCount());
    try {
      ZTKRunRanges(workers, 1, [this](int64_t, int64_t) { CodeChunks(); });
    } catch (...) {
      Stop(std::current_exception());
    }
  }

  void CodeChunks() {
    for (;;) {
      int64_t index = 0;
      {
        std::unique_lock lock(FLock);
        FReadable.wait(lock, [&] { return FStopped || FTaken < FRead || FTaken == FChunks; });
        if (FStopped || FTaken == FChunks)
          return;
        index = FTaken++;
      }
      TCodedChunk& chunk = Slot(index);
      try {
        Code(chunk);
      } catch (...) {
        Stop(std::current_exception());
        return;
      }
      {
        const std::lock_guard lock(FLock);
        chunk.Coded = true;
      }
      FCoded.notify_one();
    }
  }

  // Stops the coders after the chunks they hold; the first failure given is kept for the
  // calling thread.
  void Stop(std::exception_ptr error = nullptr) {
    {
      const std::lock_guard lock(FLock);
      if (!FError)
        FError = std::move(error);
      FStopped = true;
    }
    FReadable.notify_all();
    FCoded.notify_all();
  }

  TStream& FStream;
  TZTKBitmap& FSource;
  const TZTKBitmapHelper FHelper;
  const TVMDCompression FCompression;
  const TVersion5WriterProgressEvent& FProgress;
  const int64_t FRowSize;
  const int32_t FChunkRows;
  const int64_t FChunks;
  const int64_t FCodedCapacity;
  const int64_t FRecordSize;
  const TRLEDecoder FRLE;
  std::vector<TCodedChunk> FRing;
  // Guard the hand-over between the calling thread and the coders: chunks read, chunks
  // taken, the Coded flags, the stop and the first failure. Each side waits on a condition
  // of its own and is woken alone: a chunk read wakes one coder, a chunk coded the caller.
  std::mutex FLock;
  std::condition_variable FReadable, FCoded;
  int64_t FRead = 0;
  int64_t FTaken = 0;
  bool FStopped = false;
  std::exception_ptr FError;
};

void WriteCodedRows(TStream& stream, TZTKBitmap& source, TVMDCompression compression,
                    const TVersion5WriterProgressEvent& progress) {
  TRowCoder(stream, source, compression, progress).Run();
}

bool ReadRawRows(TStream& stream, TZTKBitmap& target, int64_t rowSize, int32_t recordRows,
                 const TVersion5WriterProgressEvent& progress) {
  const int32_t width = target.Width(), height = target.Height();
  const int32_t bandRows = std::max(recordRows, VMDBandRows(rowSize, height) / recordRows * recordRows);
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
      return rowsPerRecord > 0 && ReadVMDCodedRows(stream, target, TVMDCompression::RLE, rowsPerRecord, progress);
    case TVMDCompression::Zlib:
      return ReadVMDCodedRows(stream, target, TVMDCompression::Zlib, 1, progress);
    }
    return false;
  } catch (const std::exception& e) {
    TLog<TVersion5WriterData>::Warning(e, "Failed to read pixel data");
    return false;
  }
}
