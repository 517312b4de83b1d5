/*
 * Saves documents with the version 4 compatible writer and checks the bytes, the reader that the
 * loader picks for them and the document that comes back. Such a file carries the version 5 blocks
 * first and then old-style blocks 0, 2 and 4, the last being the whole picture flattened to one
 * layer. The fixture builds on the version 5 one, so the same document can go through both writers
 * and be compared. Tests take blocks out by id and decode the flattened rows themselves. The rest
 * covers the fallback to a plain version 5 file, a stream that fills up and files cut short.
 */
#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.RLE.h"
#include "files/vmd/Core.VMD.Writer.Version4.Compatibility.h"
#include "tests/files/vmd/Core.VMD.Test.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
// Copies the bytes because a field may lie at an unaligned offset. Nothing is checked here: four
// bytes must be left at that position, which the row loop below asserts before it reads a length.
uint32_t Cardinal(const QByteArray& bytes, qsizetype at) {
  uint32_t value = 0;
  std::memcpy(&value, bytes.constData() + at, 4);
  return value;
}

TWriterBaseOptions With(TWriterBaseOption option) {
  TWriterBaseOptions options = AllWriterOptions;
  options.Include(option);
  return options;
}

// Takes the first block with the id. An empty result can mean either no such block or one without
// payload.
QByteArray BlockPayload(const QByteArray& file, uint32_t id) {
  for (const auto& [blockID, payload] : Blocks(file))
    if (blockID == id)
      return payload;
  return {};
}
}  // namespace

class VMDCompatibility : public VMDVersion5 {
protected:
  // Errors holds the state of the latest save only. An empty memory callback leaves the writer
  // without a memory check.
  QByteArray WriteCompatible(TDocumentData& document, TWriterBaseOptions options = AllWriterOptions,
                             TWriterBaseCheckMemoryEvent memory = {}) {
    TMemoryStream stream;
    TWriterVersion4Compatability writer(&stream, options);
    writer.OnCheckMemory = std::move(memory);
    EXPECT_TRUE(writer.WriteDocument(&document));
    Errors = writer.Errors();
    return stream.Bytes();
  }

  std::unique_ptr<TDocumentData> Load(const QByteArray& file, TFileLoaderVersion expected) {
    TMemoryStream stream(file);
    TFileLoader loader(QString(), AllReaderOptions);
    std::unique_ptr<TDocumentData> document;
    EXPECT_TRUE(loader.LoadDocument(stream, document, QStringLiteral("Open"), 5, QStringLiteral("Velmira")));
    EXPECT_EQ(loader.Version(), expected);
    return document;
  }

  // Width and height differ so that swapped sides show up in the header and in the flattened
  // layer.
  void BuildPicture() {
    NewDocument(300, 200);
    Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    Paint(Layers().GetLayer(0)->Pixel(), 1);
  }
};

TEST_F(VMDCompatibility, HeaderStoresHeightBeforeWidthAndTheMarker) {
  BuildPicture();
  const QByteArray file = WriteCompatible(*Doc);
  EXPECT_TRUE(Errors.IsEmpty());
  EXPECT_EQ(file.left(4), QByteArray("VMD\x04", 4));
  EXPECT_EQ(Cardinal(file, 4), 200u);
  EXPECT_EQ(Cardinal(file, 8), 300u);
  EXPECT_EQ(Cardinal(file, 12), uint32_t(Doc->Dpi()));
  EXPECT_EQ(Cardinal(file, 16), 2u);
  EXPECT_EQ(file.mid(20, 4), QByteArray("\x70\x6D\x6F\x63", 4));
}

TEST_F(VMDCompatibility, LegacyBlocksFollowTheFontEngineAndEndTheFile) {
  BuildPicture();
  Layers().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  const QByteArray file = WriteCompatible(*Doc, With(TWriterBaseOption::Image));
  const std::vector<uint32_t> ids = Ids(file);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), VMDBlock::ImageProps), 0);
  EXPECT_EQ(std::count(ids.begin(), ids.end(), VMDBlock::ImageData), 0);
  const auto fontEngine = std::find(ids.begin(), ids.end(), VMDBlock::FontEngine);
  ASSERT_NE(fontEngine, ids.end());
  // The two entries after the font engine are read next, so both have to exist.
  ASSERT_LT(fontEngine + 2, ids.end());
  EXPECT_EQ(fontEngine[1], 0u);
  EXPECT_EQ(fontEngine[2], 2u);
  EXPECT_EQ(ids.back(), 4u);
  // The length is given because the literal contains zero bytes, at which a plain string would
  // end.
  EXPECT_EQ(BlockPayload(file, 0), QByteArray("\x01\0\0\0\0\0\0\0\x02\xFF\xFF\xFF", 12));
  QByteArray layer(61, '\0');
  layer[1] = 10;
  // Replaces ten bytes by ten, so the block keeps its 61 bytes and the offsets below stay right.
  // Byte 1 holds the length of the name.
  layer.replace(2, 10, "Background");
  layer[54] = layer[55] = layer[57] = layer[58] = layer[59] = char(255);
  EXPECT_EQ(BlockPayload(file, 2), layer);
}

TEST_F(VMDCompatibility, FlattenedLayerHoldsPlanarRunLengthRows) {
  BuildPicture();
  const QByteArray file = WriteCompatible(*Doc);
  const QByteArray block = BlockPayload(file, 4);
  ASSERT_GE(block.size(), 16);
  EXPECT_EQ(block.left(8), QByteArray(8, '\0'));
  EXPECT_EQ(Cardinal(block, 8), 200u);
  EXPECT_EQ(Cardinal(block, 12), 300u);
  const std::vector<uint8_t> pixels = Pixels(Layers().GetLayer(0)->Pixel());
  const TRLEDecoder decoder(8);
  qsizetype at = 16;
  // One row holds four planes of 300 bytes, 1200 in all. The pixel at x = 5, y = 1 is at byte 915
  // of the bitmap, and its values are at 5, 305, 605 and 905 of the decoded row.
  std::vector<uint8_t> row(1200);
  for (int32_t y = 0; y < 200; ++y) {
    ASSERT_LE(at + 4, block.size()) << y;
    const uint32_t packed = Cardinal(block, at);
    at += 4;
    ASSERT_LE(at + qsizetype(packed), block.size()) << y;
    const uint8_t* source = reinterpret_cast<const uint8_t*>(block.constData() + at);
    ASSERT_TRUE(decoder.Decode(source, row.data(), int32_t(packed), 1200, 1200)) << y;
    at += packed;
    for (int32_t x = 0; x < 300; ++x) {
      const uint8_t* pixel = &pixels[(size_t(y) * 300 + x) * 3];
      ASSERT_EQ(row[x], pixel[0]) << x << "," << y;
      ASSERT_EQ(row[300 + x], pixel[1]) << x << "," << y;
      ASSERT_EQ(row[600 + x], pixel[2]) << x << "," << y;
      ASSERT_EQ(row[900 + x], 255) << x << "," << y;
    }
  }
  // The row lengths must add up to the end of the block, with no bytes left over.
  EXPECT_EQ(at, block.size());
}

TEST_F(VMDCompatibility, ReadsBackAsTheSameDocumentAsItsVersion5File) {
  BuildPicture();
  TPixelLayer* half = AddPixel(40, 30);
  half->SetOpacity(50);
  half->SetLocation({5, 6, 45, 36});
  Paint(half->Pixel(), 2);
  TPixelLayer* member = AddPixel(8, 8);
  AddGroup()->LinkLayer(member, false);
  Doc->Grid().AddGuide(10, TZTKGuideOrientation::Vertical);
  Paint(Doc->Selections().Add(QStringLiteral("Saved"), TRect{3, 4, 13, 9})->Mask(), 4);
  std::unique_ptr<TDocumentData> compatible = Load(WriteCompatible(*Doc), TFileLoaderVersion::Version4Compatibility);
  std::unique_ptr<TDocumentData> current = Load(Write(*Doc), TFileLoaderVersion::Version5);
  ASSERT_TRUE(compatible && current);
  EXPECT_EQ(compatible->Width(), 300);
  EXPECT_EQ(compatible->Height(), 200);
  EXPECT_EQ(compatible->Mode(), TZTKColorMode::RGB8);
  // Ids are renumbered by position first, since the two loads give their layers different ones. A
  // flattened picture taken in as an extra layer would make the states differ.
  const TDocumentState a = ByPosition(CaptureState(*compatible)), b = ByPosition(CaptureState(*current));
  EXPECT_TRUE(a == b) << StateDifference(a, b);
}

TEST_F(VMDCompatibility, SixteenBitAndLowMemoryDocumentsArePlainVersion5Files) {
  NewDocument(30, 20, TZTKColorMode::RGB16);
  const QByteArray deep = WriteCompatible(*Doc);
  EXPECT_EQ(uint8_t(deep[3]), 5);
  BuildPicture();
  // The refused memory check is what turns this RGB8 save into version 5. It also drops the
  // thumbnail, although the options ask for one.
  const QByteArray low = WriteCompatible(*Doc, With(TWriterBaseOption::Thumbnail),
                                         [](TWriterBaseMemory, int64_t) { return false; });
  EXPECT_EQ(uint8_t(low[3]), 5);
  for (const QByteArray& file : {deep, low}) {
    const std::vector<uint32_t> ids = Ids(file);
    for (uint32_t legacy : {0u, 2u, 4u, VMDBlock::Thumbnail})
      EXPECT_EQ(std::count(ids.begin(), ids.end(), legacy), 0) << legacy;
  }
  EXPECT_TRUE(Load(low, TFileLoaderVersion::Version5));
}

TEST_F(VMDCompatibility, AFlattenedLayerThatCannotBeWrittenFailsTheSave) {
  BuildPicture();
  const QByteArray complete = WriteCompatible(*Doc);
  const QByteArray flattened = BlockPayload(complete, 4);
  // Room for everything but the end of the flattened layer.
  TFullStream stream(complete.size() - flattened.size() / 2);
  TWriterVersion4Compatability writer(&stream, AllWriterOptions);
  EXPECT_FALSE(writer.WriteDocument(Doc.get()));
  EXPECT_TRUE(writer.Errors().Contains(TWriterBaseError::BlockError));
}

TEST_F(VMDCompatibility, TruncationAtEveryOffsetNeverCrashes) {
  // The document is tiny because the file is loaded once for each of its prefixes, from 0 bytes up
  // to one byte short of complete.
  NewDocument(12, 6);
  Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  Paint(AddPixel(5, 4)->Pixel(), 3);
  Doc->Grid().AddGuide(3, TZTKGuideOrientation::Horizontal);
  const QByteArray file = WriteCompatible(*Doc);
  ExpectEveryTruncationHandled(file, AllReaderOptions);
}
