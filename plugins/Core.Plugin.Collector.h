#pragma once
// Finds plug-in libraries and learns their entry points: a library whose entry in the
// plug-in cache ("VPC") still matches its path and last-write time is registered from
// the cache without being loaded; every other library is asked to register.

#include "plugins/Core.Plugin.Registry.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class TPluginLoader;
class TStream;

// The configuration byte this build writes into the cache and expects from it: a cache
// written for another plug-in interface is ignored.
inline constexpr uint8_t PluginCacheConfiguration = VELMIRA_PLUGIN_ABI_VERSION;
inline constexpr uint8_t PluginCacheVersion = 8;

// SuperFastHash of the file's last-write time in UTC as UTF-16 "yyyymmddhhnnss";
// 0 when the time cannot be read.
uint32_t ModuleTimeChecksum(const QString& fileName);

class TPluginCollectorCacheItem : public TPluginRegistryItem {
public:
  using TPluginRegistryItem::TPluginRegistryItem;
  uint32_t FChecksum = 0;
};

// The cache file: what every library registered, keyed by "path:checksum".
class TPluginCollectorCache {
public:
  explicit TPluginCollectorCache(TPluginRegistry& registry);
  ~TPluginCollectorCache();

  // False, silently and keeping what it held, for a missing file or a foreign header
  // (magic, version, configuration); false, logged and emptied, for a damaged file.
  bool LoadFromFile(const QString& fileName, uint8_t configuration);
  // The same over a stream; `fileName` names it in the log.
  bool LoadFromStream(TStream& stream, uint8_t configuration, const QString& fileName);
  // Writes every cacheable library item of the registry, replacing the file atomically.
  bool ExportRegistry(const QString& fileName, uint8_t configuration);
  bool Contains(const QString& libraryPath) const;
  bool Contains(const QString& libraryPath, QString& key) const;
  // Adds a copy of every item cached under the key; names already registered are skipped.
  bool Register(const QString& key);
  void Clear();
  // The number of cached items.
  int32_t Count() const;

  static QString EntryKey(const QString& libraryPath, uint32_t checksum);

private:
  TPluginRegistry& FRegistry;
  std::map<QString, std::vector<std::unique_ptr<TPluginCollectorCacheItem>>> FEntries;

  bool ReadItems(TStream& stream, uint8_t configuration);
};

using TPluginCollectorSearchFileEvent = std::function<void(const QString& fileName)>;

class TPluginCollector {
public:
  TPluginCollector(TPluginRegistry& registry, TPluginLoader& loader);
  ~TPluginCollector();

  TPluginCollectorCache& Cache() { return *FCache; }

  // Registers one library, from the cache when its entry matches, otherwise by asking it.
  bool SearchFile(const QString& fileName);
  // SearchFile for every file matching the pattern (any letter case) in the folder and
  // its subfolders, in name order, each folder once; false when the folder does not exist.
  bool SearchDirectory(const QString& folder, const QString& pattern = QStringLiteral("*.plg"));

  TPluginCollectorSearchFileEvent FOnSearchFile;

private:
  TPluginRegistry& FRegistry;
  TPluginLoader& FLoader;
  std::unique_ptr<TPluginCollectorCache> FCache;
};
