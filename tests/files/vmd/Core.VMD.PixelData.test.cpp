#include "files/vmd/Core.VMD.PixelData.h"

#include "files/vmd/Core.VMD.RLE.h"
#include "tests/files/vmd/Core.VMD.Test.h"

#include <zlib.h>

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
      compress2(code.data(), &size, row, uLong(rowSize), Z_DEFAULT_COMPRESSION);
    } else {
      uint32_t stored = 0;
      rle.Encode(row, code.data(), uint32_t(bitmap.Width()), stored);
      size = stored;
    }
    rows.U32(uint32_t(size)).Bytes(QByteArray(reinterpret_cast<const char*>(code.data()), qsizetype(size)));
  }
  return rows;
}

class VMDPixelData : public TDocumentTest {};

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
