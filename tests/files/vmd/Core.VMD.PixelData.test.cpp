#include "files/vmd/Core.VMD.PixelData.h"

#include "files/vmd/Core.VMD.RLE.h"
#include "tests/files/vmd/Core.VMD.Test.h"

#include <zlib.h>

#include <algorithm>
#include <thread>

#include <gtest/gtest.h>

// Rows coded one after the other on this thread, as the reference for the parallel coder.
static QByteArray SequentialRows(TZTKBitmap& bitmap) {
  const std::vector<uint8_t> pixels = Pixels(bitmap);
  const size_t rowSize = size_t(bitmap.Width()) * bitmap.Bpp();
  const bool zlib = bitmap.ColorMode() == TZTKColorMode::RGB16;
  const TRLEDecoder rle(TRLEDecoder::DepthOf(bitmap.ColorFormat()));
  TVMDBytes rows;
  std::vector<uint8_t> code(compressBound(uLong(rowSize)) + 2 * rowSize);
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    const uint8_t* row = pixels.data() + y * rowSize;
    uLongf size = uLongf(code.size());
    if (zlib) {
      size = VMDDeflateRow(row, uLong(rowSize), code.data(), uLong(code.size()));
    } else {
      uint32_t stored = 0;
      rle.Encode(row, code.data(), uint32_t(bitmap.Width()), stored);
      size = stored;
    }
    rows.U32(uint32_t(size)).Bytes(QByteArray(reinterpret_cast<const char*>(code.data()), qsizetype(size)));
  }
  return rows;
}

// Bytes of xorshift noise.
static std::vector<uint8_t> NoiseBytes(size_t count, uint32_t seed) {
  std::vector<uint8_t> bytes(count);
  uint32_t state = 0x9E3779B9u ^ seed;
  for (uint8_t& byte : bytes) {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    byte = uint8_t(state >> 11);
  }
  return bytes;
}

// One complete zlib stream of the bytes, with the given settings.
static std::vector<uint8_t> Deflated(const std::vector<uint8_t>& bytes, int level, int strategy) {
  z_stream z{};
  deflateInit2(&z, level, Z_DEFLATED, MAX_WBITS, 8, strategy);
  std::vector<uint8_t> out(compressBound(uLong(bytes.size())));
  z.next_in = const_cast<Bytef*>(bytes.data());
  z.avail_in = uInt(bytes.size());
  z.next_out = out.data();
  z.avail_out = uInt(out.size());
  EXPECT_EQ(deflate(&z, Z_FINISH), Z_STREAM_END);
  out.resize(z.total_out);
  deflateEnd(&z);
  return out;
}

class VMDPixelData : public TDocumentTest {};

// A 16-bit row of at least 8192 bytes is probed: its first 4096 bytes are deflated at level 1.
// Below 5 % of their size the row is deflated at level 1, above 90 % with Huffman codes
// alone, otherwise at level 4, as are rows too short to probe.
TEST(VMDDeflateRow, RowsAreCodedAsTheirFirstBytesCompress) {
  const auto flat = [](size_t size) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
      bytes[i] = uint8_t(60 + 40 * (i / 2 % 4));
    return bytes;
  };
  // Smooth high bytes over noisy low bytes, as dithered 16-bit channels are.
  const auto dithered = [](size_t size) {
    std::vector<uint8_t> bytes = NoiseBytes(size, 4);
    for (size_t i = 1; i < size; i += 2)
      bytes[i] = uint8_t(i / 512);
    return bytes;
  };
  const auto startingWith = [](std::vector<uint8_t> bytes, const std::vector<uint8_t>& head) {
    std::copy(head.begin(), head.end(), bytes.begin());
    return bytes;
  };
  enum class TCoding { Fast, Level4, Huffman };
  struct TCase {
    const char* what;
    std::vector<uint8_t> row;
    TCoding coding;
  };
  const TCase cases[] = {
      {"flat", flat(32768), TCoding::Fast},
      {"dithered", dithered(32768), TCoding::Level4},
      {"noise", NoiseBytes(32768, 1), TCoding::Huffman},
      {"noise of the shortest probed row", NoiseBytes(8192, 2), TCoding::Huffman},
      {"noise too short to probe", NoiseBytes(8191, 3), TCoding::Level4},
      {"flat too short to probe", flat(8191), TCoding::Level4},
      {"noise at the start only", startingWith(flat(32768), NoiseBytes(4096, 5)), TCoding::Huffman},
      {"noise after a flat start", startingWith(NoiseBytes(32768, 6), flat(4096)), TCoding::Fast},
      {"noise after a dithered start", startingWith(NoiseBytes(32768, 7), dithered(4096)), TCoding::Level4},
      {"one pixel", flat(8), TCoding::Level4},
  };
  for (const TCase& c : cases) {
    std::vector<uint8_t> code(compressBound(uLong(c.row.size())));
    const unsigned long size = VMDDeflateRow(c.row.data(), c.row.size(), code.data(), code.size());
    code.resize(size);
    const std::vector<uint8_t> expected = c.coding == TCoding::Fast      ? Deflated(c.row, 1, Z_DEFAULT_STRATEGY)
                                          : c.coding == TCoding::Level4 ? Deflated(c.row, 4, Z_DEFAULT_STRATEGY)
                                                                        : Deflated(c.row, 1, Z_HUFFMAN_ONLY);
    EXPECT_EQ(code, expected) << c.what;
    std::vector<uint8_t> back(c.row.size() + 1);
    uLongf backSize = uLongf(back.size());
    ASSERT_EQ(uncompress(back.data(), &backSize, code.data(), uLong(code.size())), Z_OK) << c.what;
    back.resize(backSize);
    EXPECT_EQ(back, c.row) << c.what;
  }
}

TEST_F(VMDPixelData, ParallelRowsEqualRowsCodedOneByOne) {
  for (TZTKColorFormat format : {TZTKColorFormat::RGBA8, TZTKColorFormat::RGB8, TZTKColorFormat::RGBA16}) {
    TZTKBitmap bitmap;
    // Taller than one band of rows, so that several bands are coded.
    bitmap.SetSize(700, 2500, format);
    Paint(bitmap, 11);
    TMemoryStream stream;
    int32_t rows = 0;
    ASSERT_TRUE(TVersion5WriterData::WritePixelData(stream, 1008, 3, bitmap, true, [&] { ++rows; }));
    EXPECT_EQ(rows, 2500);
    const QByteArray block = stream.Bytes();
    EXPECT_EQ(block.mid(19), SequentialRows(bitmap)) << int(format);
    TZTKBitmap back;
    back.SetSize(700, 2500, format);
    TMemoryStream in(block.mid(8));
    const TVMDPixelDataHeader header = TVMDPixelDataHeader::ReadFrom(in);
    ASSERT_TRUE(ReadPixelData(in, back, header.Compression, header.RowsPerRecord, nullptr));
    EXPECT_EQ(Pixels(back), Pixels(bitmap)) << int(format);
  }
}

TEST_F(VMDPixelData, NoisyAndSmoothSixteenBitRowsCodeInParallelAsOneByOne) {
  // Rows of 9600 bytes, long enough to be probed: bands of noise between smooth ones.
  TZTKBitmap bitmap;
  bitmap.SetSize(1200, 700, TZTKColorFormat::RGBA16);
  Paint(bitmap, 3);
  const std::vector<uint8_t> noise = NoiseBytes(size_t(1200) * 8 * 100, 9);
  for (int32_t top : {0, 300, 600})
    TZTKBitmapHelper(bitmap).WriteRect(0, top, 1200, top + 100, noise.data());
  TMemoryStream stream;
  ASSERT_TRUE(TVersion5WriterData::WritePixelData(stream, 1008, 3, bitmap, true, nullptr));
  const QByteArray block = stream.Bytes();
  EXPECT_EQ(block.mid(19), SequentialRows(bitmap));
  TZTKBitmap back;
  back.SetSize(1200, 700, TZTKColorFormat::RGBA16);
  TMemoryStream in(block.mid(8));
  const TVMDPixelDataHeader header = TVMDPixelDataHeader::ReadFrom(in);
  EXPECT_EQ(header.Compression, 2);
  ASSERT_TRUE(ReadPixelData(in, back, header.Compression, header.RowsPerRecord, nullptr));
  EXPECT_EQ(Pixels(back), Pixels(bitmap));
}

// Tall enough for dozens of chunks of rows, more than the coders hold at once, so that every
// place in their ring is used again; 16-bit rows of noise lie between smooth ones.
static void PaintTall(TZTKBitmap& bitmap, TZTKColorFormat format, int32_t width, int32_t height) {
  bitmap.SetSize(width, height, format);
  Paint(bitmap, 5);
  if (bitmap.ColorMode() != TZTKColorMode::RGB16)
    return;
  const std::vector<uint8_t> noise = NoiseBytes(size_t(width) * bitmap.Bpp() * 300, 8);
  for (int32_t top = 100; top + 300 <= height; top += 1000)
    TZTKBitmapHelper(bitmap).WriteRect(0, top, width, top + 300, noise.data());
}

// Saves the bitmap and checks the rows against rows coded one by one, the progress (once per
// row, on the calling thread) and the pixels read back.
static void ExpectTallRowsSaved(TZTKBitmap& bitmap) {
  TMemoryStream stream;
  int32_t rows = 0;
  const std::thread::id caller = std::this_thread::get_id();
  bool elsewhere = false;
  ASSERT_TRUE(TVersion5WriterData::WritePixelData(stream, 1008, 3, bitmap, true, [&] {
    ++rows;
    elsewhere = elsewhere || std::this_thread::get_id() != caller;
  }));
  EXPECT_EQ(rows, bitmap.Height());
  EXPECT_FALSE(elsewhere);
  const QByteArray block = stream.Bytes();
  EXPECT_EQ(block.mid(19), SequentialRows(bitmap));
  TZTKBitmap back;
  back.SetSize(bitmap.Width(), bitmap.Height(), bitmap.ColorFormat());
  TMemoryStream in(block.mid(8));
  const TVMDPixelDataHeader header = TVMDPixelDataHeader::ReadFrom(in);
  ASSERT_TRUE(ReadPixelData(in, back, header.Compression, header.RowsPerRecord, nullptr));
  EXPECT_EQ(Pixels(back), Pixels(bitmap));
}

// A failed write or a failing progress callback stops the coders: the block fails, the
// stream is back at its start, and the next block is written whole.
static void ExpectFailuresStopTheCoders(TZTKBitmap& bitmap) {
  TMemoryStream reference;
  ASSERT_TRUE(TVersion5WriterData::WritePixelData(reference, 1008, 3, bitmap, true, nullptr));
  TFullStream full(reference.Size() / 2);
  full.WriteBuffer("head", 4);
  EXPECT_FALSE(TVersion5WriterData::WritePixelData(full, 1008, 3, bitmap, true, nullptr));
  EXPECT_EQ(full.Position(), 4);
  TMemoryStream stream;
  int32_t rows = 0;
  EXPECT_FALSE(TVersion5WriterData::WritePixelData(stream, 1008, 3, bitmap, true, [&] {
    if (++rows == bitmap.Height() / 2)
      throw EVelmiraError("Cancelled");
  }));
  EXPECT_EQ(stream.Position(), 0);
  ASSERT_TRUE(TVersion5WriterData::WritePixelData(stream, 1008, 3, bitmap, true, nullptr));
  EXPECT_EQ(stream.Bytes(), reference.Bytes());
}

TEST_F(VMDPixelData, TallBitmapsCodeAsRowsOneByOne) {
  for (TZTKColorFormat format : {TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA16}) {
    SCOPED_TRACE(int(format));
    TZTKBitmap bitmap;
    PaintTall(bitmap, format, 1024, 5000);
    ExpectTallRowsSaved(bitmap);
  }
}

TEST_F(VMDPixelData, FailuresStopTheCoders) {
  TZTKBitmap bitmap;
  PaintTall(bitmap, TZTKColorFormat::RGBA16, 1024, 3000);
  ExpectFailuresStopTheCoders(bitmap);
}

class VMDPixelDataThreads : public TDocumentTest {};

TEST_F(VMDPixelDataThreads, CodersHandRowsBackInOrder) {
  TZTKBitmap bitmap;
  PaintTall(bitmap, TZTKColorFormat::RGBA16, 512, 4000);
  ExpectTallRowsSaved(bitmap);
  ExpectFailuresStopTheCoders(bitmap);
}

TEST_F(VMDPixelData, RecordsOfSeveralRowsAreRead) {
  TZTKBitmap bitmap;
  bitmap.SetSize(3, 5, TZTKColorFormat::Gray8);
  // Two records of two rows and one of a single row; run-length code over each record.
  const QByteArray rows = TVMDBytes().U32(2).U8(0x85).U8(7).U32(2).U8(0x85).U8(8).U32(2).U8(0x82).U8(9);
  TMemoryStream in(rows);
  ASSERT_TRUE(ReadPixelData(in, bitmap, 1, 2, nullptr));
  EXPECT_EQ(Pixels(bitmap), (std::vector<uint8_t>{7, 7, 7, 7, 7, 7, 8, 8, 8, 8, 8, 8, 9, 9, 9}));
  TMemoryStream raw(QByteArray(15, '\x05'));
  ASSERT_TRUE(ReadPixelData(raw, bitmap, 0, 4, nullptr));
  EXPECT_EQ(Pixels(bitmap), std::vector<uint8_t>(15, 5));
}

TEST_F(VMDPixelData, BrokenRowsFail) {
  TZTKBitmap bitmap;
  bitmap.SetSize(2, 2, TZTKColorFormat::Gray8);
  const auto fails = [&](const QByteArray& rows, uint8_t compression, uint8_t perRecord) {
    TMemoryStream in(rows);
    return !ReadPixelData(in, bitmap, compression, perRecord, nullptr);
  };
  EXPECT_TRUE(fails(QByteArray(3, '\0'), 0, 1));             // raw rows cut short
  EXPECT_TRUE(fails(QByteArray(4, '\0'), 0, 0));             // no rows per record
  EXPECT_TRUE(fails(TVMDBytes().U32(4).U32(0), 1, 1));       // count of twice the row
  EXPECT_TRUE(fails(TVMDBytes().U32(3).U8(0x81), 1, 1));     // count past the data
  EXPECT_TRUE(fails(TVMDBytes().U32(2).U8(0x83).U8(1), 1, 1));  // run longer than the row
  EXPECT_TRUE(fails(QByteArray(8, '\0'), 3, 1));             // unknown compression
  // A zlib row that inflates one byte short, and one that inflates one byte long.
  TZTKBitmap wide;
  wide.SetSize(64, 1, TZTKColorFormat::Gray16);
  for (int length : {127, 129}) {
    const std::vector<uint8_t> row(size_t(length), 1);
    std::vector<uint8_t> code(256);
    uLongf size = uLongf(code.size());
    compress2(code.data(), &size, row.data(), uLong(length), Z_DEFAULT_COMPRESSION);
    TMemoryStream in(TVMDBytes().U32(uint32_t(size)).Bytes(QByteArray(reinterpret_cast<const char*>(code.data()), qsizetype(size))));
    EXPECT_FALSE(ReadPixelData(in, wide, 2, 1, nullptr)) << length;
  }
}
