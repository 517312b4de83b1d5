// Damaged coded rows: what a cut or broken block keeps. Rows are committed in bands of about
// 4 MiB of pixels, in row order: a band is stored only when it and every band above it were
// read and decoded whole, whatever order the bands are decoded in.

#include "files/vmd/Core.VMD.PixelData.h"

#include "files/vmd/Core.VMD.RLE.h"
#include "tests/files/vmd/Core.VMD.Test.h"

#include <zlib.h>

#include <tuple>

#include <gtest/gtest.h>

namespace PixelDataDamageTests {

constexpr int64_t BandBytes = 4 << 20;

// The records of a bitmap's rows, one per row, coded as the writer codes them.
std::vector<QByteArray> RowCodes(TZTKBitmap& bitmap) {
  const std::vector<uint8_t> pixels = Pixels(bitmap);
  const size_t rowSize = size_t(bitmap.Width()) * bitmap.Bpp();
  const bool zlib = bitmap.ColorMode() == TZTKColorMode::RGB16;
  const TRLEDecoder rle(TRLEDecoder::DepthOf(bitmap.ColorFormat()));
  std::vector<uint8_t> code(compressBound(uLong(rowSize)) + 2 * rowSize);
  std::vector<QByteArray> codes;
  for (int32_t y = 0; y < bitmap.Height(); ++y) {
    const uint8_t* row = pixels.data() + y * rowSize;
    uint32_t size = 0;
    if (zlib)
      size = uint32_t(VMDDeflateRow(row, uLong(rowSize), code.data(), uLong(code.size())));
    else
      rle.Encode(row, code.data(), uint32_t(bitmap.Width()), size);
    codes.emplace_back(reinterpret_cast<const char*>(code.data()), qsizetype(size));
  }
  return codes;
}

QByteArray Records(const std::vector<QByteArray>& codes) {
  TVMDBytes rows;
  for (const QByteArray& code : codes)
    rows.U32(uint32_t(code.size())).Bytes(code);
  return rows;
}

// Where record row starts in Records(codes).
qsizetype RecordStart(const std::vector<QByteArray>& codes, int32_t row) {
  qsizetype at = 0;
  for (int32_t y = 0; y < row; ++y)
    at += 4 + codes[size_t(y)].size();
  return at;
}

struct TOutcome {
  bool Result = false;
  int32_t Progress = 0;
  std::vector<uint8_t> Pixels;
};

// Reads rows into a bitmap of the source's size cleared to a colour no source pixel has.
TOutcome ReadInto(TZTKBitmap& source, const QByteArray& rows) {
  TZTKBitmap target;
  target.SetSize(source.Width(), source.Height(), source.ColorFormat());
  TZTKBitmapHelper helper(target);
  if (target.ColorMode() == TZTKColorMode::RGB16)
    helper.Clear(TColorRGBA16{30001, 30002, 30003, 30004});
  else
    helper.Clear(TColorRGBA8{251, 252, 253, 254});
  TOutcome outcome;
  TMemoryStream in(rows);
  const uint8_t compression = target.ColorMode() == TZTKColorMode::RGB16 ? 2 : 1;
  outcome.Result = ReadPixelData(in, target, compression, 1, [&] { ++outcome.Progress; });
  outcome.Pixels = Pixels(target);
  return outcome;
}

// The first kept rows equal the source's, the others keep the target's colour.
void ExpectKept(TZTKBitmap& source, const TOutcome& outcome, int32_t keptRows) {
  const std::vector<uint8_t> saved = Pixels(source);
  const size_t rowSize = size_t(source.Width()) * source.Bpp();
  const size_t kept = rowSize * size_t(keptRows);
  EXPECT_FALSE(outcome.Result);
  EXPECT_EQ(outcome.Progress, keptRows);
  ASSERT_EQ(outcome.Pixels.size(), saved.size());
  EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + ptrdiff_t(kept), outcome.Pixels.begin()));
  const TOutcome untouched = ReadInto(source, QByteArray());
  EXPECT_TRUE(std::equal(outcome.Pixels.begin() + ptrdiff_t(kept), outcome.Pixels.end(),
                         untouched.Pixels.begin() + ptrdiff_t(kept)));
}

class VMDPixelDataDamage : public TDocumentTest {
protected:
  // RGBA8 run-length rows of 16 KiB and RGBA16 zlib rows of 16 KiB: bands of 256 rows.
  static constexpr int32_t Height = 700;
  static constexpr int32_t BandRows = 256;
  void Make(TZTKBitmap& bitmap, TZTKColorFormat format) {
    bitmap.SetSize(int32_t(BandBytes / BandRows / BytesPerPixel(format)), Height, format);
    Paint(bitmap, 7);
  }
};

TEST_F(VMDPixelDataDamage, CutRowsKeepTheBandsBeforeTheCut) {
  for (TZTKColorFormat format : {TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA16}) {
    SCOPED_TRACE(int(format));
    TZTKBitmap source;
    Make(source, format);
    const std::vector<QByteArray> codes = RowCodes(source);
    const QByteArray rows = Records(codes);
    ASSERT_TRUE(ReadInto(source, rows).Result);
    struct TCut {
      const char* what;
      qsizetype length;
      int32_t keptRows;
    };
    const TCut cuts[] = {
        {"inside the first row", RecordStart(codes, 0) + 9, 0},
        {"inside the first band", RecordStart(codes, 100) + 2, 0},
        {"behind the first band", RecordStart(codes, BandRows), BandRows},
        {"inside a count of the second band", RecordStart(codes, BandRows + 3) + 3, BandRows},
        {"inside the last row of the second band", RecordStart(codes, 2 * BandRows) - 1, BandRows},
        {"inside the last band", RecordStart(codes, Height - 1) + 20, 2 * BandRows},
        {"one byte short", rows.size() - 1, 2 * BandRows},
    };
    for (const TCut& cut : cuts) {
      SCOPED_TRACE(cut.what);
      ExpectKept(source, ReadInto(source, rows.left(cut.length)), cut.keptRows);
    }
  }
}

// A band that fails to decode stops the read there, even with whole bands behind it.
TEST_F(VMDPixelDataDamage, BrokenRowKeepsTheBandsAboveItsBand) {
  for (TZTKColorFormat format : {TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA16}) {
    SCOPED_TRACE(int(format));
    TZTKBitmap source;
    Make(source, format);
    struct TBreak {
      const char* what;
      int32_t row;
      int32_t keptRows;
    };
    const TBreak breaks[] = {
        {"first row", 0, 0},
        {"last row of the first band", BandRows - 1, 0},
        {"first row of the second band", BandRows, BandRows},
        {"middle of the third band", 2 * BandRows + 50, 2 * BandRows},
        {"last row", Height - 1, 2 * BandRows},
    };
    for (const TBreak& broken : breaks) {
      SCOPED_TRACE(broken.what);
      std::vector<QByteArray> codes = RowCodes(source);
      QByteArray& code = codes[size_t(broken.row)];
      if (format == TZTKColorFormat::RGBA16)
        code[code.size() / 2] = char(code[code.size() / 2] ^ 0x5A);  // fails inflate or its check sum
      else
        code = QByteArray(1, '\0');  // a literal unit whose bytes are missing
      ExpectKept(source, ReadInto(source, Records(codes)), broken.keptRows);
    }
  }
}

// Counts the reader refuses before any code is decoded: twice the row, or past the data.
TEST_F(VMDPixelDataDamage, RefusedCountKeepsTheBandsAboveIt) {
  TZTKBitmap source;
  Make(source, TZTKColorFormat::RGBA8);
  const std::vector<QByteArray> codes = RowCodes(source);
  QByteArray rows = Records(codes);
  const qsizetype at = RecordStart(codes, BandRows + 10);
  const uint32_t twiceTheRow = uint32_t(2 * source.Width() * source.Bpp());
  std::memcpy(rows.data() + at, &twiceTheRow, 4);
  ExpectKept(source, ReadInto(source, rows), BandRows);
  const uint32_t pastTheData = uint32_t(rows.size());
  std::memcpy(rows.data() + at, &pastTheData, 4);
  ExpectKept(source, ReadInto(source, rows), BandRows);
}

// A document whose second layer's data block is cut short, as the file ends or inside the
// file: the first layer is read, the cut one gets the format's default and a warning.
class VMDCutLayerBlock : public VMDVersion5 {
protected:
  // Three painted layers, their pixels in saved, and where the second layer's block lies.
  QByteArray ThreeLayers() {
    NewDocument(300, 200);
    for (uint32_t seed : {3u, 5u, 9u})
      Paint(AddPixel(300, 200)->Pixel(), seed);
    for (int32_t i = 0; i < 3; ++i)
      saved.push_back(Pixels(Layers().GetLayer(i)->Pixel()));
    const QByteArray file = Write(*Doc);
    std::tie(at, size) = Find(file, 1008, 1);
    EXPECT_GT(at, 0);
    return file;
  }
  std::vector<std::vector<uint8_t>> saved;
  qsizetype at = -1, size = 0;
  // The offset and size of the index-th block with the id.
  static std::pair<qsizetype, qsizetype> Find(const QByteArray& file, uint32_t id, int index) {
    qsizetype at = 24;
    while (at + 8 <= file.size()) {
      uint32_t blockID = 0, size = 0;
      std::memcpy(&blockID, file.constData() + at, 4);
      std::memcpy(&size, file.constData() + at + 4, 4);
      if (blockID == id && index-- == 0)
        return {at, qsizetype(size)};
      at += 8 + qsizetype(size);
    }
    return {-1, 0};
  }
};

TEST_F(VMDCutLayerBlock, FileEndingInsideALayerBlockKeepsTheLayersBeforeIt) {
  const QByteArray file = ThreeLayers();
  ASSERT_GT(at, 0);
  TMemoryStream stream(file.left(at + 8 + size / 2));
  TFileLoader loader(QString(), AllReaderOptions);
  std::unique_ptr<TDocumentData> document;
  ASSERT_TRUE(loader.LoadDocument(stream, document, QString(), 1, QString()));
  ASSERT_TRUE(document);
  EXPECT_TRUE(loader.RanPastEnd());
  EXPECT_TRUE(loader.Errors().IsEmpty());
  TLayerAccess& layers = document->Layer();
  ASSERT_EQ(layers.Count(), 3);
  EXPECT_EQ(Pixels(layers.GetLayer(0)->Pixel()), saved[0]);
  EXPECT_FALSE(layers.GetLayer(0)->Options().Contains(TLayerOption::Warning));
  EXPECT_EQ(Pixels(layers.GetLayer(1)->Pixel()), std::vector<uint8_t>(saved[1].size(), 0));
  EXPECT_TRUE(layers.GetLayer(1)->Options().Contains(TLayerOption::Warning));
  EXPECT_EQ(Pixels(layers.GetLayer(2)->Pixel()), std::vector<uint8_t>(saved[2].size(), 0));
  EXPECT_FALSE(layers.GetLayer(2)->Options().Contains(TLayerOption::Warning));
}

TEST_F(VMDCutLayerBlock, ShortLayerBlockInsideTheFileGivesTheDefaultAndTheRestIsRead) {
  const QByteArray file = ThreeLayers();
  ASSERT_GT(at, 0);
  // The block loses its second half and says so in its size.
  const qsizetype kept = size / 2;
  QByteArray cut = file.left(at + 8 + kept) + file.mid(at + 8 + size);
  const uint32_t keptSize = uint32_t(kept);
  std::memcpy(cut.data() + at + 4, &keptSize, 4);
  std::unique_ptr<TDocumentData> document = Read(cut);
  ASSERT_TRUE(document);
  EXPECT_TRUE(ReadErrors.IsEmpty());
  TLayerAccess& layers = document->Layer();
  ASSERT_EQ(layers.Count(), 3);
  EXPECT_EQ(Pixels(layers.GetLayer(0)->Pixel()), saved[0]);
  EXPECT_EQ(Pixels(layers.GetLayer(1)->Pixel()), std::vector<uint8_t>(saved[1].size(), 0));
  EXPECT_TRUE(layers.GetLayer(1)->Options().Contains(TLayerOption::Warning));
  EXPECT_EQ(Pixels(layers.GetLayer(2)->Pixel()), saved[2]);
  EXPECT_FALSE(layers.GetLayer(2)->Options().Contains(TLayerOption::Warning));
}

// Layers of several bands each, of both codings, come back exactly.
TEST_F(VMDCutLayerBlock, ManyLayersOfManyBandsReopenExactly) {
  for (TZTKColorMode mode : {TZTKColorMode::RGB8, TZTKColorMode::RGB16}) {
    SCOPED_TRACE(int(mode));
    NewDocument(1500, 1900, mode);
    const TZTKColorFormat format = mode == TZTKColorMode::RGB16 ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGBA8;
    std::vector<std::vector<uint8_t>> saved;
    for (uint32_t seed = 0; seed < 4; ++seed) {
      TPixelLayer* layer = AddPixel(1500, 1900);
      ASSERT_EQ(layer->Pixel().ColorFormat(), format);
      Paint(layer->Pixel(), seed * 13);
      // A flat stripe between painted rows, as layers mostly are.
      TZTKBitmapHelper helper(layer->Pixel());
      const int32_t top = 600 + 100 * int32_t(seed);
      if (mode == TZTKColorMode::RGB16)
        helper.FillRect(0, top, 1500, 900, TColorRGBA16{900, 800, 700, 600});
      else
        helper.FillRect(0, top, 1500, 900, TColorRGBA8{9, 8, 7, 6});
      saved.push_back(Pixels(layer->Pixel()));
    }
    std::unique_ptr<TDocumentData> document = Read(Write(*Doc));
    ASSERT_TRUE(document);
    ASSERT_EQ(document->Layer().Count(), 4);
    for (int32_t i = 0; i < 4; ++i)
      EXPECT_EQ(Pixels(document->Layer().GetLayer(i)->Pixel()), saved[size_t(i)]) << i;
  }
}

}  // namespace PixelDataDamageTests
