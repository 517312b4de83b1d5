#include "files/vmd/Core.VMD.RowDecoder.h"

#include "core/base/Core.Exception.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Executor.h"
#include "engine/tiles/ZTK.Tile.h"
#include "engine/tiles/ZTK.TileGuards.h"
#include "files/vmd/Core.VMD.RLE.h"

#include <QtEndian>

#include <oneapi/tbb/enumerable_thread_specific.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <numeric>
#include <vector>

namespace {
constexpr int64_t BandBytes = 4 << 20;
// A piece of the codes is located and decoded before the next is read: whole bands until it
// holds this many bytes, so that a layer of an ordinary file is one piece, decoded by every
// worker at once, while a block of noise does not stand whole in memory.
constexpr int64_t PieceBytes = 64 << 20;
// The least the stream is asked for at once.
constexpr int64_t ReadBytes = 8 << 20;

// One inflate state per thread, reset per row: setting a state up costs more than a short row.
struct TInflater {
  z_stream Z{};
  bool Started = false;
  ~TInflater() {
    if (Started)
      inflateEnd(&Z);
  }
};

// True when the row is one complete zlib stream of exactly capacity bytes.
bool InflateRow(const uint8_t* data, uint32_t size, uint8_t* out, uint32_t capacity) {
  thread_local TInflater inflater;
  z_stream& z = inflater.Z;
  if (!inflater.Started) {
    if (inflateInit(&z) != Z_OK)
      throw EVelmiraError("Cannot start zlib decompression");
    inflater.Started = true;
  } else {
    inflateReset(&z);
  }
  z.next_in = const_cast<Bytef*>(data);
  z.avail_in = size;
  z.next_out = out;
  z.avail_out = capacity;
  return inflate(&z, Z_FINISH) == Z_STREAM_END && z.total_out == capacity;
}

// The stream's bytes from the first record of a piece on, read in large pieces and kept
// until the next piece starts.
class TCodeBuffer {
public:
  explicit TCodeBuffer(TStream& stream) : FStream(stream) {}

  // The bytes from at on, buffered or still in the stream.
  int64_t Available(int64_t at) { return FEnd - at + FStream.Size() - FStream.Position(); }
  // Makes count bytes from at present; false when the stream ends before them. Nothing is
  // allocated for bytes the stream does not have.
  bool Need(int64_t at, int64_t count) {
    if (FEnd - at >= count)
      return true;
    const int64_t missing = count - (FEnd - at);
    const int64_t left = FStream.Size() - FStream.Position();
    if (left < missing)
      return false;
    const int64_t take = std::min(left, std::max(missing, ReadBytes));
    if (FEnd + take > FCapacity) {
      // Room for a whole piece at once where the stream has it, so that a piece is not copied
      // again as it grows.
      const int64_t capacity = std::max(FEnd + take, std::min(std::max(2 * FCapacity, PieceBytes + ReadBytes), FEnd + left));
      auto data = std::make_unique_for_overwrite<uint8_t[]>(size_t(capacity));
      if (FEnd > 0)
        std::memcpy(data.get(), FData.get(), size_t(FEnd));
      FData = std::move(data);
      FCapacity = capacity;
    }
    FStream.ReadBuffer(FData.get() + FEnd, take);
    FEnd += take;
    return true;
  }
  const uint8_t* At(int64_t at) const { return FData.get() + at; }
  // Forgets the bytes before at, which becomes 0.
  void Drop(int64_t at) {
    if (at == 0)
      return;
    std::memmove(FData.get(), FData.get() + at, size_t(FEnd - at));
    FEnd -= at;
  }
  // Puts the stream back to the byte at, as if nothing behind it had been read.
  void Unread(int64_t at) { FStream.SetPosition(FStream.Position() - (FEnd - at)); }

private:
  TStream& FStream;
  std::unique_ptr<uint8_t[]> FData;
  int64_t FCapacity = 0;
  int64_t FEnd = 0;
};

class TRowReader {
public:
  TRowReader(TStream& stream, TZTKBitmap& target, TVMDCompression compression, int32_t recordRows,
             const TVersion5WriterProgressEvent& progress)
      : FTarget(target), FCompression(compression), FProgress(progress), FCodes(stream),
        FRLE(TRLEDecoder::DepthOf(target.ColorFormat())), FWidth(target.Width()), FHeight(target.Height()),
        FRowSize(int64_t(FWidth) * target.Bpp()), FRecordRows(recordRows),
        FBandRows(std::max(1, VMDBandRows(FRowSize, FHeight) / recordRows) * recordRows),
        FBands((FHeight + FBandRows - 1) / FBandRows),
        FUnitRows(int32_t(std::lcm(int64_t(recordRows), int64_t(ZTKTileSize)))) {}

  bool Run() {
    for (int32_t band = 0; band < FBands;) {
      FCodes.Drop(FNext);
      FNext = 0;
      const int32_t located = Locate(band);
      const int32_t good = FCompression == TVMDCompression::RLE ? StoreRunLengthBands(band, located)
                                                                : StoreZlibBands(band, located);
      if (good < located || FCut)
        return false;
      band += located;
    }
    FCodes.Unread(FNext);
    return true;
  }

private:
  struct TRecord {
    int64_t At;
    uint32_t Size;
  };

  int32_t Top(int32_t band) const { return std::min(band * FBandRows, FHeight); }
  int32_t RowsOfRecord(int64_t record) const {
    return int32_t(std::min<int64_t>(FRecordRows, FHeight - record * FRecordRows));
  }
  const TRecord& Record(int64_t record) const { return FRecords[size_t(record - FFirstRecord)]; }

  // Locates the records of whole bands from band first on, reading their bytes, until the
  // piece is full or the bitmap ends; answers the bands located. A band that cannot be
  // located whole sets FCut and is left out.
  int32_t Locate(int32_t first) {
    FRecords.clear();
    FFirstRecord = int64_t(Top(first)) / FRecordRows;
    int64_t bytes = 0;
    int32_t bands = 0;
    for (int32_t band = first; band < FBands; ++band) {
      const size_t start = FRecords.size();
      const int64_t end = (int64_t(Top(band + 1)) + FRecordRows - 1) / FRecordRows;
      for (int64_t record = int64_t(Top(band)) / FRecordRows; record < end; ++record) {
        const int64_t recordBytes = FRowSize * RowsOfRecord(record);
        if (!FCodes.Need(FNext, 4)) {
          FRecords.resize(start);
          FCut = true;
          return bands;
        }
        const uint32_t size = qFromLittleEndian<uint32_t>(FCodes.At(FNext));
        FNext += 4;
        if (int64_t(size) >= 2 * recordBytes || int64_t(size) > FCodes.Available(FNext) ||
            !FCodes.Need(FNext, size)) {
          FRecords.resize(start);
          FCut = true;
          return bands;
        }
        FRecords.push_back({FNext, size});
        FNext += size;
        bytes += 4 + int64_t(size);
      }
      ++bands;
      if (bytes >= PieceBytes)
        break;
    }
    return bands;
  }

  bool DecodeRecord(int64_t record, uint8_t* out) const {
    const TRecord& code = Record(record);
    const int32_t rows = RowsOfRecord(record);
    const int64_t bytes = FRowSize * rows;
    if (FCompression == TVMDCompression::Zlib)
      return InflateRow(FCodes.At(code.At), code.Size, out, uint32_t(bytes));
    const uint8_t* in = FCodes.At(code.At);
    return FRLE.Decode(in, out, int32_t(code.Size), int32_t(int64_t(FWidth) * rows), int32_t(bytes));
  }

  // Run-length codes are checked first, which reads only their packet headers: the bands
  // stored are then known before any is decoded, and each worker decodes whole tile rows
  // straight into their tiles. Answers the bands stored.
  int32_t StoreRunLengthBands(int32_t first, int32_t bands) {
    const int64_t records = int64_t(FRecords.size());
    std::vector<uint8_t> broken(size_t(records), 0);
    ZTKRunRanges(records, 64, [&](int64_t begin, int64_t end) {
      for (int64_t k = begin; k < end; ++k) {
        const int32_t rows = RowsOfRecord(FFirstRecord + k);
        broken[size_t(k)] = !FRLE.Decodes(FCodes.At(FRecords[size_t(k)].At), int32_t(FRecords[size_t(k)].Size),
                                          int32_t(int64_t(FWidth) * rows), int32_t(FRowSize * rows));
      }
    });
    const int64_t firstBroken = std::find(broken.begin(), broken.end(), 1) - broken.begin();
    const int32_t good =
        firstBroken == records ? bands : int32_t((FFirstRecord + firstBroken) * FRecordRows / FBandRows) - first;
    Store(Top(first), Top(first + good), [this](int32_t top, int32_t bottom, uint8_t* buffer) {
      for (int64_t record = top / FRecordRows; record * FRecordRows < bottom; ++record)
        if (!DecodeRecord(record, buffer + (record * FRecordRows - top) * FRowSize))
          throw EVelmiraError("A checked run-length row failed to decode");
      return static_cast<const uint8_t*>(buffer);
    });
    Report(Top(first + good) - Top(first));
    return good;
  }

  // A zlib code is only known to be whole once it is inflated: the bands go in waves of one
  // band per worker, each inflated into memory, and a wave's bands up to the first broken
  // one are stored. Answers the bands stored.
  int32_t StoreZlibBands(int32_t first, int32_t bands) {
    const int32_t wave = std::max(1, TZTKThreadPool::Instance().WorkerCount());
    const int64_t waveRows = std::min<int64_t>(int64_t(wave) * FBandRows, Top(first + bands) - Top(first));
    auto pixels = std::make_unique_for_overwrite<uint8_t[]>(size_t(std::max<int64_t>(waveRows, 1) * FRowSize));
    for (int32_t band = first; band < first + bands; band += wave) {
      const int32_t waveBands = std::min(wave, first + bands - band);
      const int32_t top = Top(band);
      const int64_t begin = top / FRecordRows, end = (int64_t(Top(band + waveBands)) + FRecordRows - 1) / FRecordRows;
      std::vector<uint8_t> broken(size_t(end - begin), 0);
      ZTKRunRanges(end - begin, 1, [&](int64_t from, int64_t to) {
        for (int64_t k = from; k < to; ++k)
          broken[size_t(k)] = !DecodeRecord(begin + k, pixels.get() + ((begin + k) * FRecordRows - top) * FRowSize);
      });
      const int64_t firstBroken = std::find(broken.begin(), broken.end(), 1) - broken.begin();
      const int32_t good = firstBroken == end - begin
                               ? waveBands
                               : int32_t((begin + firstBroken) * FRecordRows / FBandRows) - band;
      const uint8_t* rows = pixels.get();
      Store(top, Top(band + good), [&](int32_t from, int32_t, uint8_t*) { return rows + (from - top) * FRowSize; });
      Report(Top(band + good) - top);
      if (good < waveBands)
        return band + good - first;
    }
    return bands;
  }

  // Stores rows top .. bottom - 1 on the pool, in units of whole records and tile rows; rows
  // answers the pixels of a unit's rows, given room for them. Whole tiles are replaced
  // without being filled first; the rows at either end, which share tiles with rows not
  // stored now, are written into the tiles there.
  template <class Rows>
  void Store(int32_t top, int32_t bottom, const Rows& rows) {
    if (bottom <= top)
      return;
    const int32_t firstUnit = top / FUnitRows;
    const int32_t units = (bottom - 1) / FUnitRows + 1 - firstUnit;
    ZTKRunRanges(units, 1, [&](int64_t begin, int64_t end) {
      std::unique_ptr<uint8_t[]>& buffer = FBuffers.local();
      if (!buffer)
        buffer = std::make_unique_for_overwrite<uint8_t[]>(size_t(FRowSize * FUnitRows));
      for (int64_t unit = begin; unit < end; ++unit) {
        const int32_t from = std::max(top, int32_t((firstUnit + unit) * FUnitRows));
        const int32_t to = std::min(bottom, int32_t((firstUnit + unit + 1) * FUnitRows));
        const uint8_t* pixels = rows(from, to, buffer.get());
        if (from % ZTKTileSize == 0 && (to % ZTKTileSize == 0 || to == FHeight) && FTarget.TileManager())
          Overwrite(from, to, pixels);
        else
          TZTKBitmapHelper(FTarget).WriteRect(0, from, FWidth, to, pixels);
      }
    });
  }

  // Rows from .. to - 1, whole tile rows, into new tiles.
  void Overwrite(int32_t from, int32_t to, const uint8_t* pixels) {
    TZTKTileManager& tiles = *FTarget.TileManager();
    const int64_t bpp = FTarget.Bpp();
    std::array<int32_t, TZTKTileManager::MaxOverwriteTiles> tileNums{};
    std::array<pZTKTile, TZTKTileManager::MaxOverwriteTiles> fresh{};
    for (int32_t y = from; y < to; y += ZTKTileSize) {
      for (int32_t x = 0; x < FWidth; x += int32_t(tileNums.size()) * ZTKTileSize) {
        const size_t count = size_t(std::min<int64_t>(tileNums.size(), (FWidth - x + ZTKTileSize - 1) / ZTKTileSize));
        for (size_t i = 0; i < count; ++i)
          tileNums[i] = tiles.GetTileNum(x + int32_t(i) * ZTKTileSize, y);
        tiles.GetTilesToOverwrite({tileNums.data(), count}, {fresh.data(), count});
        for (size_t i = 0; i < count; ++i) {
          const TZTKTileLock lock(tiles, fresh[i]);
          const pZTKTile tile = lock.Tile();
          if (!tile)
            continue;
          const size_t tileRow = size_t(tile->Width) * size_t(bpp);
          const uint8_t* source = pixels + (y - from) * FRowSize + (x + int64_t(i) * ZTKTileSize) * bpp;
          for (int32_t r = 0; r < tile->Height; ++r)
            std::memcpy(tile->Data + r * tileRow, source + r * FRowSize, tileRow);
        }
      }
    }
  }

  void Report(int32_t rows) const {
    if (FProgress)
      for (int32_t r = 0; r < rows; ++r)
        FProgress();
  }

  TZTKBitmap& FTarget;
  const TVMDCompression FCompression;
  const TVersion5WriterProgressEvent& FProgress;
  TCodeBuffer FCodes;
  const TRLEDecoder FRLE;
  const int32_t FWidth, FHeight;
  const int64_t FRowSize;
  const int32_t FRecordRows, FBandRows, FBands, FUnitRows;
  // The records of the piece, the first being record FFirstRecord of the bitmap.
  std::vector<TRecord> FRecords;
  int64_t FFirstRecord = 0;
  // Where the next record's count lies in FCodes.
  int64_t FNext = 0;
  bool FCut = false;
  // Room for a unit's rows, per worker, made on first use.
  tbb::enumerable_thread_specific<std::unique_ptr<uint8_t[]>> FBuffers;
};
}  // namespace

int32_t VMDBandRows(int64_t rowSize, int32_t height) {
  return int32_t(std::clamp<int64_t>(BandBytes / std::max<int64_t>(rowSize, 1), 1, std::max(height, 1)));
}

bool ReadVMDCodedRows(TStream& stream, TZTKBitmap& target, TVMDCompression compression, int32_t recordRows,
                      const TVersion5WriterProgressEvent& progress) {
  if (int64_t(target.Width()) * target.Bpp() * recordRows > INT32_MAX / 2 || recordRows <= 0)
    return false;
  return TRowReader(stream, target, compression, recordRows, progress).Run();
}
