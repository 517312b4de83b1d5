#pragma once
// The plug-ins' own settings between program runs: names and text values in "Plugin
// Settings.xml" in the user's data folder, read at the first get or set of a plug-in call and
// written at its end when something was set. All plug-ins share one space of names.

#include "core/Core.Container.h"
#include "core/Core.XMLParser.h"

#include <QString>

#include <map>
#include <memory>

class IProductInfo;
class IUserDataFolder;

inline constexpr char PluginSettingsFileName[] = "Plugin Settings.xml";
inline constexpr char PluginSettingsSection[] = "Data";

// The store's header and root for the plug-in settings file.
class TPluginSettingsXMLParser : public TCustomXMLParser {
public:
  // The version is the program's "major.minor".
  TPluginSettingsXMLParser(const QString& version, const QString& fileName, bool parseFile);
};

class IPluginSettingsStorageBlockHelper {
public:
  virtual ~IPluginSettingsStorageBlockHelper();
  // Both read the file first when it was not read since the last release; a file that cannot
  // be read raises, and the next call tries again.
  virtual QString GetValue(const QString& name) = 0;
  virtual void SetValue(const QString& name, const QString& value) = 0;
  // Writes the file when a value was set, then forgets everything, also when the write
  // failed, which raises.
  virtual void ReleaseSettings() = 0;
};

class TPluginSettingsStorageBlockHelper : public IPluginSettingsStorageBlockHelper {
public:
  using Inject = TInject<IUserDataFolder, IProductInfo>;
  TPluginSettingsStorageBlockHelper(std::shared_ptr<IUserDataFolder> folder, std::shared_ptr<IProductInfo> product);
  ~TPluginSettingsStorageBlockHelper() override;

  QString GetValue(const QString& name) override;
  void SetValue(const QString& name, const QString& value) override;
  void ReleaseSettings() override;

  QString FileName() const;

private:
  void EnsureLoaded();
  void LoadSettings();
  void SaveSettings(const std::map<QString, QString>& settings) const;
  QString Version() const;

  std::shared_ptr<IUserDataFolder> FFolder;
  std::shared_ptr<IProductInfo> FProduct;
  // Names compare exactly, letter case included.
  std::map<QString, QString> FSettings;
  bool FLoaded = false;
  bool FModified = false;
};

// Reads the settings of a file as the helper does: the items of its "Data" section in file
// order, a name held twice keeping its first value with a warning. A missing file holds none.
std::map<QString, QString> ReadPluginSettings(const QString& fileName);
