#include "ui/dialogs/plugin/PluginFormUnit.ResourceImage.h"

#include "core/base/Core.Exception.h"

#include <QBuffer>

#include <gtest/gtest.h>

namespace PluginResourceImageTests {

QByteArray Encoded(const QImage& image, const char* format) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  image.save(&buffer, format);
  return bytes;
}

// The PNG chunk checksum (CRC-32) over `bytes`.
uint32_t PngCrc(const QByteArray& bytes) {
  uint32_t crc = 0xFFFFFFFFu;
  for (const char byte : bytes) {
    crc ^= uint8_t(byte);
    for (int bit = 0; bit < 8; ++bit)
      crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

QString FailureOf(const QByteArray& data, const QByteArray& format = {}) {
  try {
    TPluginResourceImage::Decode(data, format);
  } catch (const EVelmiraError& e) {
    return e.Message();
  }
  return {};
}

}  // namespace PluginResourceImageTests

using namespace PluginResourceImageTests;

TEST(PluginResourceImage, DecodesBitmapsAndSvgText) {
  QImage red(4, 3, QImage::Format_RGB32);
  red.fill(Qt::red);
  for (const char* format : {"PNG", "BMP"}) {
    const QImage decoded = TPluginResourceImage::Decode(Encoded(red, format));
    EXPECT_EQ(decoded.size(), QSize(4, 3)) << format;
    EXPECT_EQ(decoded.pixelColor(1, 1), QColor(Qt::red)) << format;
  }
  const QByteArray svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"8\">"
                         "<rect width=\"16\" height=\"8\" fill=\"#0000ff\"/></svg>";
  const QImage square = TPluginResourceImage::Decode(svg, "svg");
  EXPECT_EQ(square.size(), QSize(16, 8));
  EXPECT_EQ(square.pixelColor(8, 4), QColor(Qt::blue));
}

TEST(PluginResourceImage, DamagedTruncatedAndOversizedDataFail) {
  QImage red(40, 30, QImage::Format_RGB32);
  red.fill(Qt::red);
  const QByteArray png = Encoded(red, "PNG");
  EXPECT_EQ(FailureOf({}), "The picture is empty");
  EXPECT_TRUE(FailureOf("not a picture at all").startsWith("The picture cannot be read"));
  EXPECT_TRUE(FailureOf(png.left(40)).startsWith("The picture cannot be read"));
  // A header that claims 20000 x 10 pixels is refused before the pixels are read.
  QByteArray wide = png;
  wide[16] = 0, wide[17] = 0, wide[18] = char(0x4E), wide[19] = char(0x20);
  const uint32_t crc = PngCrc(wide.mid(12, 17));
  for (int i = 0; i < 4; ++i)
    wide[29 + i] = char(crc >> (24 - 8 * i));
  EXPECT_EQ(FailureOf(wide), "The picture is too large (20000 x 30)");
  const QByteArray hugeSvg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"20000\" height=\"20000\"/>";
  EXPECT_TRUE(FailureOf(hugeSvg, "svg").startsWith("The picture is too large"));
}
