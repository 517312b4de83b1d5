/*
 * Checks the block format of a VMD document from both sides. Write turns the fixture's Doc into
 * bytes, Blocks and Ids split them into ids and payloads, and Read loads them into a second
 * document that is compared with the first. Damaged input is put together by hand with
 * TVMDFileBuilder, and ReadErrors then holds the faults the reader recorded on its way. A block is
 * an id and a payload size, four bytes each with the low byte first, and then the payload, which
 * is what lets a reader step over a block it cannot use.
 */
#include "files/vmd/Core.VMD.FileLoader.h"
#include "files/vmd/Core.VMD.Writer.DocumentBlocks.h"
#include "tests/engine/ZTK.RecordingLogger.h"
#include "tests/files/vmd/Core.VMD.Test.h"

#include <gtest/gtest.h>

TEST_F(VMDVersion5, LayerDataOfATwoPixelRedLayer) {
  NewDocument(2, 1);
  TPixelLayer* layer = AddPixel(2, 1);
  TZTKBitmapHelper(layer->Pixel()).Clear(TColorRGBA8{0, 0, 255, 255});
  const QByteArray file = Write(*Doc);
  QByteArray layerData;
  // Blocks yields the payload without its header, so the id and the size are put back in front to
  // compare the whole block.
  for (const auto& [id, payload] : Blocks(file))
    if (id == 1008)
      layerData = TVMDBytes().U32(id).U32(uint32_t(payload.size())).Bytes(payload);
  // The payload is hex 14, or 20 bytes: layer index (4), pixel format (1), compression (1), row
  // size (4), one byte of 1, packed size (4) and the packed row (5). Two pixels of four bytes make
  // the row size 8. Both are equal, so the row packs to 81, which here means two copies, and a
  // single pixel 00 00 ff ff.
  EXPECT_EQ(layerData.toHex(), QByteArray("f0030000140000000000000002010800000001050000008100 00ffff").replace(" ", ""));
}

TEST_F(VMDVersion5, BlockOrderOfADocument) {
  NewDocument(300, 200);
  Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  AddPixel(20, 10);
  Layers().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  Doc->Grid().AddGuide(10, TZTKGuideOrientation::Vertical);
  Doc->Selections().Add(QStringLiteral("Saved"), TRect{0, 0, 4, 4});
  Doc->PrintSettings().SetDefaults();
  const QByteArray file = Write(*Doc, {TWriterBaseOption::Compression, TWriterBaseOption::TextEx});
  // Three layers give three 1003 blocks, followed by 1004 for the background and the pixel layer
  // and by 1005 for the text layer. The pixel data comes later, as one 1008 per layer, after the
  // blocks for guides, selections and print settings. Moving a block changes the file layout even
  // if the document would still load.
  EXPECT_EQ(Ids(file), (std::vector<uint32_t>{1102, 1001, 1003, 1004, 1003, 1004, 1003, 1005, 1014, 1009, 1011, 1013,
                                              1110, 1111, 1008, 1008, 1008, 1012}));
}

// The layers end up as background 0, half 1, member 2, group 3 and text 4, and the checks below
// rely on these indices. Adding a layer in between means renumbering them.
TEST_F(VMDVersion5, DocumentReopensEqual) {
  NewDocument(300, 200);
  Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  Paint(Layers().GetLayer(0)->Pixel(), 1);
  TPixelLayer* half = AddPixel(40, 30);
  half->SetOpacity(50);
  // The name is longer than the format keeps: 300 characters go in and the first 255 come back.
  // The text line of 400 characters further down has no such limit and must return whole.
  half->SetName(QString(300, QChar(u'x')));
  half->SetColor(TLayerColor::Create(1, 2, 3));
  half->SetLocation({5, 6, 45, 36});
  Paint(half->Pixel(), 2);
  TPixelLayer* member = AddPixel(8, 8);
  Paint(member->Pixel(), 3);
  TGroupLayer* group = AddGroup();
  group->LinkLayer(member, false);
  group->SetExpanded(false);
  Layers().NewText(QStringLiteral("Text"), 80, TLayerColor::Default(), TZTKBlendMode::Multiply, false, -1);
  auto* text = dynamic_cast<TTextLayer*>(Layers().Active());
  text->TextData() = QStringList{QStringLiteral("Hello"), QString(400, QChar(u'y'))};
  text->SetFontSize(24);
  text->SetFontOptions({TLayerFontOption::AntiAlias, TLayerFontOption::Underline});
  Doc->Grid().AddGuide(10, TZTKGuideOrientation::Vertical);
  Doc->Grid().AddGuide(-20, TZTKGuideOrientation::Horizontal);
  TSelectionItem* saved = Doc->Selections().Add(QStringLiteral("Saved"), TRect{3, 4, 13, 9});
  Paint(saved->Mask(), 4);
  Doc->PrintSettings().SetDefaults();
  Doc->PrintSettings().SetPosition({10, 20});
  Doc->ToolSettings().SetBrushMirrorMode(TPaintCoreMirrorMode::DualAxis);
  Doc->ToolSettings().SetBrushMirrorCenter({150, 100});
  // The cast to TTextLayer above needs the text layer to be the active one, so the index may
  // change only after it. Index 1 is neither the first nor the last layer, so the check after
  // reading cannot pass by a default of either kind.
  Layers().SetActiveIndex(1);

  const QByteArray file = Write(*Doc);
  EXPECT_TRUE(Errors.IsEmpty());
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(ReadErrors, TReaderBlocksErrors{});
  EXPECT_EQ(read->Width(), 300);
  EXPECT_EQ(read->Mode(), TZTKColorMode::RGB8);
  ASSERT_EQ(read->Layer().Count(), 5);
  EXPECT_EQ(read->Layer().ActiveIndex(), 1);
  for (int32_t i = 0; i < 5; ++i) {
    TPixelLayer* a = Layers().GetLayer(i);
    TPixelLayer* b = read->Layer().GetLayer(i);
    EXPECT_EQ(b->Style(), a->Style()) << i;
    EXPECT_EQ(b->Visible(), a->Visible()) << i;
    // A group is compared by style and visibility alone; its link and its expanded state are
    // checked separately below.
    if (a->Style() != TLayerStyle::Group) {
      EXPECT_EQ(b->Pixel().ColorFormat(), a->Pixel().ColorFormat()) << i;
      EXPECT_EQ(Pixels(b->Pixel()), Pixels(a->Pixel())) << i;
    }
  }
  TPixelLayer* readHalf = read->Layer().GetLayer(1);
  EXPECT_EQ(readHalf->Opacity(), 50);
  EXPECT_EQ(readHalf->Name(), QString(255, QChar(u'x')));
  EXPECT_EQ(readHalf->Color(), TLayerColor::Create(1, 2, 3));
  EXPECT_EQ(readHalf->Location().Left, 5);
  EXPECT_EQ(readHalf->Location().Bottom, 36);
  auto* readGroup = dynamic_cast<TGroupLayer*>(read->Layer().GetLayer(3));
  ASSERT_TRUE(readGroup);
  EXPECT_FALSE(readGroup->Expanded());
  ASSERT_EQ(readGroup->LinkedLayers().size(), 1u);
  // Compares pointers: the link must lead to the layer object inside the document that was read,
  // not to one that merely looks the same.
  EXPECT_EQ(readGroup->LinkedLayers()[0], read->Layer().GetLayer(2));
  auto* readText = dynamic_cast<TTextLayer*>(read->Layer().GetLayer(4));
  ASSERT_TRUE(readText);
  EXPECT_EQ(readText->TextData(), text->TextData());
  EXPECT_EQ(readText->FontSize(), 24);
  EXPECT_EQ(readText->FontOptions(), text->FontOptions());
  EXPECT_EQ(readText->BlendMode(), TZTKBlendMode::Multiply);
  EXPECT_EQ(readText->Opacity(), 80);
  ASSERT_EQ(read->Grid().GuidesCount(), 2);
  // The second guide lies at a negative position, so this also shows that the sign survives and
  // that the guides keep their order.
  EXPECT_EQ(read->Grid().GetGuide(1), (TZTKGuideItem{TZTKGuideOrientation::Horizontal, -20}));
  ASSERT_EQ(read->Selections().Count(), 1);
  EXPECT_EQ(read->Selections().Get(0)->Name(), QStringLiteral("Saved"));
  EXPECT_EQ(read->Selections().Get(0)->Location(), (TRect{3, 4, 13, 9}));
  EXPECT_EQ(Pixels(read->Selections().Get(0)->Mask()), Pixels(saved->Mask()));
  EXPECT_TRUE(read->PrintSettings().Valid());
  EXPECT_EQ(read->PrintSettings().Position(), (TPoint{10, 20}));
  EXPECT_EQ(read->PrintSettings().Options(), (TDocumentDataPrintSettingsOptions{TDocumentDataPrintSettingsOption::Center,
                                                                                TDocumentDataPrintSettingsOption::FitToPaper}));
  EXPECT_EQ(read->ToolSettings().BrushMirrorMode(), TPaintCoreMirrorMode::DualAxis);
  EXPECT_EQ(read->ToolSettings().BrushMirrorCenter(), (TPoint{150, 100}));
  // The font engine block marks the layout as current: nothing is re-laid out.
  EXPECT_TRUE(Messages.empty());
}

TEST_F(VMDVersion5, SixteenBitDocumentsCompressWithZlib) {
  NewDocument(30, 20, TZTKColorMode::RGB16);
  TPixelLayer* layer = AddPixel(30, 20);
  Paint(layer->Pixel(), 5);
  const QByteArray file = Write(*Doc);
  for (const auto& [id, payload] : Blocks(file)) {
    if (id == 1008) {
      // Byte 5 follows the four-byte layer index and the format byte and names the compression: 2
      // for zlib, 1 for run-length rows, 0 for plain rows.
      EXPECT_EQ(uint8_t(payload[5]), 2);
    }
  }
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Mode(), TZTKColorMode::RGB16);
  EXPECT_EQ(Pixels(read->Layer().GetLayer(0)->Pixel()), Pixels(layer->Pixel()));
}

// With no rows to store, only the fixed fields remain: 4 + 1 + 1 + 4 + 1 = 11 bytes. The layer
// that is read back must carry Warning and no other option.
TEST_F(VMDVersion5, EmptyLayerWritesElevenBytesAndReadsUnchanged) {
  NewDocument(10, 10);
  AddPixel(0, 0);
  const QByteArray file = Write(*Doc);
  for (const auto& [id, payload] : Blocks(file)) {
    if (id == 1008) {
      EXPECT_EQ(payload.size(), 11);
    }
  }
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Layer().GetLayer(0)->Options(), TLayerOptions{TLayerOption::Warning});
}

// Two faults of different kinds are each recorded without ending the load. The 1007 block has two
// colour bytes where three belong, which counts as InvalidBlock, and the bitmap record names layer
// 7, which does not exist and counts as WrongBlockData.
TEST_F(VMDVersion5, WrongSizedColorAndMissingLayerStillLoad) {
  const QByteArray file = TVMDFileBuilder(4, 4)
                              .DocLayerInfo(1, 0)
                              .GeneralLayer(1, 0, 0xFFFFFFFF, QStringLiteral("Layer"))
                              .Block(1007, TVMDBytes().U32(0).U8(1).U8(2))
                              .BitmapLayer(7, 0, 0, 2, 2, 2)
                              .Data();
  ASSERT_TRUE(Read(file));
  EXPECT_EQ(ReadErrors, (TReaderBlocksErrors{TReaderBlocksError::InvalidBlock, TReaderBlocksError::WrongBlockData}));
}

// Unlike a colour block of the wrong size, which is only noted, a 1001 block of the wrong size
// aborts the read, and no usable document is expected.
TEST_F(VMDVersion5, DocLayerInfoOfNineBytesFailsTheRead) {
  const QByteArray file = TVMDFileBuilder(4, 4).Block(1001, QByteArray(9, '\0')).Data();
  Read(file, false);
  EXPECT_TRUE(ReadErrors.Contains(TReaderBlocksError::Abort));
}

// A refused row must cost no more than its own pixels. The layer falls back to eight zero bytes,
// two pixels of four, and is marked with Warning. The colour 9, 8, 7 from the block behind it
// proves that the reader went on at the right offset.
TEST_F(VMDVersion5, BadRunLengthRowGivesTheDefaultAndTheNextBlockIsRead) {
  const QByteArray file =
      TVMDFileBuilder(2, 1)
          .DocLayerInfo(1, 0)
          .GeneralLayer(1, 0, 0xFFFFFFFF, QStringLiteral("Layer"))
          .BitmapLayer(0, 0, 0, 2, 1, 2)
          // Count 16 is twice the row size: refused.
          .Block(1008, TVMDBytes().U32(0).U8(2).U8(1).U32(8).U8(1).U32(16).Bytes(QByteArray(16, '\x01')))
          .Block(1007, TVMDBytes().U32(0).U8(9).U8(8).U8(7))
          .Data();
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  TPixelLayer* layer = read->Layer().GetLayer(0);
  EXPECT_TRUE(layer->Options().Contains(TLayerOption::Warning));
  EXPECT_EQ(Pixels(layer->Pixel()), std::vector<uint8_t>(8, 0));
  EXPECT_EQ(layer->Color(), TLayerColor::Create(9, 8, 7));
}

// Both counts promise more than their payload holds: 500 guides with bytes for one, and 9
// selections with two bytes left. If the reader trusted a count beyond the end of the block, it
// would eat the print settings that follow. These store the vertical position first, so 1, 2 reads
// as the point {2, 1}.
TEST_F(VMDVersion5, CountsPastTheirBlockDoNotSwallowTheNextBlocks) {
  const QByteArray file = TVMDFileBuilder(4, 4)
                              .Block(1009, TVMDBytes().U16(500).U8(1).U8(0).I32(3))
                              .Block(1011, TVMDBytes().U16(9).U16(0))
                              .Block(1013, TVMDBytes().I32(1).I32(2).I32(3).U32(0).U8(0).U8(0).U8(0))
                              .Data();
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(ReadErrors, TReaderBlocksErrors{TReaderBlocksError::InvalidBlock});
  EXPECT_EQ(read->Grid().GuidesCount(), 0);
  EXPECT_EQ(read->PrintSettings().Position(), (TPoint{2, 1}));
}

TEST_F(VMDVersion5, TextLayerImpastoSurvivesTheRoundTrip) {
  NewDocument(20, 20);
  Layers().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  TPixelLayer* text = Layers().Active();
  text->SetSize(6, 5, TZTKColorFormat::RGBA8, {});
  text->AddImpasto();
  Paint(text->Impasto(), 9);
  std::unique_ptr<TDocumentData> read = Read(Write(*Doc));
  ASSERT_TRUE(read);
  EXPECT_EQ(ReadErrors, TReaderBlocksErrors{});
  TPixelLayer* readText = read->Layer().GetLayer(0);
  ASSERT_TRUE(readText->HasImpasto());
  EXPECT_EQ(Pixels(readText->Impasto()), Pixels(text->Impasto()));
}

// The three oddities differ in weight. The unknown id 4242 and the seven bytes at the end, one
// short of a block header, leave no error behind; only the colour for the missing layer 5 is
// recorded.
TEST_F(VMDVersion5, UnknownBlocksAndTrailingBytesAreSkipped) {
  const QByteArray file = TVMDFileBuilder(4, 4)
                              .Block(4242, QByteArray(3, 'x'))
                              .Block(1007, TVMDBytes().U32(5).U8(1).U8(2).U8(3))
                              .Bytes(QByteArray(7, '\x01'))
                              .Data();
  ASSERT_TRUE(Read(file));
  EXPECT_EQ(ReadErrors, TReaderBlocksErrors{TReaderBlocksError::WrongBlockData});
}

// The writer's own blocks open without a word in the log; only an id nobody writes is named.
TEST_F(VMDVersion5, OnlyBlocksTheProgramDoesNotWriteAreLoggedAsUnknown) {
  NewDocument(40, 30);
  Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  AddPixel(10, 10);
  TWriterBaseOptions everything = AllWriterOptions;
  everything.Include(TWriterBaseOption::Thumbnail);
  everything.Include(TWriterBaseOption::Image);
  const QByteArray file = Write(*Doc, everything);
  const std::vector<uint32_t> ids = Ids(file);
  // Makes sure that the optional blocks really are in the file; without them, an empty list of
  // warnings below would prove nothing about their ids.
  for (const uint32_t id : {1000u, 1100u, 1101u, 1102u})
    ASSERT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
  const auto warnings = [](const TLoggerCapture& log) {
    QStringList lines;
    for (const TLoggedLine& line : log.Lines())
      if (line.Severity == TZTKLoggerSeverity::Warning)
        lines << line.Msg;
    return lines;
  };
  {
    // This capture ends with its scope, before the next one starts, so the two reads are logged
    // apart.
    TLoggerCapture log;
    ASSERT_TRUE(Read(file));
    EXPECT_EQ(warnings(log), QStringList());
  }
  TLoggerCapture log;
  ASSERT_TRUE(Read(TVMDFileBuilder(4, 4).Block(4242, QByteArray(3, 'x')).Data()));
  ASSERT_EQ(warnings(log).size(), 1);
  EXPECT_TRUE(warnings(log).front().contains(QStringLiteral("Unknown block 4242")));
}

TEST_F(VMDVersion5, EmptyStreamGivesNoDocument) { Read(QByteArray(), false); }

// The longer side becomes 128 and the shorter one shrinks in proportion, but never to nothing: 1 *
// 128 / 1000 is 0.128 and still has to give 1.
TEST_F(VMDVersion5, ThumbnailSizes) {
  int32_t w = 0, h = 0;
  TWriterVersion5ThumbnailBlock::ThumbnailSize(1, 1000, w, h);
  EXPECT_EQ(w, 1);
  EXPECT_EQ(h, 128);
  TWriterVersion5ThumbnailBlock::ThumbnailSize(1000, 1, w, h);
  EXPECT_EQ(w, 128);
  EXPECT_EQ(h, 1);
}

TEST_F(VMDVersion5, PrintSettingsBytes) {
  NewDocument(4, 4);
  Doc->PrintSettings().SetDefaults();
  Doc->PrintSettings().SetPosition({10, 20});
  const QByteArray file = Write(*Doc);
  QByteArray print;
  for (const auto& [id, payload] : Blocks(file))
    if (id == 1013)
      print = payload;
  // The vertical position comes before the horizontal one, so the point {10, 20} is written as 20,
  // 10.
  EXPECT_EQ(print, QByteArray(TVMDBytes().I32(20).I32(10).I32(100).U32(0x101).U8(255).U8(255).U8(255)));
}

// The first byte switches the mirror off and overrules the mode in the last byte, which is 2 here.
// The centre is kept all the same, and it is stored horizontal first, unlike the print position.
TEST_F(VMDVersion5, MirrorBlockSwitchedOffReadsAsNoneWithItsCentre) {
  const QByteArray file = TVMDFileBuilder(4, 4).Block(1107, TVMDBytes().U8(0).I32(7).I32(9).U8(2)).Data();
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->ToolSettings().BrushMirrorMode(), TPaintCoreMirrorMode::None);
  EXPECT_EQ(read->ToolSettings().BrushMirrorCenter(), (TPoint{7, 9}));
}

TEST_F(VMDVersion5, EightBitDocumentsWriteRunLengthRows) {
  NewDocument(8, 8);
  Paint(AddPixel(8, 8)->Pixel(), 1);
  for (const auto& [id, payload] : Blocks(Write(*Doc))) {
    if (id == 1008) {
      EXPECT_EQ(uint8_t(payload[5]), 1);
    }
  }
  // An empty option set turns compression off, so the size can be worked out: 11 bytes of fixed
  // fields and 8 * 8 pixels of 4 bytes make 267.
  for (const auto& [id, payload] : Blocks(Write(*Doc, {}))) {
    if (id == 1008) {
      EXPECT_EQ(uint8_t(payload[5]), 0);
      EXPECT_EQ(payload.size(), 11 + 8 * 8 * 4);
    }
  }
}

// The row claims 16 bytes, two pixels of eight, packed into 4. Stored low byte first, these begin
// with 78 56, and a zlib header must be a multiple of 31, while hex 7856 is 30806 and leaves 23.
// Inflating therefore fails at once, and the layer gets 16 zero bytes and Warning.
TEST_F(VMDVersion5, DamagedZlibRowGivesTheDefault) {
  const QByteArray file = TVMDFileBuilder(2, 1, 3)
                              .DocLayerInfo(1, 0)
                              .GeneralLayer(1, 0, 0xFFFFFFFF, QStringLiteral("Layer"))
                              .BitmapLayer(0, 0, 0, 2, 1, 5)
                              .Block(1008, TVMDBytes().U32(0).U8(19).U8(2).U32(16).U8(1).U32(4).U32(0x12345678))
                              .Data();
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  EXPECT_TRUE(read->Layer().GetLayer(0)->Options().Contains(TLayerOption::Warning));
  EXPECT_EQ(Pixels(read->Layer().GetLayer(0)->Pixel()), std::vector<uint8_t>(16, 0));
}

// The sizes are picked to slip past simple checks. 0xFFFFFFFF is -1 once it is held in a signed
// 32-bit integer, and 0x7FFFFFFF is the largest positive value there, so a test for negative sizes
// alone lets it through. The layer must end up 16 wide, like the document, and the selection must
// not be created.
TEST_F(VMDVersion5, HugeSizesAreRefusedBeforeAnythingIsMade) {
  const QByteArray file = TVMDFileBuilder(16, 16)
                              .DocLayerInfo(0xFFFFFFFF, 0)
                              .GeneralLayer(1, 0, 0xFFFFFFFF, QStringLiteral("Layer"))
                              .BitmapLayer(0, 0, 0, 0xFFFFFFFF, 0xFFFFFFFF, 2, 1)
                              .Block(1015, TVMDBytes().U32(0).I32(0).I32(0).U32(0x7FFFFFFF).U32(0x7FFFFFFF))
                              .Block(1011, TVMDBytes().U16(1).U16(0).U16(0).Fixed(QString()).I32(0).I32(0)
                                               .U32(0xFFFFFFFF).U32(2))
                              .Block(1008, TVMDBytes().U32(0).U8(2).U8(1).U32(0xFFFFFFFF).U8(1).U32(0xFFFFFFF0))
                              .Data();
  std::unique_ptr<TDocumentData> read = Read(file);
  ASSERT_TRUE(read);
  EXPECT_EQ(read->Layer().GetLayer(0)->Pixel().Width(), 16);
  EXPECT_EQ(read->Selections().Count(), 0);
  EXPECT_TRUE(ReadErrors.Contains(TReaderBlocksError::WrongBlockData));
}

// The document is kept tiny because it is loaded once for every byte of its file, yet it holds a
// background, pixels, a group, text, a guide and a selection, so that cuts fall inside many kinds
// of block.
TEST_F(VMDVersion5, TruncationAtEveryOffsetNeverCrashes) {
  NewDocument(16, 8);
  Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
  Paint(AddPixel(6, 5)->Pixel(), 3);
  TPixelLayer* member = AddPixel(3, 3);
  AddGroup()->LinkLayer(member, false);
  Layers().NewText(QStringLiteral("Text"), 100, TLayerColor::Default(), TZTKBlendMode::Blend, false, -1);
  dynamic_cast<TTextLayer*>(Layers().Active())->TextData() = QStringList{QStringLiteral("abc")};
  Doc->Grid().AddGuide(3, TZTKGuideOrientation::Horizontal);
  Doc->Selections().Add(QStringLiteral("Saved"), TRect{0, 0, 4, 4});
  const QByteArray file = Write(*Doc);
  for (qsizetype length = 0; length < file.size(); ++length) {
    TMemoryStream stream(file.left(length));
    TFileLoader loader(QString(), AllReaderOptions);
    std::unique_ptr<TDocumentData> document;
    const bool result = loader.LoadDocument(stream, document, QString(), 1, QString());
    // A cut file may still give a document, so success is not ruled out; the result and the
    // pointer just have to agree at every length.
    EXPECT_EQ(document != nullptr, result) << length;
  }
}
