/*
 * Checks VMD blocks from both sides: the writer's output is split into pairs of id and payload and
 * compared byte for byte, and files built by hand are read to see what document comes out. The
 * first tests pin the code tables on their own. The others share a fixture in which Write
 * serialises Doc and Read returns a separate document, while Errors and ReadErrors hold what each
 * direction reported.
 */
#include "files/vmd/Core.VMD.Codes.h"
#include "files/vmd/Core.VMD.Writer.DocumentBlocks.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/files/vmd/Core.VMD.Test.h"

#include <exiv2/exiv2.hpp>

#include <gtest/gtest.h>

namespace {
// Returns the first block with the wanted id. A missing block and one without data both give an
// empty array, so only a comparison with non-empty bytes proves that the block is there.
QByteArray Payload(const QByteArray& file, uint32_t wanted) {
  for (const auto& [id, payload] : Blocks(file))
    if (id == wanted)
      return payload;
  return QByteArray();
}
}  // namespace

// A value outside the tables maps to a fixed default: code 200 reads as Blend, and VividLight is
// written as 0. Opacity is rounded between 0..100 and 0..255: 50 gives 127.5 and is stored as 128,
// which reads back as 50.2 and becomes 50.
TEST(VMDCodes, UnlistedCodesReadAsTheDefaults) {
  EXPECT_EQ(VMDBlendModeFromCode(200), TZTKBlendMode::Blend);
  EXPECT_EQ(VMDBlendModeFromCode(16), TZTKBlendMode::Overlay);
  EXPECT_EQ(VMDBlendModeCode(TZTKBlendMode::Substractive), 8);
  EXPECT_EQ(VMDBlendModeCode(TZTKBlendMode::VividLight), 0);
  EXPECT_EQ(VMDFontStyleFromCode(9), TLayerFontStyle::Regular);
  EXPECT_EQ(VMDTextAlignmentFromCode(3), TLayerTextAlignment::Left);
  EXPECT_EQ(VMDLayerFormatFromCode(6), TZTKColorFormat::Gray8);
  EXPECT_EQ(VMDLayerFormatCode(TZTKColorFormat::Impasto8), 255);
  EXPECT_EQ(VMDDataFormatCode(TZTKColorFormat::Impasto16), 20);
  EXPECT_EQ(VMDDataFormatFromCode(3), TZTKColorFormat::None);
  EXPECT_EQ(VMDOpacityToByte(50), 128);
  EXPECT_EQ(VMDOpacityFromByte(128), 50);
  EXPECT_EQ(VMDOpacityToByte(100), 255);
}

// The first three special characters have the Windows-1252 codes A9, 80 and 99. The Cyrillic
// letter has none and must turn into a question mark instead of vanishing.
TEST(VMDCodes, CreatorTextIsWindows1252) {
  EXPECT_EQ(ToWindows1252(QStringLiteral("Velmira \u00A9\u20AC\u2122\u0416")), QByteArray("Velmira \xA9\x80\x99?"));
}

TEST_F(VMDVersion5, CreatorBlockComesFirst) {
  NewDocument(4, 4);
  TMemoryStream stream;
  TWriterVersion5 writer(&stream, {});
  writer.OnGetCreatorID = [] { return QStringLiteral("Velmira 2.0"); };
  ASSERT_TRUE(writer.WriteDocument(Doc.get()));
  const auto blocks = Blocks(stream.Bytes());
  ASSERT_EQ(blocks.size(), 2u);
  EXPECT_EQ(blocks[0], (std::pair<uint32_t, QByteArray>{1102, QByteArray("Velmira 2.0")}));
  EXPECT_EQ(blocks[1], (std::pair<uint32_t, QByteArray>{1001, TVMDBytes().U32(0).U32(0)}));
}

TEST_F(VMDVersion5, GroupIdIsTheGroupsIndex) {
  NewDocument(8, 8);
  AddPixel();
  AddPixel();
  AddPixel();
  TPixelLayer* member = AddPixel();
  AddPixel();
  TGroupLayer* group = AddGroup();
  // The member is the fourth layer, index 3, and the group the sixth, index 5. So the member's
  // block must carry 5, and the other five blocks, the group's own included, 0xFFFFFFFF.
  group->LinkLayer(member, false);
  const QByteArray file = Write(*Doc);
  std::vector<uint32_t> groups;
  for (const auto& [id, payload] : Blocks(file)) {
    if (id == 1003) {
      uint32_t groupID = 0;
      // The group id starts at offset 5, which is not aligned for a uint32_t, hence the copy.
      std::memcpy(&groupID, payload.constData() + 5, 4);
      groups.push_back(groupID);
    }
  }
  EXPECT_EQ(groups, (std::vector<uint32_t>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 5, 0xFFFFFFFF, 0xFFFFFFFF}));
}

TEST_F(VMDVersion5, LowMemoryLeavesOutThumbnailAndComposite) {
  NewDocument(8, 8);
  AddPixel(8, 8);
  const TWriterBaseOptions options{TWriterBaseOption::Thumbnail, TWriterBaseOption::Image};
  TMemoryStream low;
  TWriterVersion5 lowWriter(&low, options);
  // Only the question about physical memory is answered with no. The write must still succeed,
  // with blocks 1000, 1100 and 1101 left out.
  lowWriter.OnCheckMemory = [](TWriterBaseMemory memory, int64_t) { return memory != TWriterBaseMemory::Physical; };
  ASSERT_TRUE(lowWriter.WriteDocument(Doc.get()));
  EXPECT_EQ(Ids(low.Bytes()), (std::vector<uint32_t>{1102, 1001, 1003, 1004, 1008}));
  const QByteArray full = Write(*Doc, options);
  EXPECT_EQ(Ids(full), (std::vector<uint32_t>{1102, 1000, 1001, 1003, 1004, 1100, 1008, 1101}));
  EXPECT_EQ(Payload(full, 1100), QByteArray(TVMDBytes().I32(-2).U32(8).U32(8).U32(72).U8(1)));
  EXPECT_EQ(Payload(full, 1000).left(6), QByteArray(TVMDBytes().U8(0).U8(1).U16(128).U16(128)));
  // Six header bytes, then three uncompressed bytes per pixel: 6 + 49152 = 49158. The thumbnail is
  // 128 by 128 even for this 8 by 8 document.
  EXPECT_EQ(Payload(full, 1000).size(), 6 + 128 * 128 * 3);
  EXPECT_EQ(Payload(full, 1101).left(5), QByteArray(TVMDBytes().U32(0xFFFFFFFE).U8(1)));
}

TEST_F(VMDVersion5, DocumentSettingsRoundTrip) {
  NewDocument(30, 20);
  TPixelLayer* layer = AddPixel(4, 4);
  layer->AddImpasto();
  TZTKImpasto& impasto = Doc->Data().Impasto();
  impasto.SetLightPosition(0, 0.25f);
  impasto.SetHighlight(3.5f);
  impasto.SetVisible(false);
  Doc->ToolSettings().SetPerspectiveGridCustomized(true);
  Doc->Grid().SetPerspectivePoint1({3, 4});
  Doc->Grid().SetPerspectiveSpacing(33);
  Doc->Grid().SetPerspectiveHColor(TColorRGB8{1, 2, 3});
  Doc->Exif().Update(QStringLiteral("Velmira 1.0"));
  std::unique_ptr<TDocumentData> read = Read(Write(*Doc, {TWriterBaseOption::PersGrid, TWriterBaseOption::Exif}));
  ASSERT_TRUE(read);
  EXPECT_EQ(ReadErrors, TReaderBlocksErrors{});
  EXPECT_EQ(read->Data().Impasto().GetLightPosition(0), 0.25f);
  EXPECT_EQ(read->Data().Impasto().Highlight(), 3.5f);
  EXPECT_FALSE(read->Data().Impasto().Visible());
  EXPECT_TRUE(read->ToolSettings().PerspectiveGridCustomized());
  EXPECT_EQ(read->Grid().PerspectivePoint1(), (TPoint{3, 4}));
  EXPECT_EQ(read->Grid().PerspectiveSpacing(), 33);
  EXPECT_EQ(read->Grid().PerspectiveHColor(), (TColorRGB8{1, 2, 3}));
  const auto software = read->Exif().ExifData().findKey(Exiv2::ExifKey("Exif.Image.Software"));
  ASSERT_NE(software, read->Exif().ExifData().end());
  EXPECT_EQ(software->toString(), "Velmira");
}

TEST_F(VMDVersion5, DamagedExifIsDroppedAndTheDocumentOpens) {
  // The Exif data is a TIFF header whose directory at offset 8 announces 65535 entries, with only
  // four bytes behind the count. The print settings follow it, so a scale of 50 proves that
  // reading went on past the damage.
  const QByteArray file = TVMDFileBuilder(4, 4)
                              .Block(1104, TVMDBytes().Bytes("II").U16(42).U32(8).U16(0xFFFF).U32(0x01020304))
                              .Block(1013, TVMDBytes().I32(0).I32(0).I32(50).U32(0).U8(0).U8(0).U8(0))
                              .Data();
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->PrintSettings().Scale(), 50);
}

TEST_F(VMDVersion5, GroupedLayersJoinTheNextGroupBlock) {
  // A and B name group 1, not the group layer's own id 2, and still join it: the next group block
  // takes the layers waiting before it. "After" names 2, but no group block follows, so it has no
  // master.
  const QByteArray file = TVMDFileBuilder(8, 8)
                              .GeneralLayer(1, 0, 1, QStringLiteral("A"))
                              .GeneralLayer(1, 1, 1, QStringLiteral("B"))
                              .GeneralLayer(3, 2, 0xFFFFFFFF, QStringLiteral("Group"), 0x11)
                              .GeneralLayer(1, 3, 2, QStringLiteral("After"))
                              .Data();
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  auto* group = dynamic_cast<TGroupLayer*>(read->Layer().GetLayer(2));
  ASSERT_TRUE(group);
  EXPECT_EQ(group->LinkedLayers().size(), 2u);
  EXPECT_EQ(read->Layer().GetLayer(3)->Master(), nullptr);
}

TEST_F(VMDVersion5, LaterLayerWithTheSameIdTakesItsBlocks) {
  // Both layers have id 4, so the colour block could mean either; the id must lead to the layer
  // read last.
  const QByteArray file = TVMDFileBuilder(8, 8)
                              .GeneralLayer(1, 4, 0xFFFFFFFF, QStringLiteral("First"))
                              .GeneralLayer(1, 4, 0xFFFFFFFF, QStringLiteral("Second"))
                              .Block(1007, TVMDBytes().U32(4).U8(5).U8(6).U8(7))
                              .Data();
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  EXPECT_FALSE(read->Layer().GetLayer(0)->Color().Valid);
  EXPECT_EQ(read->Layer().GetLayer(1)->Color(), TLayerColor::Create(5, 6, 7));
}

TEST_F(VMDVersion5, ShortTextLayerExSetsStrikeOutAndUnderlineOnly) {
  // Block 1014 ends after the layer id and two flag bytes, so the leading must keep its value of
  // 100.
  const QByteArray file = TVMDFileBuilder(8, 8)
                              .GeneralLayer(2, 0, 0xFFFFFFFF, QStringLiteral("Text"))
                              .Block(1014, TVMDBytes().U32(0).U8(1).U8(1))
                              .Block(1110, TVMDBytes().U8(2).U32(0).U32(0))
                              .Data();
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  auto* text = dynamic_cast<TTextLayer*>(read->Layer().GetLayer(0));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->FontOptions(), (TLayerFontOptions{TLayerFontOption::AntiAlias, TLayerFontOption::StrikeOut,
                                                    TLayerFontOption::Underline}));
  EXPECT_EQ(text->FontLeading(), 100);
}

TEST_F(VMDVersion5, BitmapOfFourGibibytesIsRefusedNotWrapped) {
  NewDocument(16, 16);
  // 32768 × 32768 pixels of four bytes make exactly 2^32 bytes, which would wrap to 0 in a block's
  // 32-bit size.
  AddPixel(32768, 32768);
  TLoggerCapture log;
  Write(*Doc, AllWriterOptions, false);
  EXPECT_EQ(Errors, TWriterBaseErrors{TWriterBaseError::BlockError});
  bool explained = false;
  for (const TLoggedLine& line : log.Lines())
    explained = explained || line.Msg.contains(QStringLiteral("too large for a VMD file"));
  EXPECT_TRUE(explained);
}
