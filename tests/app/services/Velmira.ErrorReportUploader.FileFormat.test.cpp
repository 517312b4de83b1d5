/*
 * Checks the report file format by writing reports into memory and reading them back with a small
 * parser of its own. Written produces the bytes, and Blocks walks them, unpacks each block with
 * zlib and holds every size field against the data. The cases pin down the fixed bytes of an empty
 * report, the text encoding, the screenshot size limits and the error raised when the device
 * refuses a write.
 */
#include "app/services/Velmira.ErrorReportUploader.FileFormat.h"

#include "core/base/Core.Exception.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

namespace ErrorReportFileTests {

// Joins four bytes in little-endian order, so 0f 00 00 00 gives 15. Each byte passes through
// uint8_t first, because a signed char above 0x7F would sign-extend and fill the higher bits. The
// caller keeps at + 3 inside the array.
int32_t Int32At(const QByteArray& bytes, qsizetype at) {
  return int32_t(uint32_t(uint8_t(bytes[at])) | uint32_t(uint8_t(bytes[at + 1])) << 8 |
                 uint32_t(uint8_t(bytes[at + 2])) << 16 | uint32_t(uint8_t(bytes[at + 3])) << 24);
}

struct TBlock {
  QByteArray Tag;
  QByteArray Data;
};

// Reads the blocks back, checking every size field against the bytes.
QList<TBlock> Blocks(const QByteArray& file) {
  QList<TBlock> blocks;
  EXPECT_GE(file.size(), 14);
  const int count = uint8_t(file[13]);
  qsizetype at = 14;
  for (int i = 0; i < count; ++i) {
    const QByteArray tag = file.mid(at, 3);
    const int32_t packed = Int32At(file, at + 3);
    const int32_t raw = Int32At(file, at + 7);
    // The packed size also counts the four bytes of the raw size field, so the stream is packed -
    // 4 bytes long. For the empty report packed is 15: an 11-byte stream, a block of 7 + 15 = 22
    // bytes, and with the 14 bytes before it a file of 36.
    const QByteArray compressed = file.mid(at + 11, packed - 4);
    EXPECT_EQ(compressed.size(), packed - 4);
    EXPECT_EQ(uint8_t(compressed[0]), 0x78) << "a zlib stream with window bits 15";
    EXPECT_EQ(uint8_t(compressed[1]) & 0xC0, 0xC0) << "the highest compression level";
    QByteArray data(raw, '\0');
    uLongf size = uLongf(raw);
    EXPECT_EQ(uncompress(reinterpret_cast<Bytef*>(data.data()), &size,
                         reinterpret_cast<const Bytef*>(compressed.constData()), uLong(compressed.size())),
              Z_OK);
    EXPECT_EQ(qsizetype(size), raw);
    blocks.append({tag, data});
    at += 7 + packed;
  }
  // The walk has to end exactly at the end of the file, so a wrong size field or stray trailing
  // bytes show up here.
  EXPECT_EQ(at, file.size());
  return blocks;
}

QByteArray Written(const QByteArray& text, const QByteArray& screenshot) {
  QBuffer buffer;
  buffer.open(QIODevice::ReadWrite);
  TErrorReportFileFormat::Write(buffer, text, screenshot);
  return buffer.data();
}

TEST(ErrorReportFile, TheEmptyReportIsOneTextBlockHoldingTheByteOrderMark) {
  const QByteArray file = Written(TErrorReportFileFormat::Text({}), {});
  EXPECT_EQ(file.size(), 36);
  EXPECT_EQ(file.left(25).toHex(' '), QByteArray("56 45 52 01 00 00 00 00 00 00 00 00 00 01 45 52 44 0f 00 00 00 03 00 00 00"));
  const QList<TBlock> blocks = Blocks(file);
  ASSERT_EQ(blocks.size(), 1);
  EXPECT_EQ(blocks[0].Data, QByteArray("\xEF\xBB\xBF"));
}

TEST(ErrorReportFile, TheTextIsUtf8WithCrLfAfterEveryLineAndTheScreenshotFollowsUnchanged) {
  const QByteArray screenshot = QByteArray("\xFF\xD8\xFF\xE0", 4) + QByteArray(3'000'000 / 3, 'x').left(500'000);
  const QByteArray file = Written(TErrorReportFileFormat::Text({QStringLiteral("Grüße"), QString(), QStringLiteral("b")}),
                                  screenshot);
  const QList<TBlock> blocks = Blocks(file);
  ASSERT_EQ(blocks.size(), 2);
  EXPECT_EQ(blocks[0].Tag, QByteArray("ERD"));
  EXPECT_EQ(blocks[0].Data, QByteArray("\xEF\xBB\xBFGr\xC3\xBC\xC3\x9F" "e\r\n\r\nb\r\n"));
  EXPECT_EQ(blocks[1].Tag, QByteArray("SCN"));
  EXPECT_EQ(blocks[1].Data, screenshot);
  // The same bytes as zlib's own one-call compression at level 9.
  QByteArray expected(qsizetype(compressBound(uLong(screenshot.size()))), '\0');
  uLongf size = uLongf(expected.size());
  compress2(reinterpret_cast<Bytef*>(expected.data()), &size, reinterpret_cast<const Bytef*>(screenshot.constData()),
            uLong(screenshot.size()), 9);
  // The screenshot is the last block, so its stream must be the tail of the file. compressBound
  // gave room for the worst case, and size now holds the length really used.
  EXPECT_TRUE(file.endsWith(expected.left(qsizetype(size))));
}

TEST(ErrorReportFile, AScreenshotIsTakenFromOneByteUpToOneMebibyte) {
  QTemporaryDir folder;
  const struct {
    qint64 Size;
    // The text block is always written, so 1 means that the screenshot was left out and 2 that it
    // was taken. The last size taken is 1,048,576, one byte more drops it.
    int Blocks;
  } cases[] = {{0, 1}, {1, 2}, {1'048'576, 2}, {1'048'577, 1}, {-1, 1}};
  for (const auto& c : cases) {
    const QString path = folder.filePath(QStringLiteral("shot-%1.jpg").arg(c.Size));
    // Size -1 creates no file, so the path then names a missing one, which has to read as no
    // screenshot.
    if (c.Size >= 0) {
      QFile file(path);
      ASSERT_TRUE(file.open(QIODevice::WriteOnly));
      file.write(QByteArray(c.Size, '\x5A'));
    }
    const QByteArray file = Written(TErrorReportFileFormat::Text({}), TErrorReportFileFormat::ReadScreenshot(path));
    EXPECT_EQ(uint8_t(file[13]), c.Blocks) << c.Size;
    EXPECT_EQ(Blocks(file).size(), c.Blocks) << c.Size;
  }
  EXPECT_TRUE(TErrorReportFileFormat::ReadScreenshot(QString()).isEmpty());
}

TEST(ErrorReportFile, AFailedWriteRaises) {
  QBuffer buffer;
  // A buffer opened for reading only refuses every write, which Write must turn into an exception.
  buffer.open(QIODevice::ReadOnly);
  EXPECT_THROW(TErrorReportFileFormat::Write(buffer, TErrorReportFileFormat::Text({}), {}), EVelmiraError);
}

} // namespace ErrorReportFileTests
