// Taking another application's clipboard content: text, images of every Qt format made opaque
// RGBA8, and refusals of sizes and bytes the program cannot take.

#include "app/clipboard/Velmira.Clipboard.Importer.h"

#include "app/services/Velmira.Check.h"
#include "engine/ZTK.BitmapHelper.h"
#include "tests/app/clipboard/FakeSystemClipboard.h"
#include "tests/app/services/LogLines.h"
#include "tests/engine/ZTK.EngineTest.h"
#include "tests/support/Velmira.Commands.TestKit.h"

#include <QBuffer>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zlib.h>

namespace {

// The two refusals log different lines, which lets a test tell an image that is too large from one
// that cannot be read.
const QString SizeExceeded = QStringLiteral("{TClipboardImporter} Max clipboard image size exceeded");
const QString Unsupported = QStringLiteral("{TClipboardImporter} Unsupported clipboard image format");

QByteArray Png(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// A PNG of a small image whose header announces width x height.
QByteArray PngClaiming(uint32_t width, uint32_t height) {
  // The real image stays tiny, so a large size exists only in the header and the test needs no
  // memory for it.
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes = Png(image);
  // Signature (8), chunk length (4), "IHDR" (4), then width and height; the CRC covers the
  // type and the 13 data bytes.
  qToBigEndian(width, bytes.data() + 16);
  qToBigEndian(height, bytes.data() + 20);
  // The checksum starts at offset 12 and spans 4 + 13 = 17 bytes, which puts its own place at 29.
  // With the old value left in, a reader could refuse the file as damaged before its size
  // mattered.
  const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(bytes.constData() + 12), 17));
  qToBigEndian(crc, bytes.data() + 29);
  return bytes;
}

class ClipboardImporter : public TEngineTest {
protected:
  void SetUp() override {
    TEngineTest::SetUp();
    // Gives the fake check the side limit of the real one, so sizes are judged as in the program.
    Check->MaxSide = TCheck::MaxSize;
  }
  // Goes the whole way through the system clipboard, with a new importer for each offer.
  std::shared_ptr<IClipboardData> FromSystem(TSystemClipboardOffer offer) {
    System.Offers(std::move(offer));
    return TClipboardImporter(System, Check).GetDataFromOSClipboard();
  }
  // The cast is unchecked: call this only with bitmap data that is not null.
  static TColorRGBA8 PixelAt(const std::shared_ptr<IClipboardData>& data, int32_t x, int32_t y) {
    TColorRGBA8 pixel{};
    TZTKBitmapHelper(*static_cast<TClipboardBitmapData&>(*data).Pixel).GetPixel(x, y, &pixel);
    return pixel;
  }

  TFakeSystemClipboard System;
  std::shared_ptr<TFakeCheck> Check = std::make_shared<TFakeCheck>();
};

TEST_F(ClipboardImporter, TakesTextAsLinesWithoutNulCharacters) {
  struct TCase {
    const char* Name;
    QString Text;
    QStringList Lines;  // empty: nothing
  };
  // NUL characters go before the lines are split. In the fourth case, "b\r\0\nc" becomes "b\r\nc",
  // one line break, where splitting first would give an empty line between. The length of 7 is
  // passed because fromUtf16 would otherwise stop at the first NUL.
  const TCase cases[] = {
      {"one line", QStringLiteral("abc"), {QStringLiteral("abc")}},
      {"CR LF, CR and LF", QStringLiteral("a\r\nb\rc\nd"),
       {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d")}},
      {"NUL characters", QString::fromUtf16(u"a\0b\r\0\nc", 7), {QStringLiteral("ab"), QStringLiteral("c")}},
      {"only NUL characters", QString(3, QChar(0)), {}},
      {"empty", QString(), {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    const auto data = TClipboardImporter::ImportText(c.Text);
    // Text with nothing left yields a null pointer, not data with an empty list.
    if (c.Lines.isEmpty()) {
      EXPECT_EQ(data, nullptr);
      continue;
    }
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(static_cast<TClipboardTextData&>(*data).Lines, c.Lines);
  }
}

TEST_F(ClipboardImporter, PrefersTextToAnImage) {
  TSystemClipboardOffer offer;
  offer.HasText = true;
  offer.Text = QStringLiteral("words");
  offer.Image = QImage(4, 4, QImage::Format_ARGB32);
  const auto data = FromSystem(offer);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->Content(), TClipboardContent::Text);
}

TEST_F(ClipboardImporter, TakesImagesOfEveryFormatAsOpaquePixelsOfTheirOwnBox) {
  // An indexed image is filled by table position, so 1 selects the second colour, 200, 100, 50.
  QImage indexed(3, 2, QImage::Format_Indexed8);
  indexed.setColorTable({qRgb(10, 20, 30), qRgb(200, 100, 50)});
  indexed.fill(1);
  QImage grey(3, 2, QImage::Format_Grayscale8);
  grey.fill(qRgb(77, 77, 77));
  QImage transparent(3, 2, QImage::Format_ARGB32);
  // With an alpha of 40 the expected colour is still 200, 100, 50: the import drops the
  // transparency and does not blend the colour with a background.
  transparent.fill(qRgba(200, 100, 50, 40));
  QImage premultiplied(3, 2, QImage::Format_RGBA8888_Premultiplied);
  premultiplied.fill(QColor(200, 100, 50));
  struct TCase {
    const char* Name;
    QImage Image;
    bool Encoded;
    TColorRGBA8 Expected;
  };
  // Expected values are in blue, green, red, alpha order, so red 200, green 100, blue 50 reads
  // {50, 100, 200, 255}.
  const TCase cases[] = {
      {"indexed", indexed, false, {50, 100, 200, 255}},
      {"indexed, as PNG bytes", indexed, true, {50, 100, 200, 255}},
      {"grey", grey, false, {77, 77, 77, 255}},
      {"grey, as PNG bytes", grey, true, {77, 77, 77, 255}},
      {"with transparency", transparent, true, {50, 100, 200, 255}},
      {"RGBA premultiplied", premultiplied, false, {50, 100, 200, 255}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TSystemClipboardOffer offer;
    if (c.Encoded)
      offer.ImageBytes = Png(c.Image);
    else
      offer.Image = c.Image;
    const auto data = FromSystem(offer);
    ASSERT_NE(data, nullptr);
    const auto& bitmap = static_cast<TClipboardBitmapData&>(*data);
    EXPECT_EQ(bitmap.Pixel->ColorFormat(), TZTKColorFormat::RGBA8);
    EXPECT_EQ(bitmap.Location, (TRect{0, 0, 3, 2}));
    EXPECT_EQ(bitmap.BoxWidth, 3);
    EXPECT_EQ(bitmap.BoxHeight, 2);
    EXPECT_TRUE(bitmap.Impasto->Empty());
    // Pixel (2, 1) is the last of the 3 x 2 image, so a row or column left out would show here.
    EXPECT_EQ(PixelAt(data, 2, 1), c.Expected);
  }
}

TEST_F(ClipboardImporter, RefusesSizesBeforeDecodingAndBytesNoReaderTakes) {
  QImage small(8, 8, QImage::Format_RGB32);
  small.fill(Qt::blue);
  const QByteArray png = Png(small);
  struct TCase {
    const char* Name;
    QByteArray Bytes;
    QString Warning;
  };
  // 30000 x 30000 is a header a reader accepts, but at 4 bytes a pixel it means 3.6 billion bytes,
  // so the size check refuses it. 0x80000000 is one more than a signed 32-bit side can hold. The
  // first 20 bytes of a PNG end right after the width, in the middle of the header.
  const TCase cases[] = {
      // No reader takes a side of 0: refused before any pixel is made.
      {"1 x 0", PngClaiming(1, 0), Unsupported},
      {"30000 x 30000", PngClaiming(30000, 30000), SizeExceeded},
      {"a side beyond 32 bits", PngClaiming(0x80000000u, 1), Unsupported},
      {"not an image", QByteArrayLiteral("plain words"), Unsupported},
      {"an owner gone mid-transfer", png.left(20), Unsupported},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    TLogLines log;
    TSystemClipboardOffer offer;
    offer.ImageBytes = c.Bytes;
    EXPECT_EQ(FromSystem(offer), nullptr);
    EXPECT_TRUE(log.Contains(c.Warning)) << log.Lines().join(QLatin1Char('\n')).toStdString();
  }
  // Enough pixels, not enough memory.
  Check->MemoryLimit = 8 * 8 * 4;
  // The limit of 256 bytes equals the bare RGBA8 pixels of the 8 x 8 image, and the import is
  // still refused.
  TSystemClipboardOffer offer;
  offer.ImageBytes = png;
  EXPECT_EQ(FromSystem(offer), nullptr);
  EXPECT_EQ(TClipboardImporter(System, Check).ImportImage(QImage()), nullptr);
  // An offer with neither text nor image gives null as well.
  EXPECT_EQ(FromSystem({}), nullptr);
}

} // namespace
