// The plug-in settings file as the settings storage reads it. The first byte chooses the
// folder: 0 a writable one, 1 a missing one, 2 a read-only one; the rest is the file. The
// file is read, a value set and the file written at the end of the call; a failed write must
// leave the file as it was, and a written one must give back what was set and every setting
// that was read.

#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.Helper.h"
#include "tests/support/Velmira.StandIn.PluginHostServices.h"
#include "tests/support/Velmira.StandIn.UserDataFolder.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <exception>
#include <memory>

namespace {

QByteArray ReadAll(const QString& fileName) {
  QFile file(fileName);
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0)
    return 0;
  const int folderKind = data[0] % 3;
  QTemporaryDir root;
  const QString folder = folderKind == 1 ? root.filePath(QStringLiteral("missing")) : root.path();
  const QString fileName = QDir(folder).filePath(QString::fromLatin1(PluginSettingsFileName));
  if (folderKind != 1) {
    QFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(reinterpret_cast<const char*>(data + 1), qint64(size - 1)) !=
                                                qint64(size - 1))
      std::abort();
  }
  if (folderKind == 2)
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
  const QByteArray before = ReadAll(fileName);

  TPluginSettingsStorageBlockHelper helper(std::make_shared<TStandInUserDataFolder>(folder),
                                           std::make_shared<TStandInProductInfo>());
  std::map<QString, QString> read;
  try {
    read = ReadPluginSettings(fileName);
    helper.GetValue(QStringLiteral("fuzz"));
    helper.SetValue(QStringLiteral("fuzz.set"), QStringLiteral("value \"<&>\"\t"));
  } catch (const std::exception&) {
    // An unreadable file fails the entries and is never written over.
    helper.ReleaseSettings();
    if (ReadAll(fileName) != before)
      std::abort();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return 0;
  }
  bool written = true;
  try {
    helper.ReleaseSettings();
  } catch (const std::exception&) {
    written = false;
  }
  QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  if (!written) {
    if (ReadAll(fileName) != before || QDir(folder).entryList(QDir::Files | QDir::Hidden).size() > (before.isNull() ? 0 : 1))
      std::abort();
    return 0;
  }
  const std::map<QString, QString> again = ReadPluginSettings(fileName);
  const auto set = again.find(QStringLiteral("fuzz.set"));
  if (set == again.end() || set->second != QStringLiteral("value \"<&>\"\t"))
    std::abort();
  // Every name read comes back, unless the store folded it into another of the same letters.
  for (const auto& [name, value] : read)
    if (!again.contains(name) && std::none_of(again.begin(), again.end(), [&](const auto& entry) {
          return entry.first.compare(name, Qt::CaseInsensitive) == 0;
        }))
      std::abort();
  return 0;
}
