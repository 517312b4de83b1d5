/*
 * Checks, on a real file system, how swap folders are made or refused, how swap files are created
 * in them, and which leftovers the clean-up removes. Each test works in its own QTemporaryDir, so
 * the tests share no files and the tree goes away with the test. Setup makes folders, links and
 * modes with direct system calls where it needs an exact state. Refusals are compared by their
 * full message, and file states by the mode bits or the names left in the folder.
 */
#include "engine/tiles/ZTK.SwapFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Uses lstat, so a symbolic link reports its own mode rather than its target's. The mask keeps the
// sticky, setuid and setgid bits beside the permissions, so 01777 would not pass for 0777.
mode_t ModeOf(const QString& path) {
  struct stat info {};
  EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &info), 0) << path.toStdString();
  return info.st_mode & 07777;
}

// A failed ASSERT_TRUE returns from this helper only; the calling test records the failure but
// runs on.
void Touch(const QString& path) {
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
  file.write("pixels");
}

// An empty result means that nothing was thrown. Only EZTKSwapError is caught, so another
// exception type fails the test.
QString ErrorOf(const QString& folder) {
  try {
    ZTKEnsurePrivateFolder(folder);
  } catch (const EZTKSwapError& e) {
    return e.Message();
  }
  return {};
}

}  // namespace

TEST(ZTKSwapFolder, CreatesMissingFoldersPrivate) {
  const QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("a/b/Swap"));
  ZTKEnsurePrivateFolder(folder);
  EXPECT_EQ(ModeOf(folder), 0700u);
  // Parents made on the way must be private too, not just the last folder.
  EXPECT_EQ(ModeOf(dir.filePath(QStringLiteral("a"))), 0700u);
  ZTKEnsurePrivateFolder(folder);  // an existing private folder is fine
}

TEST(ZTKSwapFolder, RefusesFoldersThatAreNotPrivate) {
  const QTemporaryDir dir;
  const QString open = dir.filePath(QStringLiteral("open"));
  ASSERT_TRUE(QDir().mkdir(open));
  // The mode is set explicitly because the one mkdir gives depends on the umask.
  ASSERT_EQ(::chmod(QFile::encodeName(open).constData(), 0755), 0);
  const QString link = dir.filePath(QStringLiteral("link"));
  const QString target = dir.filePath(QStringLiteral("private"));
  // The target is itself private, so the refusal of the link below can only come from its being a
  // link.
  ZTKEnsurePrivateFolder(target);
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
  const QString file = dir.filePath(QStringLiteral("file"));
  Touch(file);

  EXPECT_EQ(ErrorOf(open), QStringLiteral("The swap folder \"%1\" is not private").arg(open));
  EXPECT_EQ(ErrorOf(link), QStringLiteral("The swap folder \"%1\" is not private").arg(link));
  EXPECT_EQ(ErrorOf(file), QStringLiteral("The swap folder \"%1\" is not private").arg(file));
  // Shared like the system's temporary folder: sticky and open to everyone.
  const QString shared = dir.filePath(QStringLiteral("shared"));
  ASSERT_TRUE(QDir().mkdir(shared));
  ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 01777), 0);
  EXPECT_EQ(ErrorOf(shared), QStringLiteral("The swap folder \"%1\" is not private").arg(shared));
  EXPECT_EQ(ModeOf(open), 0755u);  // refused, not changed
}

TEST(ZTKSwapFolder, ReportsAFolderThatCannotBeCreated) {
  const QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("file"));
  Touch(file);
  // The parent is a regular file, so creating the folder fails with ENOTDIR, whose system text
  // ends the expected message.
  const QString folder = file + QStringLiteral("/Swap");
  EXPECT_EQ(ErrorOf(folder), QStringLiteral("Cannot create the swap folder \"%1\": Not a directory").arg(folder));
}

TEST(ZTKSwapFolder, SwapFilesAreCreatedExclusivelyForThisUserOnly) {
  const QTemporaryDir dir;
  const QString path = ZTKSwapFileName(dir.filePath(QStringLiteral("Velmira 7")), 3);
  EXPECT_EQ(path, dir.filePath(QStringLiteral("Velmira 7-3.tmp")));
  const int fd = ZTKCreateSwapFile(path);
  ASSERT_GE(fd, 0);
  EXPECT_EQ(ModeOf(path), 0600u);
  EXPECT_EQ(ZTKCreateSwapFile(path), -1);  // never truncates an existing file
  EXPECT_EQ(errno, EEXIST);
  ::close(fd);

  const QString link = ZTKSwapFileName(dir.filePath(QStringLiteral("Velmira 7")), 4);
  const QString target = dir.filePath(QStringLiteral("target"));
  // The target does not exist: a create that followed the link would make it, which the last check
  // would notice.
  ASSERT_EQ(::symlink(QFile::encodeName(target).constData(), QFile::encodeName(link).constData()), 0);
  EXPECT_EQ(ZTKCreateSwapFile(link), -1);  // a planted link is not followed
  EXPECT_FALSE(QFile::exists(target));
}

TEST(ZTKSwapFolder, CleanUpDeletesOnlyOurOwnStaleSwapFiles) {
  const QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Swap"));
  ZTKEnsurePrivateFolder(folder);
  const QDir swap(folder);
  // Only the first two names have the full form of prefix, space, number, dash, number and ".tmp",
  // and they must go. Each other name breaks it in one place: the ending, the prefix, a number or
  // the letter case.
  for (const char* name : {"Velmira 12-1.tmp", "Velmira 2147483645-255.tmp", "Velmira 1-1.tmp.bak", "Other 12-1.tmp",
                           "Velmira x-1.tmp", "notes.tmp", "Velmira 12-1.TMP", "AVelmira 12-1.tmp"}) {
    Touch(swap.filePath(QString::fromUtf8(name)));
  }
  // A folder and a link with matching names must both stay, as must the file the link points to.
  ASSERT_TRUE(swap.mkdir(QStringLiteral("Velmira 3-3.tmp")));
  const QString outside = dir.filePath(QStringLiteral("precious"));
  Touch(outside);
  const QString link = swap.filePath(QStringLiteral("Velmira 4-4.tmp"));
  ASSERT_EQ(::symlink(QFile::encodeName(outside).constData(), QFile::encodeName(link).constData()), 0);
  // This name fits as well as "Velmira 12-1.tmp" does, yet it must survive while the descriptor is
  // open.
  const int held = ZTKCreateSwapFile(swap.filePath(QStringLiteral("Velmira 5-1.tmp")));  // a running process's
  ASSERT_GE(held, 0);

  ZTKDeleteStaleSwapFiles(folder, QStringLiteral("Velmira"));

  // The sort goes by character code: "1-1" comes before "12-1", and the lower-case "notes.tmp"
  // comes last.
  EXPECT_EQ(swap.entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot, QDir::Name),
            (QStringList{"AVelmira 12-1.tmp", "Other 12-1.tmp", "Velmira 1-1.tmp.bak", "Velmira 12-1.TMP",
                         "Velmira 3-3.tmp", "Velmira 4-4.tmp", "Velmira 5-1.tmp", "Velmira x-1.tmp", "notes.tmp"}));
  EXPECT_TRUE(QFile::exists(outside));
  ::close(held);
}

TEST(ZTKSwapFolder, CleanUpLeavesFoldersThatAreNotPrivateAlone) {
  const QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Swap"));
  ASSERT_TRUE(QDir().mkdir(folder));
  ASSERT_EQ(::chmod(QFile::encodeName(folder).constData(), 0777), 0);
  Touch(QDir(folder).filePath(QStringLiteral("Velmira 1-1.tmp")));
  ZTKDeleteStaleSwapFiles(folder, QStringLiteral("Velmira"));
  EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("Velmira 1-1.tmp"))));
  // A missing folder must be passed over quietly; an exception here would fail the test.
  ZTKDeleteStaleSwapFiles(dir.filePath(QStringLiteral("missing")), QStringLiteral("Velmira"));
}

TEST(ZTKSwapFolder, CleanUpSkipsFilesOfOtherUsers) {
  if (::geteuid() != 0) {
    GTEST_SKIP() << "needs to give a file to another user";
  }
  const QTemporaryDir dir;
  const QString folder = dir.filePath(QStringLiteral("Swap"));
  ZTKEnsurePrivateFolder(folder);
  const QString foreign = QDir(folder).filePath(QStringLiteral("Velmira 1-1.tmp"));
  Touch(foreign);
  // The test runs as user 0 here, so the file now has another owner, while its name and folder
  // would otherwise let it be deleted.
  ASSERT_EQ(::chown(QFile::encodeName(foreign).constData(), 65534, 65534), 0);
  ZTKDeleteStaleSwapFiles(folder, QStringLiteral("Velmira"));
  EXPECT_TRUE(QFile::exists(foreign));
}
