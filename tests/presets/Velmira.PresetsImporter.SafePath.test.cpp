/*
 * Checks the three steps that bring an archive entry to disk: splitting its name into at most one
 * folder and a file name, making that folder below a root, and creating the file under a name not
 * yet taken. The steps are tested apart, and those that touch the disk work in a temporary folder
 * of their own. An empty optional means refusal, while a failing writer is reported by its
 * exception.
 */
#include "presets/Velmira.PresetsImporter.SafePath.h"

#include "core/base/Core.Exception.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace SafePathTests {

TEST(SafeEntryName, SplitsRootFilesAndOneFolderAndRefusesEveryEscapingName) {
  struct TCase {
    const char* Name;
    const char* Folder;
    const char* File;
  };
  // Both separators split a name, and a file in the root gets an empty folder. Dots are refused
  // only where the whole part is "." or "..", so "..." and "Oil.Paint" stay ordinary folder names.
  const TCase accepted[] = {
      {"Acrylic.jpg", "", "Acrylic.jpg"},
      {"Pencils\\Chalk.xml", "Pencils", "Chalk.xml"},
      {"Pencils/Chalk.xml", "Pencils", "Chalk.xml"},
      {"Oil.Paint\\x.bmp", "Oil.Paint", "x.bmp"},
      {"...\\a.xml", "...", "a.xml"},
  };
  for (const TCase& c : accepted) {
    SCOPED_TRACE(c.Name);
    const std::optional<TSafeEntryPath> path = SplitSafeEntryName(QString::fromUtf8(c.Name));
    ASSERT_TRUE(path);
    EXPECT_EQ(path->Folder, QString::fromUtf8(c.Folder));
    EXPECT_EQ(path->FileName, QString::fromUtf8(c.File));
  }
  // Covers empty parts, "." and "..", more than one folder, absolute and drive paths, and control
  // characters. "C:evil.xml" has no separator at all, so the colon alone must refuse it.
  const char* refused[] = {
      "",           "..\\..\\evil.xml", "a/../../evil.xml", "a\\b\\c.xml", "/abs/evil.xml", "C:\\evil.xml",
      "C:evil.xml", "..",               "a\\..",            ".\\a.xml",   "a\\",           "\\a.xml",
      "a//b.xml",   "a\\\x01.xml",      "tab\there.xml",    "\x7f.xml",   "d:/x/y.xml",    "\\\\server\\share\\x.xml",
  };
  for (const char* name : refused)
    EXPECT_FALSE(SplitSafeEntryName(QString::fromUtf8(name))) << name;
}

TEST(SafeTargetFolder, MakesOneFolderInsideTheRootAndRefusesLinks) {
  QTemporaryDir dir;
  // The root does not exist yet, so the first call has to make it along with the folder.
  const QString root = dir.filePath(QStringLiteral("Brushes"));
  const std::optional<QString> made = SafeTargetFolder(root, QStringLiteral("Pencils"));
  ASSERT_TRUE(made);
  EXPECT_TRUE(QFileInfo(*made).isDir());
  EXPECT_EQ(QFileInfo(*made).fileName(), QStringLiteral("Pencils"));
  // The empty folder that a root file such as "Acrylic.jpg" yields must be accepted.
  EXPECT_TRUE(SafeTargetFolder(root, QString()));
  const QString outside = dir.filePath(QStringLiteral("Outside"));
  ASSERT_TRUE(QDir().mkpath(outside));
  // The link points to a real folder, so the refusal comes from the link and not from a missing
  // target.
  ASSERT_TRUE(QFile::link(outside, QDir(root).filePath(QStringLiteral("Linked"))));
  EXPECT_FALSE(SafeTargetFolder(root, QStringLiteral("Linked")));
  EXPECT_FALSE(SafeTargetFolder(root, QStringLiteral("..")));
  EXPECT_FALSE(SafeTargetFolder(root, QStringLiteral("a/b")));
  // Opening for writing leaves an empty file behind, which takes the name a folder would need.
  ASSERT_TRUE(QFile(QDir(root).filePath(QStringLiteral("plain"))).open(QIODevice::WriteOnly));
  EXPECT_FALSE(SafeTargetFolder(root, QStringLiteral("plain")));
}

TEST(CreateExclusiveFile, NeverWritesOverAFileOrThroughALinkAndRemovesAFailedWrite) {
  QTemporaryDir dir;
  const QString target = dir.filePath(QStringLiteral("a.xml"));
  const auto write = [](const QByteArray& bytes) { return [bytes](QFile& file) { file.write(bytes); }; };
  EXPECT_EQ(CreateExclusiveFile(target, write("one")), target);
  // The number goes before the extension: "a.xml" is taken, so the second file becomes "a_1.xml".
  EXPECT_EQ(CreateExclusiveFile(target, write("two")), dir.filePath(QStringLiteral("a_1.xml")));
  QFile first(target);
  ASSERT_TRUE(first.open(QIODevice::ReadOnly));
  EXPECT_EQ(first.readAll(), QByteArray("one"));
  const QString victim = dir.filePath(QStringLiteral("victim"));
  const QString link = dir.filePath(QStringLiteral("link.xml"));
  // The link's target does not exist. QFileInfo::exists() follows links and would call this name
  // free, yet writing there would create the victim.
  ASSERT_TRUE(QFile::link(victim, link));
  EXPECT_EQ(CreateExclusiveFile(link, write("x")), dir.filePath(QStringLiteral("link_1.xml")));
  EXPECT_FALSE(QFileInfo::exists(victim));
  const QString failing = dir.filePath(QStringLiteral("failing.xml"));
  EXPECT_THROW(CreateExclusiveFile(failing, [](QFile&) { throw EVelmiraError("broken"); }), EVelmiraError);
  EXPECT_FALSE(QFileInfo::exists(failing));
}

}  // namespace SafePathTests
