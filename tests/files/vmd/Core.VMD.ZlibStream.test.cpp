/*
 * Tests the two zlib streams against each other: Sample makes repeatable bytes, Deflated packs
 * them through TZCompressionStream, and TZDecompressionStream must give them back whatever the
 * read sizes. The remaining tests cover the end of the packed data, seeking, damage and
 * truncation. A short read means the end of the data, while damage raises EStreamError.
 */
#include "files/vmd/Core.VMD.ZlibStream.h"

#include "core/Core.MemoryStream.h"

#include <gtest/gtest.h>

#include <zlib.h>

namespace {

// Bytes that compress a little but not to nothing, so that the stream spans many buffers.
QByteArray Sample(qsizetype size) {
  QByteArray bytes(size, Qt::Uninitialized);
  uint32_t state = 12345;
  for (qsizetype i = 0; i < size; ++i) {
    state = state * 1103515245u + 12345u;
    // The values run from 0 to 22 + 6 = 28, so a byte carries less than five bits of information
    // and always leaves deflate something to save.
    bytes[i] = char((state >> 16) % 23 + i % 7);
  }
  return bytes;
}

QByteArray Deflated(const QByteArray& bytes) {
  TMemoryStream out;
  TZCompressionStream deflater(out, Z_BEST_SPEED);
  deflater.WriteBuffer(bytes.constData(), bytes.size());
  EXPECT_EQ(deflater.Size(), bytes.size());
  // Finish has to come before the bytes are taken, because deflate holds back output until it is
  // told that the input is over.
  deflater.Finish();
  return out.Bytes();
}

// Reads the source through the inflater in pieces of the given sizes, in turn, to the end.
QByteArray ReadInPieces(TStream& source, const std::vector<int64_t>& pieces) {
  TZDecompressionStream inflater(source);
  QByteArray read;
  for (std::size_t i = 0;; ++i) {
    QByteArray piece(pieces[i % pieces.size()], Qt::Uninitialized);
    const int64_t got = inflater.Read(piece.data(), piece.size());
    read.append(piece.constData(), qsizetype(got));
    EXPECT_EQ(inflater.Position(), read.size());
    // When the data ends exactly with a piece, one more read returns 0 and ends the loop here. The
    // sizes must not all be 0, or it would never end.
    if (got < piece.size())
      return read;
  }
}

}  // namespace

TEST(VMDZlibStream, ReadsOfEverySizeGiveTheBytesWritten) {
  const QByteArray bytes = Sample(300000);
  const QByteArray deflated = Deflated(bytes);
  ASSERT_LT(deflated.size(), bytes.size());
  // The sizes lie on both sides of 65536 and go beyond the whole sample. The pair 299999 and 1
  // reaches the end exactly, so only the third read comes up short.
  const std::vector<std::vector<int64_t>> cases = {
      {1}, {4, 4, 4000}, {7, 65535}, {65536}, {65537, 3}, {299999, 1}, {1 << 20}, {8, 131072, 5}};
  for (const auto& pieces : cases) {
    SCOPED_TRACE(testing::Message() << "first piece " << pieces.front() << " of " << pieces.size());
    TMemoryStream source(deflated);
    EXPECT_EQ(ReadInPieces(source, pieces), bytes);
  }
}

TEST(VMDZlibStream, ReadingStopsAtTheEndOfTheZlibStream) {
  const QByteArray bytes = Sample(70000);
  TMemoryStream source(Deflated(bytes) + QByteArray("trailing bytes of the next block"));
  TZDecompressionStream inflater(source);
  QByteArray read(bytes.size() + 100, Qt::Uninitialized);
  EXPECT_EQ(inflater.Read(read.data(), 10), 10);
  // Asks for 70090 bytes and gets the 69990 that are left; the text behind the packed data must
  // not show up in the count.
  EXPECT_EQ(inflater.Read(read.data() + 10, read.size() - 10), bytes.size() - 10);
  EXPECT_EQ(read.left(bytes.size()), bytes);
  EXPECT_EQ(inflater.Read(read.data(), 1), 0);
  EXPECT_EQ(inflater.Size(), bytes.size());
}

TEST(VMDZlibStream, SeekingForwardSkipsAndBackwardIsRefused) {
  const QByteArray bytes = Sample(100000);
  TMemoryStream source(Deflated(bytes));
  TZDecompressionStream inflater(source);
  uint8_t byte = 0;
  inflater.ReadBuffer(&byte, 1);
  EXPECT_EQ(inflater.Seek(70000, TSeekOrigin::Beginning), 70000);
  inflater.ReadBuffer(&byte, 1);
  EXPECT_EQ(char(byte), bytes[70000]);
  // The single byte read after the first seek moved the position to 70001, so five more give
  // 70006.
  EXPECT_EQ(inflater.Seek(5, TSeekOrigin::Current), 70006);
  EXPECT_THROW(inflater.Seek(0, TSeekOrigin::Beginning), ENotSupportedError);
  EXPECT_THROW(inflater.Seek(0, TSeekOrigin::End), ENotSupportedError);
}

TEST(VMDZlibStream, DamageRaisesOnlyAfterTheBytesBeforeItWereRead) {
  const QByteArray bytes = Sample(400000);
  const QByteArray deflated = Deflated(bytes);
  // A wrong checksum is found with the last bytes, which are still handed out first.
  QByteArray damaged = deflated;
  // The last byte belongs to the checksum that closes a zlib stream, so the data itself is still
  // intact and all of it can be demanded.
  damaged[damaged.size() - 1] = char(damaged[damaged.size() - 1] ^ 0x5A);
  for (const int64_t piece : {int64_t(13), int64_t(4096), int64_t(65536), int64_t(200000), int64_t(1 << 20)}) {
    SCOPED_TRACE(piece);
    TMemoryStream source(damaged);
    TZDecompressionStream inflater(source);
    QByteArray read;
    QByteArray buffer(piece, Qt::Uninitialized);
    bool raised = false;
    try {
      for (;;) {
        const int64_t got = inflater.Read(buffer.data(), buffer.size());
        read.append(buffer.constData(), qsizetype(got));
        // An error mistaken for the normal end would leave the loop here with raised still false,
        // and the test would fail.
        if (got == 0)
          break;
      }
    } catch (const EStreamError&) {
      raised = true;
    }
    EXPECT_TRUE(raised);
    EXPECT_EQ(read, bytes);
  }
  // A damaged header yields nothing.
  QByteArray header = deflated;
  // The low four bits name the compression method, and zlib accepts only 8, deflate; here they are
  // 7.
  header[0] = char(0x07);
  TMemoryStream source(header);
  TZDecompressionStream inflater(source);
  uint8_t byte = 0;
  EXPECT_THROW(inflater.Read(&byte, 1), EStreamError);
}

TEST(VMDZlibStream, ACutStreamEndsShortWithoutError) {
  const QByteArray bytes = Sample(200000);
  const QByteArray deflated = Deflated(bytes);
  TMemoryStream source(deflated.left(deflated.size() / 2));
  const QByteArray read = ReadInPieces(source, {1000});
  EXPECT_GT(read.size(), 0);
  EXPECT_LT(read.size(), bytes.size());
  EXPECT_EQ(read, bytes.left(read.size()));
}
