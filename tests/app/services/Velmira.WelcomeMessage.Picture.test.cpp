/*
 * Checks how a welcome message's picture is decoded from raw or base64 data, and that bad,
 * oversized or too large pictures give a null image. Small pictures are encoded by Qt, while the
 * huge one is put together chunk by chunk with zlib, so that its pixels need never exist as a
 * QImage here.
 */
#include "app/services/Velmira.WelcomeMessage.Picture.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <zlib.h>

namespace WelcomePictureTests {

QByteArray PngOf(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, "PNG");
  return bytes;
}

// Writes one PNG chunk: length, type, data and checksum. The length counts the data alone, but the
// checksum covers type and data, so the two are joined first. Numbers go out high byte first:
// 10000 becomes 00 00 27 10.
void PngChunk(QByteArray& png, const char* type, const QByteArray& data) {
  const auto be32 = [&](uint32_t v) {
    for (int s = 24; s >= 0; s -= 8)
      png.append(char((v >> s) & 0xFF));
  };
  be32(uint32_t(data.size()));
  const QByteArray body = QByteArray(type, 4) + data;
  png.append(body);
  be32(uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.constData()), uInt(body.size()))));
}

// A real 10000 x 10000 RGBA picture, all transparent: small on disk, 400 MB decoded.
QByteArray HugePng() {
  const int side = 10000;
  // Each row has one filter byte, 0 for no filter, ahead of its 40000 pixel bytes, which makes
  // 10000 x 40001 bytes in all.
  QByteArray rows(qsizetype(side) * (side * 4 + 1), '\0');
  uLongf size = compressBound(uLong(rows.size()));
  QByteArray packed(qsizetype(size), Qt::Uninitialized);
  compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(rows.constData()),
            uLong(rows.size()), 9);
  // compressBound gave the worst case; compress2 has since put the real length into size.
  packed.resize(qsizetype(size));
  QByteArray png("\x89PNG\r\n\x1a\n", 8);
  QByteArray header;
  for (int v : {side, side})
    for (int s = 24; s >= 0; s -= 8)
      header.append(char((v >> s) & 0xFF));
  // The explicit length keeps the zero bytes, at which a plain C string would end.
  header.append("\x08\x06\x00\x00\x00", 5);
  PngChunk(png, "IHDR", header);
  PngChunk(png, "IDAT", packed);
  PngChunk(png, "IEND", {});
  return png;
}

TEST(WelcomeMessagePicture, Base64WinsOverDataAndBadInputGivesNoPicture) {
  QImage red(3, 2, QImage::Format_ARGB32);
  red.fill(Qt::red);
  QImage blue(5, 5, QImage::Format_ARGB32);
  blue.fill(Qt::blue);
  TVMWelcomeMessageImage image;
  image.FData = PngOf(blue);
  // The pictures differ in size, so the size alone tells which field was decoded.
  EXPECT_EQ(DecodeWelcomePicture(image).size(), QSize(5, 5));
  image.FDataBase64 = QString::fromLatin1(PngOf(red).toBase64());
  EXPECT_EQ(DecodeWelcomePicture(image).size(), QSize(3, 2));
  // The valid blue picture is still in FData, so bad base64 must not fall back to it.
  image.FDataBase64 = "!!not base64!!";
  EXPECT_TRUE(DecodeWelcomePicture(image).isNull());
  EXPECT_TRUE(DecodeWelcomePictureData("not a picture").isNull());
  // 30 bytes end inside the first chunk, which with the 8-byte signature takes up 33.
  EXPECT_TRUE(DecodeWelcomePictureData(PngOf(red).left(30)).isNull());
  EXPECT_TRUE(DecodeWelcomePictureData(QByteArray(WelcomePictureDataLimit + 1, '\0')).isNull());
}

TEST(WelcomeMessagePicture, HugePicturesAreRefused) {
  const QByteArray huge = HugePng();
  // The file has to stay under the byte limit, or the refusal below could come from that and not
  // from the picture's dimensions.
  ASSERT_LT(huge.size(), WelcomePictureDataLimit);
  EXPECT_TRUE(DecodeWelcomePictureData(huge).isNull());
  QImage wide(2001, 1, QImage::Format_ARGB32);
  wide.fill(Qt::white);
  EXPECT_TRUE(DecodeWelcomePictureData(PngOf(wide)).isNull());
  QImage largest(2000, 20, QImage::Format_ARGB32);
  largest.fill(Qt::white);
  // A width of 2000 is still accepted, while 2001 was refused above although that picture had far
  // fewer pixels.
  EXPECT_FALSE(DecodeWelcomePictureData(PngOf(largest)).isNull());
}

}  // namespace WelcomePictureTests
