/*
 * Builds small version 4 files in memory, block by block, and checks the document, errors and
 * messages the legacy reader makes of them. Most tests start from a file that already holds an
 * image block and a background, append the blocks under test and pass the bytes to the fixture,
 * which runs the reader and keeps its errors and messages for the test. Two tests go through the
 * file loader instead, to check when it picks this reader and what its header callback sees.
 * Blocks that describe a layer must follow that layer's record, so the order of the builder calls
 * is part of each test.
 */
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.h"

#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.Converter.h"
#include "document/fonts/Core.FontEngine.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/files/vmd/Core.VMD.Test.h"

#include <gtest/gtest.h>

namespace {
// Compression codes for the image block. They decide how the rows and masks that follow must be
// laid out, so a test that passes Raw has to append plain bytes.
constexpr uint8_t Raw = 0;
constexpr uint8_t RLE = 2;

// A row of planes coded as literal packets of up to 128 bytes.
QByteArray LiteralRow(const QByteArray& planes) {
  // The leading count covers the packet headers too. Eight plane bytes give the header 0x07 and
  // the eight bytes, so the count is 9 and the whole row takes 13 bytes.
  QByteArray code;
  for (qsizetype at = 0; at < planes.size(); at += 128) {
    const QByteArray part = planes.mid(at, 128);
    // A literal packet stores its length minus one: 128 bytes give 0x7F. The last part may be
    // shorter, as mid stops at the end of the data, but it is not empty because the loop ends
    // first.
    code.append(char(part.size() - 1));
    code.append(part);
  }
  return TVMDBytes().U32(uint32_t(code.size())).Bytes(code);
}

// Looks for a fragment in all captured lines, so the tests don't depend on the full wording of a
// message. Callers create the capture before they read.
bool LoggedByLegacyReader(const TLoggerCapture& log, const QString& text) {
  for (const TLoggedLine& line : log.Lines())
    if (line.Msg.contains(text))
      return true;
  return false;
}
}  // namespace

class VMDLegacy : public TDocumentTest {
protected:
  // Checks that the success flag and the returned pointer agree: a refused file must give false
  // and no document. These checks don't end the test, so callers assert the pointer before using
  // it.
  std::unique_ptr<TDocumentData> Read(const QByteArray& bytes, bool expected = true) {
    TMemoryStream stream(bytes);
    TReaderVersion4Legacy reader(&stream, {TReaderBaseOption::Legacy});
    reader.OnValidateFont = OnValidateFont;
    bool result = false;
    auto document = reader.ReadDocument(QString(), QStringLiteral("Open"), 5, QStringLiteral("Velmira"), result);
    EXPECT_EQ(result, expected);
    EXPECT_EQ(document != nullptr, expected);
    // The reader is gone when this method returns, so its results are copied. Each call replaces
    // those of the one before; a test that reads twice must check the first errors before the
    // second read.
    Errors = reader.Errors();
    Messages = reader.Messages();
    return document;
  }

  // A 300 x 200 file whose first layer record makes the background.
  static TVMDFileBuilder File(uint8_t compression = RLE) {
    // The background takes index 0, so the first layer a test appends is found at index 1. The
    // image block also names 1 as the active layer.
    TVMDFileBuilder file = TVMDFileBuilder::Version4(300, 200);
    file.LegacyImage(2, 1, compression).LegacyLayer(0, "Background");
    return file;
  }

  // Has to be set before Read, which passes it to the reader ahead of reading.
  TReaderValidateFontEvent OnValidateFont;
  TReaderBlocksErrors Errors;
  TReaderMessages Messages;
};

TEST_F(VMDLegacy, HeaderWithoutBlocksGivesAnEmptyDocumentOfItsSize) {
  // Mode 9 in the header still gives an RGB8 document. The two reads at the end must fail: a file
  // cut to 23 bytes, and one built without the version 4 header.
  std::unique_ptr<TDocumentData> read = Read(TVMDFileBuilder::Version4(300, 200, 0, 9).Data());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Width(), 300);
  EXPECT_EQ(read->Height(), 200);
  EXPECT_EQ(read->Mode(), TZTKColorMode::RGB8);
  EXPECT_EQ(read->Layer().Count(), 0);
  Read(TVMDFileBuilder::Version4(300, 200).Data().left(23), false);
  Read(TVMDFileBuilder(300, 200).Data(), false);
}

TEST_F(VMDLegacy, TheLoaderReadsFilesWithoutTheMarkerOnlyWhenAskedTo) {
  const QByteArray file = File().LegacyLayer(0, "Top").Data();
  // The same bytes are read with and without the option, so the option alone decides. Without it
  // the loader must report the version as unsupported and leave the document null.
  for (const bool legacy : {false, true}) {
    TMemoryStream stream(file);
    TFileLoader loader(QString(), legacy ? TReaderBaseOptions{TReaderBaseOption::Legacy} : TReaderBaseOptions{});
    std::unique_ptr<TDocumentData> document;
    EXPECT_EQ(loader.LoadDocument(stream, document, QString(), 1, QString()), legacy);
    EXPECT_EQ(loader.Version(), legacy ? TFileLoaderVersion::Version4Legacy : TFileLoaderVersion::Unsupported);
    EXPECT_EQ(document != nullptr, legacy);
  }
}

TEST_F(VMDLegacy, TheHeaderCheckSeesLegacySizesWhateverTheirMode) {
  for (const uint32_t mode : {2u, 99u}) {
    TMemoryStream stream(TVMDFileBuilder::Version4(300, 200, 0, mode).LegacyImage(0, 0, RLE).Data());
    TFileLoader loader(QString(), {TReaderBaseOption::Legacy});
    std::vector<std::pair<uint32_t, uint32_t>> asked;
    loader.OnCheckHeader = [&](uint32_t first, uint32_t second, uint8_t) {
      asked.emplace_back(first, second);
      // Returning false refuses the file, so the load fails without a document. The list compared
      // below also proves that the callback ran exactly once for each mode.
      return false;
    };
    std::unique_ptr<TDocumentData> document;
    EXPECT_FALSE(loader.LoadDocument(stream, document, QString(), 1, QString())) << mode;
    EXPECT_FALSE(document);
    // The two header fields in file order: height, then width.
    EXPECT_EQ(asked, (std::vector<std::pair<uint32_t, uint32_t>>{{200, 300}})) << mode;
  }
}

TEST_F(VMDLegacy, FirstLayerRecordBecomesAWhiteLockedBackground) {
  TVMDFileBuilder file = TVMDFileBuilder::Version4(30, 20);
  // The record asks for opacity 10, blend byte 2 and no locks, but only its name survives: the
  // background is opaque, blends normally and has three locks set. With no pixel block it is
  // filled with white, 30 x 20 x 3 = 1800 bytes of 255.
  file.LegacyLayer(1, "Base", 0, 255, 10, 2, QByteArray(3, '\0'));
  std::unique_ptr<TDocumentData> read = Read(file.Data());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Layer().Count(), 1);
  TPixelLayer* background = read->Layer().GetLayer(0);
  EXPECT_TRUE(background->IsBackground());
  EXPECT_EQ(background->Name(), QStringLiteral("Base"));
  EXPECT_EQ(background->Opacity(), 100);
  EXPECT_EQ(background->BlendMode(), TZTKBlendMode::Blend);
  EXPECT_EQ(background->Locking(), (TLayerLocking{TLayerLock::Position, TLayerLock::Transparency, TLayerLock::All}));
  EXPECT_EQ(Pixels(background->Pixel()), std::vector<uint8_t>(30 * 20 * 3, 255));
}

// The first fields are the bytes as the layer record stores them, the Expected ones what the layer
// must hold after conversion.
struct TLayerRecordCase {
  const char* Name;
  uint8_t Opacity, Blend, Visible;
  QByteArray Locks;
  int32_t ExpectedOpacity;
  TZTKBlendMode ExpectedBlend;
  bool ExpectedVisible;
  TLayerLocking ExpectedLocks;
};

class VMDLegacyLayerRecords : public VMDLegacy, public ::testing::WithParamInterface<TLayerRecordCase> {};

TEST_P(VMDLegacyLayerRecords, ConvertTheirValues) {
  const TLayerRecordCase& c = GetParam();
  std::unique_ptr<TDocumentData> read = Read(File().LegacyLayer(0, "Layer", 0, c.Visible, c.Opacity, c.Blend, c.Locks).Data());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Layer().Count(), 2);
  TPixelLayer* layer = read->Layer().GetLayer(1);
  EXPECT_EQ(layer->Opacity(), c.ExpectedOpacity);
  EXPECT_EQ(layer->BlendMode(), c.ExpectedBlend);
  EXPECT_EQ(layer->Visible(), c.ExpectedVisible);
  EXPECT_EQ(layer->Locking(), c.ExpectedLocks);
  // There is no pixel block in these files, yet the layer must still get a bitmap with an alpha
  // channel.
  EXPECT_EQ(layer->Pixel().ColorFormat(), TZTKColorFormat::RGBA8);
}

// Opacity is scaled from 255 to 100: 128 x 100 / 255 is 50.2 and gives 50. Blend byte 17 lies past
// the known modes and falls back to Blend. Flags count only when they are 0xFF, so a visibility of
// 1 hides the layer and the lock bytes FF 01 FF set the first and third lock but not the second.
// The names become part of the test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, VMDLegacyLayerRecords,
    ::testing::Values(
        TLayerRecordCase{"Half", 128, 0, 255, QByteArray(3, '\0'), 50, TZTKBlendMode::Blend, true, {}},
        TLayerRecordCase{"Full", 255, 7, 255, QByteArray(3, '\0'), 100, TZTKBlendMode::Average, true, {}},
        TLayerRecordCase{"ColorBurn", 0, 8, 255, QByteArray(3, '\0'), 0, TZTKBlendMode::ColorBurn, true, {}},
        TLayerRecordCase{"Substractive", 255, 9, 255, QByteArray(3, '\0'), 100, TZTKBlendMode::Substractive, true, {}},
        TLayerRecordCase{"Luminance", 255, 16, 255, QByteArray(3, '\0'), 100, TZTKBlendMode::Luminance, true, {}},
        TLayerRecordCase{"UnknownBlend", 255, 17, 255, QByteArray(3, '\0'), 100, TZTKBlendMode::Blend, true, {}},
        TLayerRecordCase{"VisibleOneIsHidden", 255, 0, 1, QByteArray(3, '\x01'), 100, TZTKBlendMode::Blend, false, {}},
        TLayerRecordCase{"OnlyFFLocks", 255, 0, 255, QByteArray("\xFF\x01\xFF", 3), 100, TZTKBlendMode::Blend, true,
                         TLayerLocking{TLayerLock::Position, TLayerLock::All}}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(VMDLegacy, GroupedLayersJoinTheNextGroup) {
  TVMDFileBuilder file = File();
  // A group record comes after its members and claims the marked layers waiting before it. The
  // indices are background 0, A 1, B 2, Group 3 and Loose 4. Loose is marked as well, but no group
  // follows it, so it stays without a master.
  file.LegacyLayer(0, "A", 1).LegacyLayer(0, "B", 1).LegacyGroup("Group", 1, 255).LegacyLayer(0, "Loose", 1);
  std::unique_ptr<TDocumentData> read = Read(file.Data());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Layer().Count(), 5);
  auto* group = dynamic_cast<TGroupLayer*>(read->Layer().GetLayer(3));
  ASSERT_TRUE(group);
  EXPECT_EQ(group->Name(), QStringLiteral("Group"));
  EXPECT_FALSE(group->Expanded());
  EXPECT_EQ(read->Layer().GetLayer(1)->Master(), group);
  EXPECT_EQ(read->Layer().GetLayer(2)->Master(), group);
  EXPECT_EQ(read->Layer().GetLayer(4)->Master(), nullptr);
}

TEST_F(VMDLegacy, WrongSizedBlocks) {
  TLoggerCapture log;
  TVMDFileBuilder skipped = File();
  // A wrong size here costs only this block: the error is noted, the block is stepped over and the
  // layer behind it is still read, which makes two layers.
  skipped.Block(3, QByteArray(57, '\0')).LegacyLayer(0, "After");
  std::unique_ptr<TDocumentData> read = Read(skipped.Data());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Layer().Count(), 2);
  EXPECT_TRUE(Errors.Contains(TReaderBlocksError::InvalidBlock));
  EXPECT_TRUE(LoggedByLegacyReader(log, QStringLiteral("Block 3 invalid size")));
  TVMDFileBuilder failed = TVMDFileBuilder::Version4(30, 20);
  // In block 0 a wrong size ends the whole read instead, so no document comes back.
  failed.Block(0, QByteArray(11, '\0')).LegacyLayer(0, "Never");
  Read(failed.Data(), false);
  EXPECT_TRUE(Errors.Contains(TReaderBlocksError::Abort));
}

TEST_F(VMDLegacy, PixelsAreReadFromPlanes) {
  // Two pixels stored channel by channel: 10 11, 20 21, 30 31, FF 80. Interleaved they become 10
  // 20 30 FF and 11 21 31 80, the order expected below.
  const QByteArray planes("\x10\x11\x20\x21\x30\x31\xFF\x80", 8);
  for (const uint8_t compression : {Raw, RLE}) {
    const QByteArray row = compression == Raw ? planes : LiteralRow(planes);
    TVMDFileBuilder file = File(compression);
    // The position is stored with top before left, so 3, 4 gives Left 4 and Top 3, and a width of
    // 2 ends at Right 6. Block 13 holds the layer colour in reverse order, 03 02 01 for 1, 2, 3;
    // finding it also shows that the reader left the pixel block at its proper end.
    file.LegacyLayer(0, "Layer").LegacyPixels(3, 4, 2, 2, row + row).Block(13, QByteArray("\x03\x02\x01", 3));
    std::unique_ptr<TDocumentData> read = Read(file.Data());
    ASSERT_TRUE(read);
    TPixelLayer* layer = read->Layer().GetLayer(1);
    EXPECT_EQ(layer->Location().Left, 4);
    EXPECT_EQ(layer->Location().Top, 3);
    EXPECT_EQ(layer->Location().Right, 6);
    const std::vector<uint8_t> pixel{0x10, 0x20, 0x30, 0xFF, 0x11, 0x21, 0x31, 0x80};
    std::vector<uint8_t> expected = pixel;
    expected.insert(expected.end(), pixel.begin(), pixel.end());
    EXPECT_EQ(Pixels(layer->Pixel()), expected) << int(compression);
    EXPECT_FALSE(layer->Options().Contains(TLayerOption::Warning));
    EXPECT_EQ(layer->Color(), TLayerColor::Create(1, 2, 3));
    EXPECT_EQ(read->Layer().ActiveIndex(), 1);
  }
}

TEST_F(VMDLegacy, UnknownEncodingGivesDefaultsWithWarningAndSucceeds) {
  // Compression 1 is neither Raw nor RLE. The layer keeps its two pixels, but as zeros instead of
  // the stored 0x7F bytes, and the warning is the only sign of the loss.
  TVMDFileBuilder file = File(1);
  file.LegacyLayer(0, "Layer").LegacyPixels(0, 0, 2, 1, QByteArray(8, '\x7F'));
  std::unique_ptr<TDocumentData> read = Read(file.Data());
  ASSERT_TRUE(read);
  TPixelLayer* layer = read->Layer().GetLayer(1);
  EXPECT_TRUE(layer->Options().Contains(TLayerOption::Warning));
  EXPECT_EQ(Pixels(layer->Pixel()), std::vector<uint8_t>(8, 0));
}

TEST_F(VMDLegacy, BadRunLengthRowMarksTheLayerAndKeepsTheRowsBefore) {
  TLoggerCapture log;
  const QByteArray planes("\x10\x11\x20\x21\x30\x31\xFF\x80", 8);
  // A packed length of 8 x width or more cannot be a row.
  TVMDFileBuilder file = File();
  // The width is 2, so the limit is 8 x 2 = 16 and the second row's count of 16 is the smallest
  // one refused. The first row is valid and must stay in the bitmap.
  file.LegacyLayer(0, "Layer").LegacyPixels(0, 0, 2, 2, LiteralRow(planes) + TVMDBytes().U32(16).Bytes(QByteArray(16, '\0')));
  file.Block(13, QByteArray("\x03\x02\x01", 3));
  std::unique_ptr<TDocumentData> read = Read(file.Data());
  ASSERT_TRUE(read);
  TPixelLayer* layer = read->Layer().GetLayer(1);
  EXPECT_TRUE(layer->Options().Contains(TLayerOption::Warning));
  EXPECT_TRUE(LoggedByLegacyReader(log, QStringLiteral("Read error")));
  EXPECT_EQ(Pixels(layer->Pixel())[0], 0x10);
  // The colour block lies behind the broken row, so reading has to go on at the next block and not
  // where the row failed.
  EXPECT_EQ(layer->Color(), TLayerColor::Create(1, 2, 3));
}

TEST_F(VMDLegacy, EmptyLayerSizeGivesADocumentSizedLayerWithWarning) {
  TVMDFileBuilder file = File();
  // One zero side is enough to make the size empty. The stored position 5, 5 is dropped along with
  // it, as the replacement covers the document from 0.
  file.LegacyLayer(0, "Layer").LegacyPixels(5, 5, 0, 7, QByteArray(40, '\x01'));
  std::unique_ptr<TDocumentData> read = Read(file.Data());
  ASSERT_TRUE(read);
  TPixelLayer* layer = read->Layer().GetLayer(1);
  EXPECT_EQ(layer->Pixel().Width(), 300);
  EXPECT_EQ(layer->Pixel().Height(), 200);
  EXPECT_EQ(layer->Location().Left, 0);
  EXPECT_TRUE(layer->Options().Contains(TLayerOption::Warning));
}

TEST_F(VMDLegacy, HugeSizesAndCountsAreRefusedBeforeAnythingIsMade) {
  TVMDFileBuilder file = File();
  file.LegacyLayer(0, "Layer").LegacyPixels(0, 0, 0x7FFFFFFF, 0x7FFFFFFF, QByteArray(16, '\0'));
  // 0x10000000 squared is 2^56, whose low 32 bits are all zero, so a size worked out in 32 bits
  // would look like an empty mask. The block must be rejected and leave no selection behind.
  file.Block(12, TVMDBytes().I32(1).I32(0).Wide(QStringLiteral("Huge"), 50).I32(0).I32(0).I32(0x10000000).I32(0x10000000)
                     .Bytes(QByteArray(256, '\0')));
  std::unique_ptr<TDocumentData> read = Read(file.Data());
  ASSERT_TRUE(read);
  EXPECT_TRUE(Errors.Contains(TReaderBlocksError::WrongBlockData));
  EXPECT_TRUE(read->Layer().GetLayer(1)->Options().Contains(TLayerOption::Warning));
  EXPECT_EQ(read->Selections().Count(), 0);
  TVMDFileBuilder guides = File();
  // The count promises far more guides than the single record present. Unlike the oversized layer
  // and selection above, this fails the whole read.
  guides.Block(6, TVMDBytes().I32(0x7FFFFFFF).U8(1).U8(0).I32(5));
  Read(guides.Data(), false);
  EXPECT_TRUE(Errors.Contains(TReaderBlocksError::Exception));
}

TEST_F(VMDLegacy, TextLayersTakeTheirFontValuesAndAreRendered) {
  TFontEngine::Initialize();
  QStringList asked;
  // The callback may change the font and style through its references and returns false when the
  // font was not available. The name is noted before it is replaced, so the list holds what the
  // file asked for.
  OnValidateFont = [&](QString& font, TLayerFontStyle& style) {
    asked.append(font);
    if (font == QStringLiteral("Missing")) {
      font = DefaultFontName();
      style = TLayerFontStyle::Regular;
      return false;
    }
    return true;
  };
  // The fields before the line count take 16 + 51 + 6 + 27 = 100 bytes, which other tests write as
  // plain zeros. The second number is the left edge, and the colour bytes 1, 2, 3 are stored in
  // reverse order.
  const auto textBlock = [](const QByteArray& font, uint8_t size, uint8_t style) {
    return TVMDBytes().I32(10).I32(20).I32(30).I32(40).Short(font, 51).U8(size).U8(style).U8(255).U8(1).U8(2).U8(3)
        .Bytes(QByteArray(27, '\0')).U8(2).Short("Caf\xE9 \x80", 256).Short("two", 256);
  };
  TVMDFileBuilder file = File();
  file.LegacyLayer(1, "").Block(5, textBlock(DefaultFontName().toLatin1(), 30, 2));
  // Style 1 is italic in the file, so the Regular found later must come from the callback.
  file.LegacyLayer(1, "Second").Block(5, textBlock("Missing", 20, 1));
  std::unique_ptr<TDocumentData> read = Read(file.Data());
  ASSERT_TRUE(read);
  auto* first = dynamic_cast<TTextLayer*>(read->Layer().GetLayer(1));
  auto* second = dynamic_cast<TTextLayer*>(read->Layer().GetLayer(2));
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->FontSize(), 40);
  EXPECT_EQ(first->FontStyle(), TLayerFontStyle::Bold);
  EXPECT_EQ(first->FontOptions(), TLayerFontOptions{TLayerFontOption::AntiAlias});
  EXPECT_EQ(first->FontColor(), (TColorRGB8{3, 2, 1}));
  EXPECT_EQ(first->TextData(), (QStringList{QString::fromUtf16(u"Café €"), QStringLiteral("two")}));
  EXPECT_EQ(first->Location().Left, 20);
  // The record's name is empty, so the reader has to supply one.
  EXPECT_FALSE(first->Name().isEmpty());
  // Rendering clears the mark that an available font was given.
  EXPECT_FALSE(first->Options().Contains(TLayerOption::Warning));
  EXPECT_EQ(second->FontSize(), 27);
  EXPECT_EQ(second->FontName(), DefaultFontName());
  EXPECT_EQ(second->FontStyle(), TLayerFontStyle::Regular);
  EXPECT_EQ(asked, (QStringList{DefaultFontName(), QStringLiteral("Missing")}));
  EXPECT_TRUE(Messages.contains(TReaderBaseMessage::TextLayerConvert));
}

TEST_F(VMDLegacy, WideTextBlocksReplaceTheNarrowOnes) {
  TFontEngine::Initialize();
  TVMDFileBuilder file = File();
  // The narrow block has no font name and no lines, so the text and font checked below can only
  // come from the wide blocks 14 and 15. Block 11 replaces the layer name in the same way. The
  // trailing blanks of the wide line are dropped.
  file.LegacyLayer(1, "Text").Block(5, TVMDBytes().Bytes(QByteArray(100, '\0')).U8(0));
  file.Block(14, TVMDBytes().U8(1).Wide(QString::fromUtf16(u"Ωmega  "), 256));
  file.Block(15, TVMDBytes().Wide(QStringLiteral("Wide Font"), 100));
  file.Block(11, TVMDBytes().Wide(QString::fromUtf16(u"Ünicode name"), 50));
  std::unique_ptr<TDocumentData> read = Read(file.Data());
  ASSERT_TRUE(read);
  auto* text = dynamic_cast<TTextLayer*>(read->Layer().GetLayer(1));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->TextData(), QStringList{QString::fromUtf16(u"Ωmega")});
  EXPECT_EQ(text->FontName(), QStringLiteral("Wide Font"));
  EXPECT_EQ(text->Name(), QString::fromUtf16(u"Ünicode name"));
  TVMDFileBuilder wrong = File();
  // A font block behind a pixel layer has no text layer to change. It is reported as wrong data,
  // and the colour block after it still applies.
  wrong.LegacyLayer(0, "Pixel").Block(15, TVMDBytes().Wide(QStringLiteral("Font"), 100)).Block(13, QByteArray("\x03\x02\x01", 3));
  read = Read(wrong.Data());
  ASSERT_TRUE(read);
  EXPECT_TRUE(Errors.Contains(TReaderBlocksError::WrongBlockData));
  EXPECT_EQ(read->Layer().GetLayer(1)->Color(), TLayerColor::Create(1, 2, 3));
}

TEST_F(VMDLegacy, GuidesKeepTheirVisibilityWithoutRecords) {
  TVMDFileBuilder none = File();
  none.Block(6, TVMDBytes().I32(0).U8(1));
  std::unique_ptr<TDocumentData> read = Read(none.Data());
  ASSERT_TRUE(read);
  // Taken from a new document rather than written as a constant, so the test holds whatever the
  // default is.
  const bool before = TDocumentData(QString(), 300, 200, 72, TZTKColorMode::RGB8, false, QString()).Grid().GuidesVisible();
  EXPECT_EQ(read->Grid().GuidesVisible(), before);
  EXPECT_EQ(read->Grid().GuidesCount(), 0);
  TVMDFileBuilder two = File();
  // A count and a visibility byte come first, then an orientation byte and a position for each
  // guide. Orientation 2 is unknown, so that record is dropped and two of the three remain. The
  // negative position is kept as it is.
  two.Block(6, TVMDBytes().I32(3).U8(0).U8(0).I32(10).U8(2).I32(99).U8(1).I32(-4));
  read = Read(two.Data());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Grid().GuidesCount(), 2);
  EXPECT_EQ(read->Grid().GetGuide(0), (TZTKGuideItem{TZTKGuideOrientation::Vertical, 10}));
  EXPECT_EQ(read->Grid().GetGuide(1), (TZTKGuideItem{TZTKGuideOrientation::Horizontal, -4}));
  EXPECT_FALSE(read->Grid().GuidesVisible());
}

TEST_F(VMDLegacy, PrintFlagsReplaceTheDefaultOptions) {
  QByteArray none(44, '\0');
  // The background colour is set before the other payloads are copied from this one, so all three
  // carry it. Its bytes are in plain order here, unlike the layer and font colours.
  none[37] = 1;
  none[38] = 2;
  none[39] = 3;
  QByteArray all = none;
  for (int at : {24, 25, 26, 41, 42, 43})
    all[at] = char(0xFF);
  QByteArray ones = none;
  // A flag of 1 doesn't count as set, so this payload must give the same empty options as the one
  // of zeros.
  ones[24] = 1;
  using O = TDocumentDataPrintSettingsOption;
  const std::vector<std::pair<QByteArray, TDocumentDataPrintSettingsOptions>> cases = {
      {none, {}}, {ones, {}}, {all, {O::FitToPaper, O::Center, O::SelectionOnly, O::CutMarks, O::Caption, O::Negative}}};
  for (const auto& [payload, options] : cases) {
    std::unique_ptr<TDocumentData> read = Read(File().Block(7, payload).Data());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PrintSettings().Options(), options);
    EXPECT_EQ(read->PrintSettings().Background(), (TColorRGB8{1, 2, 3}));
    EXPECT_EQ(read->PrintSettings().Scale(), 100);
  }
}

TEST_F(VMDLegacy, SavedSelectionsOfBothGenerations) {
  // With Raw compression the masks are plain bytes, one per pixel.
  TVMDFileBuilder file = File(Raw);
  // The first selection starts at 1, 2 and is 3 x 2 in size, so it ends at 4, 4 and has six mask
  // bytes.
  file.Block(8, TVMDBytes().I32(2).I32(0).Short("First", 256).I32(1).I32(2).I32(3).I32(2).Bytes("abcdef")
                    .Short("Second", 256).I32(0).I32(0).I32(1).I32(1).Bytes("z"));
  // The newer block has a wide name and 256 more bytes between the size and the mask. Its
  // selection is added behind the two of block 8 and so gets index 2.
  file.Block(12, TVMDBytes().I32(1).I32(5).Wide(QStringLiteral("Third"), 50).I32(4).I32(4).I32(2).I32(1)
                     .Bytes(QByteArray(256, '\0')).Bytes("xy"));
  std::unique_ptr<TDocumentData> read = Read(file.Data());
  ASSERT_TRUE(read);
  ASSERT_EQ(read->Selections().Count(), 3);
  TSelectionItem* first = read->Selections().Get(0);
  EXPECT_EQ(first->Name(), QStringLiteral("First"));
  EXPECT_EQ(first->Location(), (TRect{1, 2, 4, 4}));
  EXPECT_EQ(Pixels(first->Mask()), (std::vector<uint8_t>{'a', 'b', 'c', 'd', 'e', 'f'}));
  EXPECT_EQ(read->Selections().Get(2)->Name(), QStringLiteral("Third"));
  EXPECT_EQ(Pixels(read->Selections().Get(2)->Mask()), (std::vector<uint8_t>{'x', 'y'}));
  EXPECT_EQ(read->Selections().ActiveIndex(), 2);
}

TEST_F(VMDLegacy, ActiveIndexBeyondTheLayersActivatesTheTop) {
  TVMDFileBuilder file = TVMDFileBuilder::Version4(30, 20);
  // The image block asks for layer 9, but there are only three, so the last one, index 2, becomes
  // active.
  file.LegacyImage(2, 9, RLE).LegacyLayer(0, "Background").LegacyLayer(0, "Top").LegacyLayer(0, "Layer");
  std::unique_ptr<TDocumentData> read = Read(file.Data());
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Layer().ActiveIndex(), 2);
}

TEST_F(VMDLegacy, ConvertedValues) {
  // Sizes grow by 4/3 and round up: 30 gives 40, 20 gives 26.7 and so 27, and 10 gives 13.3 and so
  // 14, where rounding to the nearest would give 13.
  EXPECT_EQ(LegacyFontSize(30), 40);
  EXPECT_EQ(LegacyFontSize(20), 27);
  EXPECT_EQ(LegacyFontSize(10), 14);
  EXPECT_EQ(LegacyOpacity(128), 50);
  EXPECT_EQ(LegacyOpacity(255), 100);
  EXPECT_EQ(LegacyFontStyle(1), TLayerFontStyle::Italic);
  EXPECT_EQ(LegacyFontStyle(2), TLayerFontStyle::Bold);
  EXPECT_EQ(LegacyFontStyle(3), TLayerFontStyle::BoldItalic);
  // Values past the three known styles fall back to Regular.
  EXPECT_EQ(LegacyFontStyle(4), TLayerFontStyle::Regular);
  // Bytes 0x80 to 0x9F follow Windows-1252, so 0x80 is the euro sign and 0x9F is U+0178. 0x8D has
  // no character there and keeps its own value, as do the bytes from 0xA0 up.
  EXPECT_EQ(LegacyAnsiText(QByteArray("\x80\x8D\x9F\xA0\xFF", 5)), QString::fromUtf16(u"\u20AC\u008D\u0178\u00A0\u00FF"));
}

TEST_F(VMDLegacy, TruncationAtEveryOffsetNeverCrashes) {
  TFontEngine::Initialize();
  const QByteArray planes("\x10\x11\x20\x21\x30\x31\xFF\x80", 8);
  TVMDFileBuilder file = File();
  // The file strings together pixels, a group, text, guides, print settings and a selection, so
  // that the cuts fall inside counts, rows, strings and fixed-size blocks alike.
  file.LegacyLayer(0, "Layer", 1).LegacyPixels(0, 0, 2, 1, LiteralRow(planes)).Block(10, TVMDBytes().I32(1).I32(1).Bytes(LiteralRow("abc")));
  file.LegacyGroup("Group").LegacyLayer(1, "Text").Block(5, TVMDBytes().Bytes(QByteArray(100, '\0')).U8(1).Short("x", 256));
  file.Block(6, TVMDBytes().I32(1).U8(1).U8(0).I32(3)).Block(7, QByteArray(44, '\0'));
  file.Block(8, TVMDBytes().I32(1).I32(0).Short("S", 256).I32(0).I32(0).I32(2).I32(1).Bytes("\x01\x05\x06"));
  file.Block(9, QByteArray(21, '\0'));
  const QByteArray bytes = file.Data();
  ExpectEveryTruncationHandled(bytes, {TReaderBaseOption::Legacy});
}
