/*
 * Checks reading, seeking and resizing of the in-memory stream, above all at and past its end.
 */
#include "core/Core.MemoryStream.h"

#include <gtest/gtest.h>

TEST(TMemoryStream, ReadsAtMostWhatIsLeft) {
  TMemoryStream stream(QByteArray("abcdef"));
  char buffer[10] = {};
  EXPECT_EQ(stream.Read(buffer, 4), 4);
  EXPECT_EQ(stream.Read(buffer, 10), 2);
  EXPECT_EQ(stream.Read(buffer, 10), 0);
  // The second read put "ef" over the start of "abcd".
  EXPECT_EQ(QByteArray(buffer, 2), QByteArray("ef"));
}

TEST(TMemoryStream, SeekOriginsAndWritingPastTheEndFillsZeros) {
  TMemoryStream stream;
  stream.WriteBuffer("xy", 2);
  // The position may lie past the end: 2 + 3 = 5. The next write fills bytes 2 to 4 with zeros.
  EXPECT_EQ(stream.Seek(3, TSeekOrigin::End), 5);
  stream.WriteBuffer("z", 1);
  EXPECT_EQ(stream.Bytes(), QByteArray("xy\0\0\0z", 6));
  EXPECT_EQ(stream.Seek(-2, TSeekOrigin::Current), 4);
  EXPECT_EQ(stream.Seek(1, TSeekOrigin::Beginning), 1);
  // 1 - 2 would be negative, so the seek raises and the position stays at 1.
  EXPECT_THROW(stream.Seek(-2, TSeekOrigin::Current), EStreamError);
  EXPECT_EQ(stream.Position(), 1);
}

TEST(TMemoryStream, ShrinkingThenGrowingShowsZerosNotOldBytes) {
  TMemoryStream stream(QByteArray("secret"));
  stream.Seek(0, TSeekOrigin::End);
  stream.SetSize(2);
  // Shrinking pulls the position back from 6 to the new end.
  EXPECT_EQ(stream.Position(), 2);
  stream.SetSize(6);
  EXPECT_EQ(stream.Bytes(), QByteArray("se\0\0\0\0", 6));
}

TEST(TMemoryStream, CheckedReadRaisesAtTheEnd) {
  TMemoryStream stream(QByteArray("ab"));
  char buffer[3];
  EXPECT_THROW(stream.ReadBuffer(buffer, 3), EStreamReadError);
}
