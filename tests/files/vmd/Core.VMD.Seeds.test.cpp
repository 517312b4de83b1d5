// The seed corpora and broken-file fixtures of the VMD fuzz targets, generated from the
// format's layouts and from documents written by the writer. Each test compares the
// committed files with what the generator makes now; with VELMIRA_UPDATE_FUZZ_SEEDS=1 it
// writes them instead.

#include "tests/Velmira.TestPaths.h"
#include "files/vmd/Core.VMD.Format.Version4.h"
#include "files/vmd/Core.VMD.Writer.Version4.Compatibility.h"
#include "tests/files/vmd/Core.VMD.Test.h"

#include <QDir>
#include <QFile>

#include <exiv2/exiv2.hpp>

#include <gtest/gtest.h>

#include <map>

namespace {
using TSeeds = std::map<QString, QByteArray>;

// In compare mode an absent seed ends the helper at once, since ASSERT returns from this function,
// while a differing one is reported and the loop goes on. Files the map does not name are ignored
// in both modes, so a renamed seed leaves its old file behind.
void CheckOrWrite(const QString& target, const TSeeds& seeds) {
  const QString folder = QStringLiteral(VELMIRA_TEST_DATA "/fuzz/") + target;
  const bool update = qEnvironmentVariableIntValue("VELMIRA_UPDATE_FUZZ_SEEDS") == 1;
  if (update)
    QDir().mkpath(folder);
  for (const auto& [name, bytes] : seeds) {
    QFile file(folder + QLatin1Char('/') + name);
    if (update) {
      ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
      file.write(bytes);
      continue;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_EQ(file.readAll(), bytes) << name.toStdString();
  }
}

}  // namespace

class VMDSeeds : public TDocumentTest {
protected:
  // The creator is a constant because the output is compared byte for byte with committed files.
  // The save is checked with EXPECT, as ASSERT cannot be used in a function that returns a value.
  QByteArray Write(TWriterBaseOptions options) {
    TMemoryStream stream;
    TWriterVersion5 writer(&stream, options);
    writer.OnGetCreatorID = [] { return QStringLiteral("Velmira 1.0"); };
    EXPECT_TRUE(writer.WriteDocument(Doc.get()));
    return stream.Bytes();
  }

  // Every kind of layer and every document block, small.
  QByteArray MultiLayer(TZTKColorMode mode, TWriterBaseOptions options) {
    NewDocument(24, 12, mode);
    Layers().NewBackground(QStringLiteral("Background"), TColorRGB8{255, 255, 255}, TLayerColor::Default());
    // Paint changes its value every 97 bytes, so in RGB8 these 24 x 12 x 3 = 864 bytes hold the
    // values 1 to 9 in long runs.
    Paint(Layers().GetLayer(0)->Pixel(), 1);
    TPixelLayer* layer = AddPixel(9, 7);
    Paint(layer->Pixel(), 2);
    layer->AddImpasto();
    Paint(layer->Impasto(), 3);
    layer->SetColor(TLayerColor::Create(200, 10, 10));
    TPixelLayer* member = AddPixel(4, 4);
    Paint(member->Pixel(), 4);
    AddGroup()->LinkLayer(member, false);
    Layers().NewText(QStringLiteral("Text"), 70, TLayerColor::Default(), TZTKBlendMode::Screen, false, -1);
    // The strings go to the active layer, so this has to follow NewText before another layer
    // becomes active.
    dynamic_cast<TTextLayer*>(Layers().Active())->TextData() = QStringList{QStringLiteral("one"), QStringLiteral("two")};
    Doc->Grid().AddGuide(5, TZTKGuideOrientation::Vertical);
    Doc->Grid().AddGuide(7, TZTKGuideOrientation::Horizontal);
    Paint(Doc->Selections().Add(QStringLiteral("Saved"), TRect{1, 2, 6, 5})->Mask(), 5);
    Doc->PrintSettings().SetDefaults();
    Doc->ToolSettings().SetBrushMirrorMode(TPaintCoreMirrorMode::Horizontal);
    Doc->ToolSettings().SetPerspectiveGridCustomized(true);
    return Write(options);
  }
};

TEST_F(VMDSeeds, FileLoader) {
  const TWriterBaseOptions all{TWriterBaseOption::Compression, TWriterBaseOption::Thumbnail, TWriterBaseOption::TextEx,
                               TWriterBaseOption::PersGrid, TWriterBaseOption::MirrorPainting};
  TSeeds seeds;
  const QByteArray multi = MultiLayer(TZTKColorMode::RGB8, all);
  seeds[QStringLiteral("multi-layer.vmd")] = multi;
  seeds[QStringLiteral("multi-layer-raw.vmd")] = MultiLayer(TZTKColorMode::RGB8, {TWriterBaseOption::TextEx});
  seeds[QStringLiteral("multi-layer-16bit.vmd")] = MultiLayer(TZTKColorMode::RGB16, all);
  seeds[QStringLiteral("truncated-in-rows.vmd")] = multi.left(multi.size() - 40);
  // The header is 24 bytes long, so this cut falls four bytes before its end.
  seeds[QStringLiteral("truncated-in-header.vmd")] = multi.left(20);
  seeds[QStringLiteral("header-only.vmd")] = TVMDFileBuilder(24, 12).Data();
  seeds[QStringLiteral("doc-layer-info-9-bytes.vmd")] = TVMDFileBuilder(4, 4).Block(1001, QByteArray(9, '\0')).Data();
  seeds[QStringLiteral("size-past-end.vmd")] =
      TVMDFileBuilder(4, 4).BlockSized(1003, 0x7FFFFFFF, TVMDBytes().U8(1).U32(0)).Data();
  // 2^30 by 2^30 pixels make 2^60: the count fits in 64 bits but becomes 0 in 32, so a size check
  // done in 32 bits would let it pass.
  seeds[QStringLiteral("huge-bitmap.vmd")] = TVMDFileBuilder(8, 8)
                                                 .DocLayerInfo(1, 0)
                                                 .GeneralLayer(1, 0, 0xFFFFFFFF, QStringLiteral("Layer"))
                                                 .BitmapLayer(0, 0, 0, 0x40000000, 0x40000000, 2, 1)
                                                 .Data();
  seeds[QStringLiteral("huge-document.vmd")] = TVMDFileBuilder(0xFFFFFFFF, 0xFFFFFFFF).DocLayerInfo(0, 0).Data();
  seeds[QStringLiteral("huge-counts.vmd")] = TVMDFileBuilder(8, 8)
                                                 .DocLayerInfo(0xFFFFFFFF, 0xFFFFFFFF)
                                                 .Block(1009, TVMDBytes().U16(0xFFFF).U8(1).U8(0).I32(1))
                                                 .Block(1011, TVMDBytes().U16(0xFFFF).U16(0xFFFF))
                                                 .Block(1111, TVMDBytes().U32(0).U16(0xFFFF).U16(0xFFFF))
                                                 .Data();
  // Stops just before the row data, so each seed below adds its own block 1008. The 2 x 2 bitmap
  // takes 16 bytes in format 2, four a pixel, and 32 in format 5, eight a pixel.
  const auto layer = [](uint8_t format) {
    return TVMDFileBuilder(2, 2, format == 5 ? 3 : 0)
        .DocLayerInfo(1, 0)
        .GeneralLayer(1, 0, 0xFFFFFFFF, QStringLiteral("Layer"))
        .BitmapLayer(0, 0, 0, 2, 2, format);
  };
  // The six packed bytes start with a correct zlib header, 78 9C. The next byte opens a stored
  // block of length 02 03, which is 770, and the data ends inside the check value after it.
  seeds[QStringLiteral("bad-zlib.vmd")] =
      layer(5).Block(1008, TVMDBytes().U32(0).U8(19).U8(2).U32(32).U8(1).U32(6).Bytes("x\x9c\x01\x02\x03\x04")).Data();
  // 0xFF 0x01 repeats one byte 128 times, far past the 16 bytes of the bitmap, and 0x02 then
  // announces three literal bytes that are not there.
  seeds[QStringLiteral("bad-rle.vmd")] =
      layer(2).Block(1008, TVMDBytes().U32(0).U8(2).U8(1).U32(16).U8(1).U32(3).U8(0xFF).U8(1).U8(2)).Data();
  // The sixth byte of the block, 2 and 1 in the two seeds above, is 0 here: a loop that steps by
  // it would not advance. The 16 data bytes are a full bitmap.
  seeds[QStringLiteral("rows-per-record-0.vmd")] =
      layer(2).Block(1008, TVMDBytes().U32(0).U8(2).U8(0).U32(16).U8(0).Bytes(QByteArray(16, '\x7F'))).Data();
  CheckOrWrite(QStringLiteral("Core.VMD.FileLoader"), seeds);
}

// A packet byte with the high bit set repeats the next unit, a clear one copies literal units, and
// the low seven bits hold the count less one. The first seed decodes to 128 + 128 + 44 = 300
// units, as 0xAB is 0x80 plus 43.
TEST_F(VMDSeeds, RLE) {
  TSeeds seeds;
  // depth index, units (2 bytes), capacity (2 bytes), packets
  seeds[QStringLiteral("runs.rle")] = TVMDBytes().U8(0).U16(300).U16(300).U8(0xFF).U8(7).U8(0xFF).U8(7).U8(0xAB).U8(7);
  seeds[QStringLiteral("literal.rle")] = TVMDBytes().U8(4).U16(2).U16(8).U8(0x01).U32(0x11223344).U32(0x55667788);
  seeds[QStringLiteral("overflow.rle")] = TVMDBytes().U8(3).U16(10).U16(6).U8(0x89).U8(1).U8(2).U8(3);
  seeds[QStringLiteral("cut-literal.rle")] = TVMDBytes().U8(1).U16(4).U16(8).U8(0x03).U8(1).U8(2);
  seeds[QStringLiteral("odd-depth.rle")] = TVMDBytes().U8(5).U16(1).U16(4).U8(0x80).U8(1);
  CheckOrWrite(QStringLiteral("Core.VMD.RLE"), seeds);
}

TEST_F(VMDSeeds, ExifBlock) {
  NewDocument(4, 4);
  // The date is fixed because it ends up in the bytes; the current time would make the seed differ
  // on every run.
  Doc->Exif().Update(QStringLiteral("Velmira 1.0"), QDateTime(QDate(2024, 5, 6), QTime(7, 8, 9)));
  Exiv2::Blob blob;
  Exiv2::ExifParser::encode(blob, Exiv2::littleEndian, Doc->Exif().ExifData());
  const QByteArray exif(reinterpret_cast<const char*>(blob.data()), qsizetype(blob.size()));
  TSeeds seeds;
  seeds[QStringLiteral("exif-le.bin")] = exif;
  seeds[QStringLiteral("exif-truncated.bin")] = exif.left(exif.size() / 2);
  // The directory offset is 0xFFFFFFF0 in data of ten bytes. Adding 16 to it in 32 bits gives 0,
  // which would look like a position in range.
  seeds[QStringLiteral("exif-bad-offset.bin")] = TVMDBytes().Bytes("II").U16(42).U32(0xFFFFFFF0).U16(0);
  seeds[QStringLiteral("exif-huge-count.bin")] =
      TVMDBytes().Bytes("MM").U8(0).U8(42).U8(0).U8(0).U8(0).U8(8).U8(0xFF).U8(0xFF).Bytes(QByteArray(12, '\x01'));
  CheckOrWrite(QStringLiteral("Core.VMD.Reader.DocumentBlocks"), seeds);
}

TEST_F(VMDSeeds, Version4Compatibility) {
  // Called for the document it leaves in Doc; the version 5 bytes it returns are dropped.
  MultiLayer(TZTKColorMode::RGB8, {});
  TMemoryStream stream;
  TWriterVersion4Compatability writer(&stream, {TWriterBaseOption::Compression, TWriterBaseOption::TextEx});
  writer.OnGetCreatorID = [] { return QStringLiteral("Velmira 1.0"); };
  ASSERT_TRUE(writer.WriteDocument(Doc.get()));
  const QByteArray file = stream.Bytes();
  TSeeds seeds;
  seeds[QStringLiteral("multi-layer.vmd")] = file;
  // This writer puts the flattened picture last, so dropping 30 bytes cuts into its rows.
  seeds[QStringLiteral("truncated-in-flattened-rows.vmd")] = file.left(file.size() - 30);
  seeds[QStringLiteral("mode-3.vmd")] = TVMDFileBuilder::Version4(8, 8, VMDCompatibilityMarker, 3).DocLayerInfo(0, 0).Data();
  seeds[QStringLiteral("huge-document.vmd")] =
      TVMDFileBuilder::Version4(0xFFFFFFFF, 0xFFFFFFFF, VMDCompatibilityMarker).DocLayerInfo(0, 0).Data();
  CheckOrWrite(QStringLiteral("Core.VMD.Reader.Version4.Compatibility"), seeds);
}

TEST_F(VMDSeeds, Version4Legacy) {
  // Each call gives a fresh builder, so blocks added for one seed do not reach another. The 3 and
  // 1 match the three layers and one group that the full file below ends up with.
  const auto file = [] {
    TVMDFileBuilder builder = TVMDFileBuilder::Version4(24, 12);
    builder.LegacyImage(3, 1, 2).LegacyLayer(0, "Background");
    return builder;
  };
  // Two RGBA pixels per row as planes, coded as one literal packet.
  const QByteArray row = TVMDBytes().U32(9).U8(7).Bytes("\x10\x11\x20\x21\x30\x31\xFF\x80");
  TVMDFileBuilder all = file();
  // The three bytes at the end of the layer contain a zero, hence their explicit length. The
  // pixels are two rows of 13 bytes: a four-byte length, the packet byte and eight plane bytes.
  all.LegacyLayer(0, "Layer", 1, 255, 128, 7, QByteArray("\xFF\0\xFF", 3)).LegacyPixels(1, 2, 2, 2, row + row);
  all.Block(10, TVMDBytes().I32(1).I32(1).U32(4).U8(2).Bytes("abc")).Block(11, TVMDBytes().Wide(QStringLiteral("Wide"), 50));
  all.Block(13, QByteArray("\x01\x02\x03", 3)).LegacyGroup("Group", 1, 255);
  all.LegacyLayer(1, "Text").Block(5, TVMDBytes().I32(1).I32(2).I32(10).I32(20).Short("DejaVu Sans", 51).U8(30).U8(2)
                                          .U8(255).U8(1).U8(2).U8(3).Bytes(QByteArray(27, '\0')).U8(1).Short("Hello", 256));
  all.Block(14, TVMDBytes().U8(1).Wide(QStringLiteral("Hello"), 256)).Block(15, TVMDBytes().Wide(QStringLiteral("DejaVu Sans"), 100));
  all.Block(6, TVMDBytes().I32(2).U8(1).U8(0).I32(3).U8(1).I32(4)).Block(7, QByteArray(44, '\xFF'));
  // The mask has 2 x 1 units and its packed data has no length in front: 0x81 repeats 0x40 twice,
  // which fills it exactly. Block 12 below closes with the same data.
  all.Block(8, TVMDBytes().I32(1).I32(0).Short("Old", 256).I32(0).I32(0).I32(2).I32(1).U8(0x81).U8(0x40));
  all.Block(12, TVMDBytes().I32(1).I32(0).Wide(QStringLiteral("New"), 50).I32(0).I32(0).I32(2).I32(1)
                    .Bytes(QByteArray(256, '\0')).U8(0x81).U8(0x40));
  all.Block(9, TVMDBytes().F32(0.5f).F32(0.5f).F32(1).F32(1).F32(1).U8(1));
  const QByteArray bytes = all.Data();
  TSeeds seeds;
  seeds[QStringLiteral("all-blocks.vmd")] = bytes;
  seeds[QStringLiteral("truncated-in-blocks.vmd")] = bytes.left(bytes.size() * 2 / 3);
  // One byte short of the 12 that block 0 takes in a file made by the version 4 writer.
  seeds[QStringLiteral("image-data-11-bytes.vmd")] = TVMDFileBuilder::Version4(4, 4).Block(0, QByteArray(11, '\0')).Data();
  seeds[QStringLiteral("bad-rle.vmd")] = file().LegacyLayer(0, "Layer").LegacyPixels(0, 0, 2, 1, TVMDBytes().U32(16)).Data();
  // The last LegacyImage argument is 1 here and 2 in the other calls. The pixels carry no row
  // length; taken for one, their first four bytes would read 0x7F7F7F7F.
  seeds[QStringLiteral("unknown-encoding.vmd")] =
      TVMDFileBuilder::Version4(4, 4).LegacyImage(2, 0, 1).LegacyLayer(0, "B").LegacyLayer(0, "L")
          .LegacyPixels(0, 0, 2, 1, QByteArray(8, '\x7F')).Data();
  seeds[QStringLiteral("huge-counts.vmd")] =
      file().Block(6, TVMDBytes().I32(0x7FFFFFFF).U8(1).U8(0).I32(1))
          .Block(8, TVMDBytes().I32(0x7FFFFFFF).I32(0).Short("S", 256).I32(0).I32(0).I32(0x40000000).I32(0x40000000))
          .Data();
  // The layer sides read as -1 when signed, while those of block 10 stay positive and multiply to
  // almost 2^62.
  seeds[QStringLiteral("huge-layer.vmd")] =
      file().LegacyLayer(0, "Layer").LegacyPixels(0, 0, 0xFFFFFFFF, 0xFFFFFFFF, QByteArray(8, '\0'))
          .Block(10, TVMDBytes().I32(0x7FFFFFFF).I32(0x7FFFFFFF)).Data();
  seeds[QStringLiteral("huge-document.vmd")] = TVMDFileBuilder::Version4(0xFFFFFFFF, 0xFFFFFFFF).LegacyImage(0, 0, 2).Data();
  seeds[QStringLiteral("huge-document-mode-99.vmd")] =
      TVMDFileBuilder::Version4(0xFFFFFFFF, 0xFFFFFFFF, 0, 99).LegacyImage(0, 0, 2).Data();
  CheckOrWrite(QStringLiteral("Core.VMD.Reader.Version4.Legacy"), seeds);
}
