/*
 * Keeps the plug-in settings in a map that mirrors one section of an XML file. The first get or
 * set loads the map, later ones work in memory, and ReleaseSettings writes it back if something
 * was set and then starts afresh. Saving builds the file from the map alone, so the map must have
 * been loaded before it is changed.
 */
#include "plugins/blocks/Velmira.PluginHost.SettingsStorageBlock.Helper.h"

#include "core/Core.Logging.h"
#include "core/contracts/Velmira.Interfaces.ProductInfo.h"
#include "core/contracts/Velmira.Interfaces.UserDataFolder.h"

#include <QDir>
#include <QFileInfo>

#include <utility>

TPluginSettingsXMLParser::TPluginSettingsXMLParser(const QString& version, const QString& fileName, bool parseFile)
    : TCustomXMLParser(TXMLDefinition{QStringLiteral("<!-- Velmira %1 Plugin Settings -->").arg(version),
                                      QStringLiteral("Velmira-Plugin-Settings")},
                       fileName, parseFile) {}

IPluginSettingsStorageBlockHelper::~IPluginSettingsStorageBlockHelper() = default;

std::map<QString, QString> ReadPluginSettings(const QString& fileName) {
  std::map<QString, QString> settings;
  // No file yet is the normal state before the first save, so it gives an empty map and no error.
  if (!QFileInfo(fileName).isFile())
    return settings;
  // The header's version plays no part in reading.
  const TPluginSettingsXMLParser parser(QString(), fileName, true);
  const TXMLEntry* section = parser.GetEntry(QString::fromLatin1(PluginSettingsSection));
  if (!section)
    return settings;
  for (const TXMLItem& item : section->Items())
    if (!settings.emplace(item.Name(), item.Value()).second)
      // A hand-edited file may hold a name twice; refusing the file would lose every setting.
      TLog<TPluginSettingsStorageBlockHelper>::Warning("The setting \"%s\" is held twice in \"%s\"; the second is skipped",
                                                       item.Name(), fileName);
  return settings;
}

TPluginSettingsStorageBlockHelper::TPluginSettingsStorageBlockHelper(std::shared_ptr<IUserDataFolder> folder,
                                                                     std::shared_ptr<IProductInfo> product)
    : FFolder(std::move(folder)), FProduct(std::move(product)) {}

TPluginSettingsStorageBlockHelper::~TPluginSettingsStorageBlockHelper() = default;

QString TPluginSettingsStorageBlockHelper::FileName() const {
  return QDir(FFolder->Path()).filePath(QString::fromLatin1(PluginSettingsFileName));
}

QString TPluginSettingsStorageBlockHelper::Version() const {
  return QStringLiteral("%1.%2").arg(FProduct->VersionMajor()).arg(FProduct->VersionMinor());
}

void TPluginSettingsStorageBlockHelper::EnsureLoaded() {
  if (FLoaded)
    return;
  LoadSettings();
  // Set after the load, so that a read that raises leaves the flag false and the next call reads
  // again.
  FLoaded = true;
}

void TPluginSettingsStorageBlockHelper::LoadSettings() { FSettings = ReadPluginSettings(FileName()); }

void TPluginSettingsStorageBlockHelper::SaveSettings(const std::map<QString, QString>& settings) const {
  // The last argument is false: the old content is not parsed, and settings absent from the map
  // are not carried over.
  TPluginSettingsXMLParser parser(Version(), FileName(), false);
  const QString section = QString::fromLatin1(PluginSettingsSection);
  for (const auto& [name, value] : settings)
    parser.WriteString(section, name, value);
  parser.UpdateFile();
}

QString TPluginSettingsStorageBlockHelper::GetValue(const QString& name) {
  EnsureLoaded();
  const auto it = FSettings.find(name);
  // A name not held gives a null QString, which is also empty; callers testing isEmpty cannot tell
  // it from a stored empty text.
  return it == FSettings.end() ? QString() : it->second;
}

void TPluginSettingsStorageBlockHelper::SetValue(const QString& name, const QString& value) {
  // Loading first matters even for a plain write: without it, the save would hold just the new
  // name and drop the others.
  EnsureLoaded();
  FSettings[name] = value;
  FModified = true;
}

void TPluginSettingsStorageBlockHelper::ReleaseSettings() {
  const bool modified = FModified;
  // The map is moved out and both flags are cleared before the write, because SaveSettings can
  // raise; the next call then starts from the file and not from stale values.
  const std::map<QString, QString> settings = std::exchange(FSettings, {});
  FLoaded = false;
  FModified = false;
  if (modified)
    SaveSettings(settings);
}
