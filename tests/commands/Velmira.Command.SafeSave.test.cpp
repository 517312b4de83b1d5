#include "commands/Velmira.Command.SafeSave.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

class SafeSave : public ::testing::Test {
protected:
  QString Path(const QString& name) const { return Dir.filePath(name); }
  static void WriteAll(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  static QByteArray ReadAll(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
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
    EXPECT_LE(match.captured(1).size(), 20);
  }
  EXPECT_NE(DrawBackupFileName(QStringLiteral("x")), DrawBackupFileName(QStringLiteral("x")));
}

TEST_F(SafeSave, AnExclusiveCopyNeverReplacesAFileThatIsThere) {
  const QByteArray bytes = QByteArray(300000, 'a') + QByteArray("end");
  WriteAll(Path(QStringLiteral("source")), bytes);
  ASSERT_EQ(::chmod(QFile::encodeName(Path(QStringLiteral("source"))).constData(), 0604), 0);
  WriteAll(Path(QStringLiteral("other")), "unrelated");
  EXPECT_TRUE(CopyFileExclusively(Path(QStringLiteral("source")), Path(QStringLiteral("copy"))));
  EXPECT_EQ(ReadAll(Path(QStringLiteral("copy"))), bytes);
  struct stat status {};
  ASSERT_EQ(::stat(QFile::encodeName(Path(QStringLiteral("copy"))).constData(), &status), 0);
  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(status.st_mode & 0777, 0604u & ~mask);
  EXPECT_FALSE(CopyFileExclusively(Path(QStringLiteral("source")), Path(QStringLiteral("other"))));
  EXPECT_EQ(ReadAll(Path(QStringLiteral("other"))), QByteArray("unrelated"));
  EXPECT_FALSE(CopyFileExclusively(Path(QStringLiteral("missing")), Path(QStringLiteral("copy2"))));
  EXPECT_FALSE(CopyFileExclusively(Dir.path(), Path(QStringLiteral("copy3"))));
  EXPECT_EQ(Entries(), QStringList({QStringLiteral("copy"), QStringLiteral("other"), QStringLiteral("source")}));
}

TEST_F(SafeSave, ABackupCopyGetsANameOfItsOwn) {
  WriteAll(Path(QStringLiteral("doc.vmd")), "old");
  QString tried;
  const QString backup = MakeBackupCopy(Path(QStringLiteral("doc.vmd")), tried);
  ASSERT_FALSE(backup.isEmpty());
  EXPECT_EQ(backup, tried);
  EXPECT_EQ(ReadAll(backup), QByteArray("old"));
  EXPECT_TRUE(MakeBackupCopy(Path(QStringLiteral("none.vmd")), tried).isEmpty());
  EXPECT_TRUE(tried.startsWith(Path(QStringLiteral("none.vmd~"))));
}

TEST_F(SafeSave, ABackupNameThatIsTakenLeavesItsFileAloneAndAnotherIsDrawn) {
  WriteAll(Path(QStringLiteral("doc.vmd")), "old");
  WriteAll(Path(QStringLiteral("doc.vmd~11")), "unrelated");
  int draws = 0;
  auto draw = [&draws](const QString& fileName) { return fileName + QStringLiteral("~%1").arg(++draws * 11); };
  QString tried;
  EXPECT_EQ(MakeBackupCopy(Path(QStringLiteral("doc.vmd")), tried, draw), Path(QStringLiteral("doc.vmd~22")));
  EXPECT_EQ(draws, 2);
  EXPECT_EQ(ReadAll(Path(QStringLiteral("doc.vmd~11"))), QByteArray("unrelated"));
  EXPECT_EQ(ReadAll(Path(QStringLiteral("doc.vmd~22"))), QByteArray("old"));
}

}  // namespace
