// Decoding preview pictures: the three formats it reads, and the same outcome as a reader that
// tells the format from every image plug-in for anything else.

#include "platform/Velmira.PreviewImaging.h"

#include <QBuffer>
#include <QImageReader>
#include <QImageWriter>

#include <gtest/gtest.h>

namespace PreviewImagingTests {

// The 15 pixels are opaque and differ in colour. The factor keeps each channel apart: for i = 14
// it gives 0xEED262, so no channel carries into the next or into alpha.
TPresetPreviewBitmap Sample() {
  TPresetPreviewBitmap bitmap;
  bitmap.Width = 5;
  bitmap.Height = 3;
  for (uint32_t i = 0; i < 15; ++i)
    bitmap.Pixels.push_back(0xFF000000u | (i * 0x110F07u));
  // The one pixel that isn't opaque. A PNG round trip that dropped or altered alpha would fail on
  // it.
  bitmap.Pixels[4] = 0x80402010u;
  return bitmap;
}

// What decoding gave when the reader was left to find the format among all its plug-ins.
TPresetPreviewBitmap DecodedByAnyReader(const QByteArray& data) {
  // QBuffer wants a pointer to a mutable array, hence this local copy of the const input.
  QByteArray bytes = data;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer);
  // This setter is static in Qt, so the limit holds for the whole process and not just for this
  // reader.
  reader.setAllocationLimit(IPreviewImaging::DecodeLimitMiB);
  const QByteArray format = reader.format();
  TPresetPreviewBitmap bitmap;
  // A format Qt can read but the preview doesn't take, such as GIF, ends here with the same empty
  // bitmap as unreadable data.
  if (format != "png" && format != "jpeg" && format != "bmp")
    return bitmap;
  // A failed read gives a null image, and converting that stays null, so the one check below
  // covers both steps.
  const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
  if (image.isNull())
    return bitmap;
  bitmap.Width = image.width();
  bitmap.Height = image.height();
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      bitmap.Pixels.push_back(image.pixel(x, y));
  return bitmap;
}

// Gives an empty array when no plug-in can write the format. The table case then degrades to empty
// input, on which both decoders must still agree.
QByteArray Written(const char* format) {
  QImage image(4, 4, QImage::Format_ARGB32);
  image.fill(QColor(10, 200, 30));
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  return writer.write(image) ? data : QByteArray();
}

// Overwrites four existing bytes, so at + 3 must lie inside the data. 20000 is 0x4E20 and is
// stored as 20 4E 00 00.
void PutLittleEndian(QByteArray& data, int at, uint32_t value) {
  for (int i = 0; i < 4; ++i)
    data[at + i] = char((value >> (8 * i)) & 0xFF);
}

TEST(PreviewImagingDecode, ReadsPngJpegAndBmpByTheirSignatures) {
  TPreviewImaging imaging;
  const TPresetPreviewBitmap sample = Sample();
  // PNG is lossless and can be held against the sample itself. JPEG isn't, so the loop compares
  // with the reference reader instead.
  EXPECT_EQ(imaging.Decode(imaging.EncodePng(sample)).Pixels, sample.Pixels);
  for (const QByteArray& data : {imaging.EncodePng(sample), imaging.EncodeBmp(sample), imaging.EncodeJpeg(sample, 90)}) {
    const TPresetPreviewBitmap decoded = imaging.Decode(data);
    EXPECT_EQ(decoded.Width, 5);
    EXPECT_EQ(decoded.Height, 3);
    EXPECT_EQ(decoded.Pixels, DecodedByAnyReader(data).Pixels) << data.left(2).toHex().constData();
  }
}

TEST(PreviewImagingDecode, AnythingElseDecodesAsWhenEveryPlugInWasAsked) {
  TPreviewImaging imaging;
  const TPresetPreviewBitmap sample = Sample();
  const QByteArray png = imaging.EncodePng(sample);
  const QByteArray bmp = imaging.EncodeBmp(sample);
  const QByteArray jpeg = imaging.EncodeJpeg(sample, 90);
  QByteArray damagedPng = png;
  // The PNG signature and IHDR chunk fill bytes 0 to 32, and the closing IEND chunk the last 12.
  // Changing only what lies between leaves a file still recognised as PNG whose contents can't be
  // decoded.
  for (qsizetype i = 40; i < damagedPng.size() - 12; ++i)
    damagedPng[i] = char(damagedPng[i] ^ 0x5A);
  QByteArray hugeBmp = bmp;
  // Width and height stand at offsets 18 and 22 of a BMP. At four bytes a pixel, 20000 x 20000
  // would need about 1526 MiB, though the file stays tiny.
  PutLittleEndian(hugeBmp, 18, 20000);
  PutLittleEndian(hugeBmp, 22, 20000);
  const QByteArray gif = QByteArray::fromHex("474946383961010001008000000000000000ff21f90401000000002c000000000100"
                                             "01000002024401003b");
  const std::pair<const char*, QByteArray> cases[] = {
      {"empty", {}},
      {"text", "not a picture"},
      {"png signature only", png.left(8)},
      {"png cut short", png.left(png.size() / 2)},
      {"png damaged", damagedPng},
      {"png after a space", " " + png},
      {"jpeg marker only", "\xff\xd8"},
      {"jpeg cut short", jpeg.left(jpeg.size() / 3)},
      {"bmp header cut", bmp.left(20)},
      {"bmp larger than the limit", hugeBmp},
      {"gif", gif},
      {"ico", Written("ico")},
      {"ppm", Written("ppm")},
      {"xpm", Written("xpm")},
      {"svg", "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'/>"},
  };
  for (const auto& [name, data] : cases) {
    // The reference reader supplies the expected result, so the table holds inputs only and
    // follows whichever plug-ins are installed.
    const TPresetPreviewBitmap expected = DecodedByAnyReader(data);
    const TPresetPreviewBitmap decoded = imaging.Decode(data);
    EXPECT_EQ(decoded.Width, expected.Width) << name;
    EXPECT_EQ(decoded.Height, expected.Height) << name;
    EXPECT_EQ(decoded.Pixels, expected.Pixels) << name;
  }
  // The loop would also pass if both decoders returned a picture, so these three are required to
  // be empty as well.
  EXPECT_TRUE(imaging.Decode(hugeBmp).IsEmpty());
  EXPECT_TRUE(imaging.Decode(gif).IsEmpty());
  EXPECT_TRUE(imaging.Decode(damagedPng).IsEmpty());
}

} // namespace PreviewImagingTests
