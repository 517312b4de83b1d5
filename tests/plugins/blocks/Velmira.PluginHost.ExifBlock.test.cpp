#include "plugins/blocks/Velmira.PluginHost.ExifBlock.h"

#include "tests/plugins/blocks/DocumentBlocksTestKit.h"

#include <QFile>

namespace {

class PluginExifBlock : public TDocumentBlocksTest {
protected:
  std::u16string Utf16(const QString& text) { return text.toStdU16String(); }
};

}  // namespace

TEST_F(PluginExifBlock, ScenarioOfTheTestPlugin) {
  OpenScenarioDocuments();
  const std::u16string missing = Utf16(FDir.filePath(QStringLiteral("missing.jpg")));
  const std::u16string empty = Utf16(WriteFile(QStringLiteral("empty.jpg"), {}));
  const std::u16string text = Utf16(WriteFile(QStringLiteral("notes.jpg"), "not a picture at all"));
  FDocScenario.MissingFile = missing.c_str();
  FDocScenario.EmptyFile = empty.c_str();
  FDocScenario.TextFile = text.c_str();
  const std::vector<int32_t> results = RunScenario(TP_DOC_EXIF);
  ExpectResults(results, {
      {"BlockVersion", 2}, {"HasExif of no document", 0}, {"HasExif", -1}, {"DeleteExif", 0},
      {"HasExif after DeleteExif", 0}, {"DeleteExif of none", -2}, {"GetExif", 0}, {"a TIFF header", 1},
      {"GetExif one byte short", -2}, {"buffer and size untouched", 1}, {"SetExif of 0 bytes", -2},
      {"still none", 0}, {"SetExif", 0}, {"HasExif", -1},
      {"missing file", -2}, {"empty file", -2}, {"no image", -2}, {"A keeps its data", -1},
  });
  const Exiv2::ExifData& copied = B().Exif().ExifData();
  const auto software = copied.findKey(Exiv2::ExifKey("Exif.Image.Software"));
  ASSERT_NE(software, copied.end());
  EXPECT_EQ(software->toString(), "Velmira 7.0");
}

TEST_F(PluginExifBlock, BytesRoundTripAndDamagedBytesChangeNothing) {
  TDocumentData& a = Open(11);
  const QByteArray bytes = WritePluginExif(a.Exif().ExifData());
  ASSERT_GT(bytes.size(), 8);
  EXPECT_EQ(bytes.left(4), QByteArray("II\x2a\x00", 4));
  Exiv2::ExifData read;
  ASSERT_TRUE(ReadPluginExif(reinterpret_cast<const uint8_t*>(bytes.constData()), std::size_t(bytes.size()), read));
  const auto software = read.findKey(Exiv2::ExifKey("Exif.Image.Software"));
  ASSERT_NE(software, read.end());
  EXPECT_EQ(software->toString(), "Velmira 7.0");
  Call(&a);
  pPluginDocumentObject document = Documents().GetActive();
  const long before = a.Exif().ExifData().count();
  // The last one exiv2 reads but cannot write back.
  const QByteArray unwritable("II*\0\x08\0\0\0\0\0\x02\0\0\0\x01\x0c\x01\x02\0\0\x02\0\0\0\0\0\0\0", 28);
  for (const QByteArray& damaged :
       {QByteArray("II*\0\x08\0\0\0", 8), QByteArray(200, '\xff'), bytes.left(12), unwritable})
    EXPECT_EQ(Exif().SetExif(document, reinterpret_cast<const uint8_t*>(damaged.constData()), int32_t(damaged.size())),
              -2);
  EXPECT_EQ(a.Exif().ExifData().count(), before);
  EXPECT_EQ(Exif().SetExif(document, reinterpret_cast<const uint8_t*>(bytes.constData()), PluginMaxExifSize + 1), -2);
  uint8_t buffer[16] = {};
  EXPECT_EQ(Exif().GetExif(document, buffer, nullptr), -1);
  EXPECT_TRUE(Logged(FLog, QStringLiteral("{TPluginExifBlock} GetExif")));
  EndCall();
}

TEST_F(PluginExifBlock, DataGoesIntoAndComesOutOfAnImageFile) {
  TDocumentData& a = Open(11);
  TDocumentData& b = Open(12);
  // The smallest JPEG exiv2 accepts: start of image, end of image.
  const QString path = WriteFile(QStringLiteral("picture.jpg"), QByteArray("\xff\xd8\xff\xd9", 4));
  const std::u16string name = path.toStdU16String();
  b.Exif().ExifData().clear();
  Call(&a);
  pPluginDocumentObject first = Documents().Get(0);
  pPluginDocumentObject second = Documents().Get(1);
  EXPECT_EQ(Exif().LoadExifFromFile(second, name.c_str()), -2);
  EXPECT_EQ(Exif().SaveExifToFile(second, name.c_str()), -2);
  EXPECT_EQ(Exif().SaveExifToFile(first, name.c_str()), 0);
  EXPECT_EQ(Exif().LoadExifFromFile(second, name.c_str()), 0);
  EXPECT_EQ(Exif().HasExif(second), -1);
  EndCall();
}
