/*
 * Checks the helpers that keep an old file while a new one is written: drawing a backup name,
 * copying without replacing, and making the backup. MakeBackup draws a name, links the file to it
 * and falls back on a copy where linking is impossible; a taken name leads to another draw. The
 * tests work on real files in a temporary directory that a test has to itself, and Entries shows
 * whether something was left behind.
 */
#include "commands/Velmira.Command.SafeSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstring>

#include <sys/mount.h>
#include <sys/stat.h>

namespace {

class SafeSave : public ::testing::Test {
protected:
  QString Path(const QString& name) const { return Dir.filePath(name); }
  // Returns nothing because ASSERT_TRUE can only be used in a void function. The file is flushed
  // and closed when it goes out of scope, so it can be read right after the call.
  static void WriteAll(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A file that cannot be opened and an empty file both give an empty array.
  static QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
  // Hidden files are included, so a leftover temporary file with a leading dot would show; sorting
  // by name makes the lists comparable.
  QStringList Entries() const {
    return QDir(Dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
  }
  QTemporaryDir Dir;
};

TEST_F(SafeSave, BackupNamesAppendATildeAndTwoNumbersInTheirRange) {
  const QRegularExpression form(QStringLiteral("^/a/b\\.vmd~([0-9]+)$"));
  for (int i = 0; i < 50; ++i) {
    const QString name = DrawBackupFileName(QStringLiteral("/a/b.vmd"));
    const QRegularExpressionMatch match = form.match(name);
    ASSERT_TRUE(match.hasMatch()) << name.toStdString();
    // Twenty digits leave room for two numbers of up to ten digits each.
    EXPECT_LE(match.captured(1).size(), 20);
  }
  EXPECT_NE(DrawBackupFileName(QStringLiteral("x")), DrawBackupFileName(QStringLiteral("x")));
}

TEST_F(SafeSave, AnExclusiveCopyNeverReplacesAFileThatIsThere) {
  // The marker at the end shows a copy that stopped early or lost its last part.
  const QByteArray bytes = QByteArray(300000, 'a') + QByteArray("end");
  WriteAll(Path(QStringLiteral("source")), bytes);
  ASSERT_EQ(::chmod(QFile::encodeName(Path(QStringLiteral("source"))).constData(), 0604), 0);
  WriteAll(Path(QStringLiteral("other")), "unrelated");
  EXPECT_TRUE(CopyFileExclusively(Path(QStringLiteral("source")), Path(QStringLiteral("copy"))));
  EXPECT_EQ(ReadAll(Path(QStringLiteral("copy"))), bytes);
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(Path(QStringLiteral("copy"))).constData(), &status), 0);
  // The process mask can only be read by setting it, so it is put back at once. The copy gets the
  // source's mode less the mask: 0604 under 022 stays 0604, under 077 it becomes 0600.
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(status.st_mode & 0777, 0604u & ~mask);
  EXPECT_FALSE(CopyFileExclusively(Path(QStringLiteral("source")), Path(QStringLiteral("other"))));
  EXPECT_EQ(ReadAll(Path(QStringLiteral("other"))), QByteArray("unrelated"));
  // Neither a missing source nor a directory may leave an empty target behind, which the list of
  // entries below confirms.
  EXPECT_FALSE(CopyFileExclusively(Path(QStringLiteral("missing")), Path(QStringLiteral("copy2"))));
  EXPECT_FALSE(CopyFileExclusively(Dir.path(), Path(QStringLiteral("copy3"))));
  EXPECT_EQ(Entries(), QStringList({QStringLiteral("copy"), QStringLiteral("other"), QStringLiteral("source")}));
}

TEST_F(SafeSave, ABackupCopyGetsANameOfItsOwn) {
  WriteAll(Path(QStringLiteral("doc.vmd")), "old");
  QString tried;
  const QString backup = MakeBackup(Path(QStringLiteral("doc.vmd")), tried);
  ASSERT_FALSE(backup.isEmpty());
  EXPECT_EQ(backup, tried);
  EXPECT_EQ(ReadAll(backup), QByteArray("old"));
  // On failure the result is empty, but tried still holds the name that was drawn.
  EXPECT_TRUE(MakeBackup(Path(QStringLiteral("none.vmd")), tried).isEmpty());
  EXPECT_TRUE(tried.startsWith(Path(QStringLiteral("none.vmd~"))));
}

TEST_F(SafeSave, ABackupNameThatIsTakenLeavesItsFileAloneAndAnotherIsDrawn) {
  WriteAll(Path(QStringLiteral("doc.vmd")), "old");
  WriteAll(Path(QStringLiteral("doc.vmd~11")), "unrelated");
  int draws = 0;
  // A predictable draw: the first call gives ~11, which is taken, and the second ~22, which is
  // free.
  auto draw = [&draws](const QString& fileName) { return fileName + QStringLiteral("~%1").arg(++draws * 11); };
  QString tried;
  EXPECT_EQ(MakeBackup(Path(QStringLiteral("doc.vmd")), tried, draw), Path(QStringLiteral("doc.vmd~22")));
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(ReadAll(Path(QStringLiteral("doc.vmd~11"))), QByteArray("unrelated"));
  EXPECT_EQ(ReadAll(Path(QStringLiteral("doc.vmd~22"))), QByteArray("old"));
}

// A backup is a second name of the old file: it takes no room.
TEST_F(SafeSave, ABackupIsALinkToTheOldFile) {
  WriteAll(Path(QStringLiteral("doc.vmd")), "old");
  QString tried;
  const QString backup = MakeBackup(Path(QStringLiteral("doc.vmd")), tried);
  struct stat file {}, kept {};
  ASSERT_EQ(::stat(QFile::encodeName(Path(QStringLiteral("doc.vmd"))).constData(), &file), 0);
  ASSERT_EQ(::stat(QFile::encodeName(backup).constData(), &kept), 0);
  // The same inode and a link count of 2 prove one file with two names; a copy would have its own
  // inode.
  EXPECT_EQ(file.st_ino, kept.st_ino);
  EXPECT_EQ(file.st_nlink, 2u);
}

// Where the file cannot be linked to the backup's name (another file system), the backup is a
// copy that takes its name only when whole, leaving no temporary file.
TEST_F(SafeSave, WhereNoLinkCanBeMadeTheBackupIsAWholeCopy) {
  QTemporaryDir other;
  // Mounting needs privileges that a test run may not have, so the test is then skipped rather
  // than failed.
  if (::mount("tmpfs", QFile::encodeName(other.path()).constData(), "tmpfs", 0, "size=4m") != 0)
    GTEST_SKIP() << "cannot mount a file system here: " << std::strerror(errno);
  // Declared after the temporary directory and therefore destroyed before it: the mount is gone
  // when the directory is removed, even if an assertion leaves the test early.
  struct TUnmount {
    QByteArray Point;
    ~TUnmount() { ::umount2(Point.constData(), MNT_DETACH); }
  } unmount{QFile::encodeName(other.path())};
  const QByteArray bytes = QByteArray(300000, 'a') + QByteArray("end");
  const QString real = other.filePath(QStringLiteral("doc.vmd"));
  WriteAll(real, bytes);
  // On Unix this makes a symbolic link, so doc.vmd lies in the test's directory while its bytes
  // are on the mounted file system, and a hard link cannot join the two.
  ASSERT_TRUE(QFile::link(real, Path(QStringLiteral("doc.vmd"))));
  QString tried;
  const QString backup = MakeBackup(Path(QStringLiteral("doc.vmd")), tried);
  ASSERT_FALSE(backup.isEmpty());
  // A link to the link would still lead to the document itself and would not keep the old bytes
  // once that is overwritten.
  EXPECT_FALSE(QFileInfo(backup).isSymLink());
  EXPECT_EQ(ReadAll(backup), bytes);
  EXPECT_EQ(Entries(), QStringList({QStringLiteral("doc.vmd"), QFileInfo(backup).fileName()}));
}

}  // namespace
