/*
 * Tests unpacking an update archive into a staging folder and swapping that folder with the
 * installation. The fixture builds a small installation in a temporary folder; its helper writes
 * an archive from a list of items, passes an open descriptor to the unpacker and turns a refusal
 * into a message. Listing the whole temporary folder before and after shows whether a refused
 * package left anything behind. The swap test runs in steps that build on each other: a good swap,
 * one with a failing rename, then swaps with a folder missing.
 */
#include "platform/Velmira.UpdatePackage.h"

#include "tests/support/Velmira.ZipPackageBuilder.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace UpdatePackageTests {

// An entry with the Unix mode libzip records for it (0: none recorded).
struct TItem {
  // The path exactly as it is stored in the archive, so it may be malformed on purpose. A trailing
  // slash marks a folder.
  const char* Name;
  QByteArray Bytes;
  mode_t Mode = 0;
};

bool WriteZip(const QString& fileName, const std::vector<TItem>& items) {
  TZipPackageBuilder builder;
  for (const TItem& item : items)
    builder.Add(QString::fromUtf8(item.Name), item.Bytes, false, uint32_t(item.Mode));
  return builder.Write(fileName);
}

// Installation and staging are siblings in one temporary folder, so they share a file system and a
// plain rename can move either.
class UpdatePackage : public testing::Test {
protected:
  // Staging only gets its path here and isn't created, so a test can tell from its existence
  // whether unpacking left something.
  void SetUp() override {
    ASSERT_TRUE(FFolder.isValid());
    Installation = FFolder.filePath(QStringLiteral("velmira"));
    Staging = FFolder.filePath(QStringLiteral("velmira.staging"));
    ASSERT_TRUE(QDir().mkpath(Installation + QStringLiteral("/lib")));
    Write(Installation + QStringLiteral("/velmira"), "old program");
    Write(Installation + QStringLiteral("/lib/old.so"), "old library");
  }
  static void Write(const QString& fileName, const QByteArray& bytes) {
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }
  // A missing file gives a marker text, which keeps it distinct from a file that exists but is
  // empty.
  static QByteArray Read(const QString& fileName) {
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
  }
  // Unpacks the items into the staging folder; the error's message, empty when it worked.
  QString Unpack(const std::vector<TItem>& items) {
    // Each call writes the same file name anew, so a test can unpack several packages in a row.
    const QString package = FFolder.filePath(QStringLiteral("package.zip"));
    if (!WriteZip(package, items))
      return QStringLiteral("<no zip>");
    // The descriptor is moved to offset 7 before it is handed over, so unpacking can't depend on
    // the caller having left it at the start.
    const int descriptor = ::open(QFile::encodeName(package).constData(), O_RDONLY | O_CLOEXEC);
    ::lseek(descriptor, 7, SEEK_SET);
    QString error;
    try {
      // Only EUpdatePackageError becomes a message. Another exception type leaves this helper and
      // fails the test.
      TUpdatePackage::Unpack(descriptor, Staging);
    } catch (const EUpdatePackageError& e) {
      error = e.Message();
    }
    // F_GETFD fails with -1 on a closed descriptor, so this notices an unpacker that closes what
    // it was lent, after success and after refusal alike.
    EXPECT_NE(::fcntl(descriptor, F_GETFD), -1) << "the descriptor stays the caller's";
    ::close(descriptor);
    return error;
  }
  // Relative names of all that lies in the temporary folder, without the package, which the helper
  // itself writes. Names only: changed file contents don't show here.
  QStringList Everything() const {
    QStringList names;
    // Hidden adds dot names, and System adds things such as FIFOs and dangling links, so leftovers
    // of the odd entries would be listed too.
    for (QDirIterator it(FFolder.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                         QDirIterator::Subdirectories);
         it.hasNext();)
      if (const QString name = QDir(FFolder.path()).relativeFilePath(it.next()); name != QLatin1String("package.zip"))
        names << name;
    // The iterator promises no order, so the lists must be sorted before they can be compared.
    names.sort();
    return names;
  }

  QTemporaryDir FFolder;
  QString Installation, Staging;
};

TEST_F(UpdatePackage, UnpacksFilesFoldersAndTheExecutableBitIntoAPrivateStagingFolder) {
  // Messages.dat has no recorded mode, and no entry announces share/Standard, so its folder must
  // be created on the way. The library's 3 MiB make a larger file to write.
  ASSERT_EQ(Unpack({{"velmira", "new program", S_IFREG | 0755},
                    {"share/", {}, S_IFDIR | 0755},
                    {"share/Standard/Messages.dat", "messages"},
                    {"lib/new.so", QByteArray(3 << 20, 'x'), S_IFREG | 0644}}),
            QString());
  EXPECT_EQ(Read(Staging + QStringLiteral("/velmira")), "new program");
  EXPECT_EQ(Read(Staging + QStringLiteral("/share/Standard/Messages.dat")), "messages");
  EXPECT_EQ(Read(Staging + QStringLiteral("/lib/new.so")).size(), 3 << 20);
  EXPECT_TRUE(QFileInfo(Staging + QStringLiteral("/velmira")).isExecutable());
  EXPECT_FALSE(QFileInfo(Staging + QStringLiteral("/lib/new.so")).isExecutable());
  struct stat folder {};
  ASSERT_EQ(::stat(QFile::encodeName(Staging).constData(), &folder), 0);
  // 0700 lets only the owner in while the update lies in staging.
  EXPECT_EQ(folder.st_mode & 0777, 0700u);
}

TEST_F(UpdatePackage, APackageThatReachesOutsideOrIsNoPlainTreeChangesNothing) {
  const QStringList before = Everything();
  // Several packages start with a good entry, so a refusal at the second one must leave no trace
  // of the first. In lib/../../escape the path goes down one level and up two, ending beside the
  // staging folder. The last two use one name as both file and folder.
  const std::vector<std::vector<TItem>> packages{
      {{"velmira", "ok"}, {"../escape", "x"}},
      {{"velmira", "ok"}, {"lib/../../escape", "x"}},
      {{"/tmp/escape", "x"}},
      {{"a\\..\\escape", "x"}},
      {{"./velmira", "x"}},
      {{"lib//x", "x"}},
      {{"velmira", "ok"}, {"link", "/etc/passwd", S_IFLNK | 0777}},
      {{"fifo", {}, S_IFIFO | 0644}},
      {{"velmira", "a"}, {"velmira/", {}}},
      {{"lib", "a file"}, {"lib/x.so", "below it"}},
  };
  for (const std::vector<TItem>& items : packages) {
    // The offending entry is the last of its package, so its name identifies the case.
    SCOPED_TRACE(items.back().Name);
    const QString error = Unpack(items);
    // The prefix check also catches the helper's "<no zip>" message, which would otherwise look
    // like a refusal.
    EXPECT_TRUE(error.startsWith(QStringLiteral("Update package refused: "))) << error.toStdString();
    EXPECT_EQ(Everything(), before);
  }
  // No archive at all.
  Write(FFolder.filePath(QStringLiteral("package.zip")), "PK\x03\x04 not really");
  // Opened by hand because the Unpack helper would overwrite the broken file with a real archive.
  const int descriptor = ::open(QFile::encodeName(FFolder.filePath(QStringLiteral("package.zip"))).constData(), O_RDONLY);
  EXPECT_THROW(TUpdatePackage::Unpack(descriptor, Staging), EUpdatePackageError);
  ::close(descriptor);
  EXPECT_FALSE(QFileInfo::exists(Staging));
}

TEST_F(UpdatePackage, TheSwapKeepsThePreviousVersionAndAFailedSwapRollsBack) {
  ASSERT_EQ(Unpack({{"velmira", "new program", S_IFREG | 0755}}), QString());
  ASSERT_TRUE(TUpdatePackage::Swap(Installation, Staging));
  EXPECT_EQ(Read(Installation + QStringLiteral("/velmira")), "new program");
  // The replaced installation moves as a whole, so even a file the update doesn't contain is still
  // found there.
  EXPECT_EQ(Read(TUpdatePackage::PreviousFolder(Installation) + QStringLiteral("/lib/old.so")), "old library");
  EXPECT_FALSE(QFileInfo::exists(Staging));
  struct stat folder {};
  ASSERT_EQ(::stat(QFile::encodeName(Installation).constData(), &folder), 0);
  // Staging was created with 0700, and 0700 & 0055 is 0. The bits for group and others can
  // therefore only be there if the swap restored them.
  EXPECT_NE(folder.st_mode & 0055, 0u) << "the installation keeps its permissions";

  // The second rename fails: the installation is put back.
  ASSERT_EQ(Unpack({{"velmira", "third", S_IFREG | 0755}}), QString());
  // Counts the calls of the rename function given to Swap. The first moves the installation away,
  // the second is made to fail, and the third moves it back.
  int renames = 0;
  EXPECT_FALSE(TUpdatePackage::Swap(Installation, Staging, [&](const char* from, const char* to) {
    return ++renames == 2 ? -1 : ::rename(from, to);
  }));
  EXPECT_EQ(renames, 3);
  EXPECT_EQ(Read(Installation + QStringLiteral("/velmira")), "new program");
  // After the rollback the unpacked update is still in staging.
  EXPECT_EQ(Read(Staging + QStringLiteral("/velmira")), "third");
  // Nothing to swap in, or nothing to replace.
  ASSERT_TRUE(QDir(Staging).removeRecursively());
  // With staging gone the swap must fail without moving the installation away, as the next check
  // shows.
  EXPECT_FALSE(TUpdatePackage::Swap(Installation, Staging));
  EXPECT_EQ(Read(Installation + QStringLiteral("/velmira")), "new program");
  EXPECT_FALSE(TUpdatePackage::Swap(FFolder.filePath(QStringLiteral("missing")), Staging));
}

} // namespace UpdatePackageTests
