#include "core/Core.AtomicFile.h"

#include "core/Core.FileStream.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
QByteArray Contents(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}  // namespace

TEST(AtomicFile, ReplacesTheFileOnlyWhenEverythingWasWritten) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("a.bin"));
  SaveFileAtomically(path, [](TStream& s) { s.WriteBuffer("old", 3); });
  ASSERT_EQ(Contents(path), QByteArray("old"));

  // A stream that fails after some bytes, and a writer that raises after some bytes.
  EXPECT_THROW(SaveFileAtomically(path,
                                  [](TStream& s) {
                                    s.WriteBuffer("new data", 8);
                                    throw EStreamWriteError();
                                  }),
               EStreamWriteError);
  EXPECT_EQ(Contents(path), QByteArray("old"));
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("a.bin")});

  SaveFileAtomically(path, [](TStream& s) {
    s.WriteBuffer("0123456789", 10);
    s.SetPosition(2);
    s.WriteBuffer("ab", 2);
  });
  EXPECT_EQ(Contents(path), QByteArray("01ab456789"));
}

// Large files are handed to the disk in parts while they are written; the parts, small
// writes between them and a header patched at the end all arrive.
TEST(AtomicFile, LargeFilesArriveWhole) {
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("large.bin"));
  QByteArray expected;
  SaveFileAtomically(path, [&](TStream& s) {
    s.WriteBuffer("HEAD", 4);
    expected.append("HEAD");
    for (int part = 0; part < 7; ++part) {
      const QByteArray bytes(qsizetype(3 << 20) + part, char('a' + part));
      s.WriteBuffer(bytes.constData(), bytes.size());
      s.WriteBuffer("|", 1);
      expected.append(bytes).append('|');
    }
    s.SetPosition(0);
    s.WriteBuffer("head", 4);
    s.Seek(0, TSeekOrigin::End);
    s.WriteBuffer("end", 3);
  });
  expected.replace(0, 4, "head").append("end");
  EXPECT_EQ(Contents(path), expected);
}

TEST(AtomicFile, MissingFolderRaisesBeforeWriting) {
  QTemporaryDir dir;
  bool called = false;
  EXPECT_THROW(SaveFileAtomically(dir.filePath(QStringLiteral("no/such/folder/a.bin")), [&](TStream&) { called = true; }),
               EFileOpenError);
  EXPECT_FALSE(called);
}
