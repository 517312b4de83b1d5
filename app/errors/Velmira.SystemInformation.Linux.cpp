/*
 * Answers single questions about the machine and the process from sysconf, the user database,
 * /proc, /sys and Qt. The functions share no state except the login name, which is kept after the
 * first call. Failure shows in the returned value, an empty text or -1, and the caller decides how
 * to word it.
 */
#include "app/errors/Velmira.SystemInformation.Linux.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>
#include <QSysInfo>

#include <pwd.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

// A file that cannot be opened and a blank first line both give an empty text. At most 4096 bytes
// are looked at.
QString ReadLine(const QString& fileName) {
  QFile file(fileName);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  return QString::fromUtf8(file.readLine(4096)).trimmed();
}

} // namespace

namespace SystemQueries {

QString LoginName() {
  // The static's initialisation runs once even when several threads ask together; an empty answer
  // is kept too.
  static const QString name = [] {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // An unknown user is no error to getpwuid_r: it answers 0 and leaves found null. The name
    // points into buffer, so it is converted before the buffer goes.
    if (getpwuid_r(geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name)
      return QString();
    return QString::fromLocal8Bit(found->pw_name);
  }();
  return name;
}

QString OperatingSystem() {
  return QStringLiteral("%1 (%2 %3, %4)")
      .arg(QSysInfo::prettyProductName(), QSysInfo::kernelType(), QSysInfo::kernelVersion(),
           QSysInfo::currentCpuArchitecture().contains(QLatin1String("64")) ? QStringLiteral("64-bit")
                                                                            : QStringLiteral("32-bit"));
}

QString MachineName(const QString& productFile, const QString& vendorFile) {
  const QString product = ReadLine(productFile);
  const QString vendor = ReadLine(vendorFile);
  return vendor.isEmpty() ? product : QStringLiteral("%1 (%2)").arg(product, vendor);
}

QString ProcessorName(const QString& cpuInfoFile) {
  QFile file(cpuInfoFile);
  if (!file.open(QIODevice::ReadOnly))
    return {};
  for (int line = 0; line < 256 && !file.atEnd(); ++line) {
    const QString text = QString::fromUtf8(file.readLine(4096));
    // Takes all that follows the first colon, so later colons stay in the name.
    if (text.startsWith(QLatin1String("model name")))
      return text.section(u':', 1).trimmed();
  }
  return {};
}

int64_t PhysicalMemory() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long size = sysconf(_SC_PAGESIZE);
  // Widened before multiplying: 2,097,152 pages of 4096 bytes give 8 GiB. sysconf's -1 for an
  // unknown value fails the test.
  return pages > 0 && size > 0 ? int64_t(pages) * size : -1;
}

int64_t WorkingSet() {
  const QStringList fields = ReadLine(QStringLiteral("/proc/self/statm")).split(u' ');
  bool ok = false;
  // The second field of statm is the resident size in pages. An unreadable file splits into one
  // empty field, so ok stays false.
  const qint64 pages = fields.size() > 1 ? fields.at(1).toLongLong(&ok) : 0;
  return ok ? pages * sysconf(_SC_PAGESIZE) : -1;
}

QString FileSystemName(const QString& path) {
  const QStorageInfo storage(path);
  return storage.isValid() ? QString::fromUtf8(storage.fileSystemType()) : QString();
}

QStringList GraphicsAdapters() {
  QStringList names;
  const QDir drm(QStringLiteral("/sys/class/drm"));
  // The pattern takes card0 but not its connectors, such as card0-HDMI-A-1.
  for (const QString& card : drm.entryList({QStringLiteral("card?")}, QDir::Dirs | QDir::System, QDir::Name)) {
    // The link's last part names the driver: a target ending in "/drivers/i915" gives "i915".
    const QString driver = QFileInfo(drm.filePath(card + QStringLiteral("/device/driver"))).symLinkTarget();
    const QString name = QFileInfo(driver).fileName();
    if (!name.isEmpty() && !names.contains(name))
      names.append(name);
  }
  return names;
}

QString ErrorText(int code) {
  char buffer[256] = {};
  // The GNU form answers its own text, which may not be the buffer.
  return QString::fromLocal8Bit(strerror_r(code, buffer, sizeof(buffer)));
}

} // namespace SystemQueries
