/*
 * Unpacks a ZIP package into a new folder and exchanges that folder with the installation. Unpack
 * first has CheckedEntries judge the whole directory of the archive, then Extract writes one entry
 * after another from the list it answers. Inside, failures travel as exceptions raised by Refuse,
 * and Unpack removes the staging folder on their way out. Swap is a separate, later call that
 * reports failure by its result instead, and it relies on the two renames each being a single step
 * of the file system.
 */
#include "platform/Velmira.UpdatePackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <memory>
#include <set>
#include <vector>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

namespace {

// An entry after the checks: the name is relative and without a trailing slash, and Size is the
// declared length, to which Extract holds the actual data.
struct TPackageEntry {
  zip_uint64_t Index = 0;
  QString Name;
  bool Folder = false;
  bool Executable = false;
  zip_uint64_t Size = 0;
};

// Discarding closes the archive without writing anything back to the package.
struct TCloseArchive {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct TCloseEntry {
  void operator()(zip_file_t* file) const { zip_fclose(file); }
};

[[noreturn]] void Refuse(const QString& why) { throw EUpdatePackageError(QStringLiteral("Update package refused: ") + why); }

// A relative name of plain parts: nothing that reaches outside the staging folder.
bool IsSafeName(const QString& name, bool folder) {
  // Only the one slash that marks a folder is cut off: "lib/" is judged as "lib", while "/"
  // becomes empty and is refused.
  QStringView parts = name;
  if (folder)
    parts.chop(1);
  if (parts.isEmpty() || name.contains(u'\\') || name.contains(QChar(0)))
    return false;
  // An absolute name such as "/etc/x" starts with an empty part and fails here, as do "a//b" and
  // "a/../b".
  for (const QStringView part : parts.split(u'/'))
    if (part.isEmpty() || part == u"." || part == u"..")
      return false;
  return true;
}

// Reads the archive's directory only and unpacks no data, so the sizes summed here are the
// declared ones. Extract relies on the names having passed and on no path being both file and
// folder.
std::vector<TPackageEntry> CheckedEntries(zip_t* archive) {
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  if (count < 0 || count > TUpdatePackage::MaximumEntries)
    Refuse(QStringLiteral("%1 entries").arg(count));
  std::vector<TPackageEntry> entries;
  std::set<QString> names;
  int64_t total = 0;
  for (zip_int64_t i = 0; i < count; ++i) {
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(archive, zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
        !(stat.valid & ZIP_STAT_SIZE))
      Refuse(QStringLiteral("entry %1 cannot be read").arg(i));
    TPackageEntry entry{zip_uint64_t(i), QString::fromUtf8(stat.name), false, false, stat.size};
    // A trailing slash marks a folder whatever system made the archive; Unix attributes can mark
    // one without a slash further down.
    entry.Folder = entry.Name.endsWith(u'/');
    if (!IsSafeName(entry.Name, entry.Folder))
      Refuse(QStringLiteral("the name \"%1\"").arg(entry.Name));
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, zip_uint64_t(i), 0, &system, &attributes) != 0)
      Refuse(QStringLiteral("entry %1 cannot be read").arg(i));
    if (system == ZIP_OPSYS_UNIX) {
      // Unix archives keep the file mode in the upper 16 bits of the attributes: 0100755 there
      // means a regular file that is executable. A type of 0 states no type and is let through.
      const mode_t mode = mode_t(attributes >> 16);
      const mode_t type = mode & S_IFMT;
      // Links, devices and pipes are no part of an installation.
      if (type != 0 && type != S_IFREG && type != S_IFDIR)
        Refuse(QStringLiteral("\"%1\" is no plain file").arg(entry.Name));
      if (type == S_IFDIR)
        entry.Folder = true;
      entry.Executable = (mode & 0111) != 0;
    }
    // The slash goes before the duplicate check, so that "lib" and "lib/" collide.
    if (entry.Folder)
      entry.Name = entry.Name.endsWith(u'/') ? entry.Name.chopped(1) : entry.Name;
    if (!names.insert(entry.Name).second)
      Refuse(QStringLiteral("\"%1\" is there twice").arg(entry.Name));
    // The single size is tested first: it keeps the conversion to a signed number in range, and
    // since the total so far is within the limit too, the sum cannot overflow.
    if (stat.size > zip_uint64_t(TUpdatePackage::MaximumUnpackedSize) ||
        (total += int64_t(stat.size)) > TUpdatePackage::MaximumUnpackedSize)
      Refuse(QStringLiteral("more than %1 bytes").arg(TUpdatePackage::MaximumUnpackedSize));
    entries.push_back(std::move(entry));
  }
  // A file cannot also be a folder that holds others.
  std::set<QString> files;
  for (const TPackageEntry& entry : entries)
    if (!entry.Folder)
      files.insert(entry.Name);
  // An installation without a single file would replace the program with nothing.
  if (files.empty())
    Refuse(QStringLiteral("it holds no file"));
  // Looks up each parent path of an entry: for "a/b/c" these are "a" and "a/b". Parents without an
  // entry of their own are fine, as Extract makes them.
  for (const TPackageEntry& entry : entries)
    for (qsizetype slash = entry.Name.indexOf(u'/'); slash >= 0; slash = entry.Name.indexOf(u'/', slash + 1))
      if (files.count(entry.Name.left(slash)))
        Refuse(QStringLiteral("\"%1\" is a file and a folder").arg(entry.Name.left(slash)));
  return entries;
}

// A write may take fewer bytes than offered or be interrupted by a signal, so it is repeated until
// nothing is left. A result of 0 counts as failure, since retrying it could loop forever.
void WriteAll(int file, const char* bytes, zip_int64_t size) {
  while (size > 0) {
    const ssize_t written = ::write(file, bytes, size_t(size));
    if (written < 0 && errno == EINTR)
      continue;
    if (written <= 0)
      Refuse(QStringLiteral("writing failed: %1").arg(QString::fromLocal8Bit(strerror(errno))));
    bytes += written;
    size -= written;
  }
}

// Writes one entry below the staging folder. It may leave a partial file when it throws; the
// clean-up belongs to Unpack.
void Extract(zip_t* archive, const TPackageEntry& entry, const QString& staging) {
  const QString path = staging + u'/' + entry.Name;
  if (entry.Folder) {
    if (!QDir().mkpath(path))
      Refuse(QStringLiteral("the folder \"%1\" cannot be made").arg(entry.Name));
    return;
  }
  // Archives need not list a folder before its files, or at all, so the parents are made here.
  if (!QDir().mkpath(QFileInfo(path).path()))
    Refuse(QStringLiteral("the folder of \"%1\" cannot be made").arg(entry.Name));
  const std::unique_ptr<zip_file_t, TCloseEntry> source(zip_fopen_index(archive, entry.Index, 0));
  if (!source)
    Refuse(QStringLiteral("\"%1\" cannot be read").arg(entry.Name));
  // O_EXCL refuses a path that exists already, which can still happen where the file system treats
  // two different names as one. Of the archived mode only the executable bit is carried over.
  const int file = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                          entry.Executable ? 0755 : 0644);
  if (file < 0)
    Refuse(QStringLiteral("\"%1\" cannot be written").arg(entry.Name));
  try {
    std::vector<char> block(1 << 20);
    zip_uint64_t read = 0;
    for (;;) {
      const zip_int64_t got = zip_fread(source.get(), block.data(), block.size());
      if (got < 0)
        Refuse(QStringLiteral("\"%1\" is damaged").arg(entry.Name));
      if (got == 0)
        break;
      read += zip_uint64_t(got);
      // Checked before the block is written, so that no file grows beyond the size counted against
      // the package's limit.
      if (read > entry.Size)
        Refuse(QStringLiteral("\"%1\" is longer than it says").arg(entry.Name));
      WriteAll(file, block.data(), got);
    }
    if (read != entry.Size)
      Refuse(QStringLiteral("\"%1\" is shorter than it says").arg(entry.Name));
  } catch (...) {
    ::close(file);
    throw;
  }
  // The data is forced to disk before the package counts as unpacked. The close comes first in the
  // condition below, so the descriptor is released even when the sync failed.
  const bool synced = ::fdatasync(file) == 0;
  if (::close(file) != 0 || !synced)
    Refuse(QStringLiteral("\"%1\" cannot be written").arg(entry.Name));
}

} // namespace

// The archive object lives inside the try block, so it is closed before the staging folder is
// removed.
void TUpdatePackage::Unpack(int descriptor, const QString& staging) {
  const QByteArray stagingName = QFile::encodeName(staging);
  // Outside the try block on purpose of order: a folder that exists already makes this fail, and
  // it must not be deleted by the handler below.
  if (::mkdir(stagingName.constData(), 0700) != 0)
    Refuse(QStringLiteral("the staging folder %1 cannot be made").arg(staging));
  try {
    // libzip closes the descriptor it is given; the caller keeps its own.
    const int own = ::fcntl(descriptor, F_DUPFD_CLOEXEC, 0);
    // The duplicate shares its file position with the caller's descriptor, so this rewind moves
    // the caller's position as well.
    if (own < 0 || ::lseek(own, 0, SEEK_SET) != 0) {
      if (own >= 0)
        ::close(own);
      Refuse(QStringLiteral("the package cannot be read"));
    }
    int error = 0;
    std::unique_ptr<zip_t, TCloseArchive> archive(zip_fdopen(own, ZIP_CHECKCONS, &error));
    // libzip takes over the descriptor only when it opens the archive; after a failure it has to
    // be closed here.
    if (!archive) {
      ::close(own);
      Refuse(QStringLiteral("it is no ZIP archive (%1)").arg(error));
    }
    const std::vector<TPackageEntry> entries = CheckedEntries(archive.get());
    for (const TPackageEntry& entry : entries)
      Extract(archive.get(), entry, staging);
  } catch (...) {
    QDir(staging).removeRecursively();
    throw;
  }
}

QString TUpdatePackage::PreviousFolder(const QString& installation) {
  // Cleaning drops a trailing slash: "/opt/app/" gives "/opt/app.previous" beside the
  // installation, not a ".previous" inside it.
  QString folder = QDir::cleanPath(installation);
  return folder + QStringLiteral(".previous");
}

// Both renames need their paths on one file system, as rename cannot move a folder to another.
bool TUpdatePackage::Swap(const QString& installation, const QString& staging, const TRename& rename) {
  const QString previous = PreviousFolder(installation);
  const QByteArray installationName = QFile::encodeName(QDir::cleanPath(installation));
  const QByteArray stagingName = QFile::encodeName(staging);
  const QByteArray previousName = QFile::encodeName(previous);
  struct stat old {};
  struct stat fresh {};
  // The installation may be reached through a link, hence stat; the staging folder itself must be
  // a real folder, hence lstat.
  if (::stat(installationName.constData(), &old) != 0 || !S_ISDIR(old.st_mode) ||
      ::lstat(stagingName.constData(), &fresh) != 0 || !S_ISDIR(fresh.st_mode))
    return false;
  // An older previous version has to go first, because a folder cannot be renamed onto one that is
  // not empty. The permissions are copied before the renames, so the new installation never stands
  // in place with the staging folder's 0700.
  if (!QDir(previous).removeRecursively() || ::chmod(stagingName.constData(), old.st_mode & 07777) != 0)
    return false;
  if (rename(installationName.constData(), previousName.constData()) != 0)
    return false;
  // Between the two renames no installation exists at its path.
  if (rename(stagingName.constData(), installationName.constData()) != 0) {
    // Put the old installation back.
    rename(previousName.constData(), installationName.constData());
    return false;
  }
  return true;
}
