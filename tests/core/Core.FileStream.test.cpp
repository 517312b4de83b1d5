/*
 * Checks TFileStream on real files: buffered fields, open modes, the text of an open error and the
 * effect of SetSize on data read ahead. Where a test writes and then reads, the writing stream is
 * destroyed before the file is opened again, so its bytes have arrived by then.
 */
#include "core/Core.FileStream.h"

#include "core/Core.StreamHelper.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(TFileStream, WritesAndReadsManySmallFieldsThroughItsBuffer) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("fields.bin"));
  {
    TFileStream stream(name, TFileMode::Create);
    TStreamHelper helper(stream);
    for (int i = 0; i < 10000; ++i)
      helper.WriteInteger(i * 7 - 5000);
    stream.Flush();
    // 10000 integers of 4 bytes each.
    EXPECT_EQ(stream.Size(), 40000);
  }
  TFileStream stream(name, TFileMode::Read);
  TStreamHelper helper(stream);
  for (int i = 0; i < 10000; ++i)
    ASSERT_EQ(helper.ReadInteger(), i * 7 - 5000) << "field " << i;
  EXPECT_THROW(helper.ReadByte(), EStreamReadError);
}

TEST(TFileStream, ModesOpenCreateAndKeepContent) {
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("modes.bin"));
  // Read and ReadWrite need an existing file; only Create makes one.
  EXPECT_THROW(TFileStream(name, TFileMode::Read), EFileOpenError);
  EXPECT_THROW(TFileStream(name, TFileMode::ReadWrite), EFileOpenError);
  { TFileStream(name, TFileMode::Create).WriteBuffer("abcd", 4); }
  {
    TFileStream stream(name, TFileMode::ReadWrite);
    EXPECT_EQ(stream.Size(), 4);
    // ReadWrite keeps the content and starts at the beginning, so without this seek "e" would
    // overwrite "a".
    stream.Seek(0, TSeekOrigin::End);
    stream.WriteBuffer("e", 1);
  }
  {
    TFileStream stream(name, TFileMode::Read);
    char buffer[5];
    stream.ReadBuffer(buffer, 5);
    EXPECT_EQ(QByteArray(buffer, 5), QByteArray("abcde"));
    EXPECT_EQ(stream.Write("x", 1), 0) << "a read-only stream writes nothing";
  }
  // Create on an existing file discards its content.
  EXPECT_EQ(TFileStream(name, TFileMode::Create).Size(), 0);
}

TEST(TFileStream, OpenErrorNamesTheFile) {
  try {
    TFileStream stream(QStringLiteral("/nonexistent-folder/x.bin"), TFileMode::Create);
    // Reached only if the constructor did not throw; without it the test would pass with no error
    // raised.
    FAIL() << "no error raised";
  } catch (const EFileOpenError& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file \"/nonexistent-folder/x.bin\".")));
  }
}

// Shrinking drops what the stream read ahead: no read returns bytes past the new end,
// whether the position lies before, at or after it.
TEST(TFileStream, ShrinkingDropsBytesReadAheadPastTheNewEnd) {
  struct TCase {
    int64_t ReadFirst;  // bytes read before the size changes, filling the read-ahead
    int64_t NewSize;
    int64_t Expected;   // what a read of 100 bytes then returns
  };
  // The file holds 100 bytes. After reading 2 and shrinking to 30, 28 remain; after reading 50 the
  // position is pulled back to 30 and nothing remains.
  const TCase cases[] = {{2, 30, 28}, {0, 30, 30}, {30, 30, 0}, {50, 30, 0}, {10, 0, 0}, {10, 99, 89}};
  QTemporaryDir dir;
  const QString name = dir.filePath(QStringLiteral("shrink.bin"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "read " << c.ReadFirst << ", size " << c.NewSize);
    QByteArray bytes(100, '\0');
    // The values 1 to 100 give each offset its own byte, so data from a wrong position cannot pass
    // as right.
    for (int i = 0; i < 100; ++i)
      bytes[i] = char(i + 1);
    {
      TFileStream writer(name, TFileMode::Create);
      writer.WriteBuffer(bytes.constData(), bytes.size());
    }
    TFileStream stream(name, TFileMode::ReadWrite);
    QByteArray buffer(100, '\0');
    stream.ReadBuffer(buffer.data(), c.ReadFirst);
    stream.SetSize(c.NewSize);
    EXPECT_EQ(stream.Size(), c.NewSize);
    EXPECT_EQ(stream.Position(), std::min(c.ReadFirst, c.NewSize));
    ASSERT_EQ(stream.Read(buffer.data(), 100), c.Expected);
    EXPECT_EQ(buffer.left(c.Expected), bytes.mid(std::min(c.ReadFirst, c.NewSize), c.Expected));
  }
}
