// Bytes as an update package handed to the update helper: refused with the package error, with
// no staging folder left, or unpacked into the staging folder as plain files and folders only,
// with nothing written beside it.

#include "platform/Velmira.UpdatePackage.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

#include <sys/mman.h>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const int descriptor = memfd_create("package", MFD_CLOEXEC);
  if (descriptor < 0 || ::write(descriptor, data, size) != ssize_t(size))
    std::abort();
  QTemporaryDir folder;
  const QString staging = folder.filePath(QStringLiteral("staging"));
  bool unpacked = true;
  try {
    TUpdatePackage::Unpack(descriptor, staging);
  } catch (const EUpdatePackageError&) {
    unpacked = false;
  }
  ::close(descriptor);
  const QStringList beside = QDir(folder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
  if (beside != (unpacked ? QStringList{QStringLiteral("staging")} : QStringList{}))
    std::abort();
  for (QDirIterator it(staging, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                       QDirIterator::Subdirectories);
       it.hasNext();) {
    const QFileInfo entry(it.next());
    if (entry.isSymLink() || !(entry.isFile() || entry.isDir()))
      std::abort();
  }
  return 0;
}
