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
  EXPECT_THROW(TFileStream(name, TFileMode::Read), EFileOpenError);
  EXPECT_THROW(TFileStream(name, TFileMode::ReadWrite), EFileOpenError);
  { TFileStream(name, TFileMode::Create).WriteBuffer("abcd", 4); }
  {
    TFileStream stream(name, TFileMode::ReadWrite);
    EXPECT_EQ(stream.Size(), 4);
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
  EXPECT_EQ(TFileStream(name, TFileMode::Create).Size(), 0);
}

TEST(TFileStream, OpenErrorNamesTheFile) {
  try {
    TFileStream stream(QStringLiteral("/nonexistent-folder/x.bin"), TFileMode::Create);
    FAIL() << "no error raised";
  } catch (const EFileOpenError& e) {
    EXPECT_TRUE(e.Message().startsWith(QStringLiteral("Cannot create file \"/nonexistent-folder/x.bin\".")));
  }
}
