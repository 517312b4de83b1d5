/*
 * Finds plug-in libraries on disk and brings their plug-ins into the registry, loading a library
 * only when the cache has no entry for its path and modification time. SearchDirectory walks a
 * folder and passes the matches to SearchFile, which asks the cache first and the loader second.
 * The cache is filled from a file by LoadFromFile or LoadFromStream, while ExportRegistry writes
 * that file from the registry, not from the cache's own entries. The cache therefore has to be
 * loaded before a search to spare any loading, and exported after it to include what the search
 * found.
 */
#include "plugins/Core.Plugin.Collector.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.FileStream.h"
#include "core/Core.Logging.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "core/Core.Translation.Hash.h"
#include "plugins/Core.Plugin.Loader.h"
#include "plugins/Core.Plugin.Strings.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QUtf8StringView>

#include <sys/stat.h>

#include <algorithm>
#include <ctime>

namespace {

constexpr char CacheMagic[3] = {'V', 'P', 'C'};
// Checksum, two empty strings with their lengths, kind, four sets, five empty entries.
constexpr int64_t MinItemSize = 4 + 2 + 2 + 4 + 4 + 2 * PluginEntryCount;

// Raised for content that reads well but makes no sense; the two load methods catch it together
// with the stream's own errors.
class EPluginCacheError : public EStreamError {
public:
  using EStreamError::EStreamError;
};

// Field readers that check every length against the bytes left before they allocate.
// The count of bytes left is kept here: asking a file stream for its position would
// drop its read buffer at every field.
class TCacheReader {
public:
  // Counts from the stream's present position, so the cache data may start in the middle of a
  // stream, but is taken to run to its end.
  explicit TCacheReader(TStream& stream)
      : FStream(stream), FHelper(stream), FLeft(stream.Size() - stream.Position()) {}

  int64_t BytesLeft() const { return FLeft; }

  void ReadBuffer(void* buffer, int64_t count) {
    Take(count);
    FStream.ReadBuffer(buffer, count);
  }
  uint8_t ReadByte() {
    Take(1);
    return FHelper.ReadByte();
  }
  uint16_t ReadWord() {
    Take(2);
    return FHelper.ReadWord();
  }
  int32_t ReadInteger() {
    Take(4);
    return FHelper.ReadInteger();
  }
  uint32_t ReadCardinal() {
    Take(4);
    return FHelper.ReadCardinal();
  }

  // A 16-bit count of bytes, then the bytes. The count is charged against what is left before the
  // array is allocated.
  QByteArray ReadName() {
    const uint16_t length = ReadWord();
    Take(length);
    QByteArray name(length, Qt::Uninitialized);
    FStream.ReadBuffer(name.data(), length);
    if (!QUtf8StringView(name).isValidUtf8())
      throw EPluginCacheError("an item name is not UTF-8");
    return name;
  }

  // A 16-bit count of UTF-16 units, then two bytes for each, low byte first.
  QString ReadText() {
    const uint16_t length = ReadWord();
    Take(int64_t(length) * 2);
    QByteArray bytes(int64_t(length) * 2, Qt::Uninitialized);
    FStream.ReadBuffer(bytes.data(), bytes.size());
    QString text(length, Qt::Uninitialized);
    // The bytes are made unsigned before they are joined, as a negative char would set the upper
    // bits: AC 20 in hex gives 0x20AC.
    for (int i = 0; i < length; ++i)
      text[i] = QChar(static_cast<char16_t>(uint8_t(bytes[2 * i]) | uint8_t(bytes[2 * i + 1]) << 8));
    return text;
  }

private:
  TStream& FStream;
  TStreamHelper FHelper;
  int64_t FLeft;

  // Throws before the count changes, so it never goes below zero.
  void Take(int64_t bytes) {
    if (bytes > FLeft)
      throw EStreamReadError();
    FLeft -= bytes;
  }
};

// Whether every string of the item fits a 16-bit length field.
bool Cacheable(const TPluginRegistryItem& item) {
  // The name is measured in bytes and the other texts in UTF-16 units, just as ReadName and
  // ReadText count them.
  if (item.FName.size() > MaxCountedStringLength || item.FModule.Path.size() > MaxCountedStringLength)
    return false;
  return std::all_of(item.FEntries.begin(), item.FEntries.end(),
                     [](const QString& text) { return text.size() <= MaxCountedStringLength; });
}

// Always goes to the start of the stream and has a fixed length of 12 bytes: magic 3, version 1,
// count 4, configuration 1, reserved 3. ExportRegistry relies on this to overwrite it once the
// count is known.
void WriteHeader(TStream& stream, int32_t count, uint8_t configuration) {
  TStreamHelper out(stream);
  stream.SetPosition(0);
  stream.WriteBuffer(CacheMagic, sizeof(CacheMagic));
  out.WriteByte(PluginCacheVersion);
  out.WriteInteger(count);
  out.WriteByte(configuration);
  const uint8_t reserved[3] = {0, 0, 0};
  stream.WriteBuffer(reserved, sizeof(reserved));
}

// The order and widths here must match the loop in ReadItems. The checksum is passed in because a
// registry item has none of its own.
void WriteItem(TStreamHelper& out, const TPluginRegistryItem& item, uint32_t checksum) {
  out.WriteCardinal(checksum);
  out.WriteAnsiString(item.FName);
  out.WriteUnicodeString(item.FModule.Path);
  out.WriteInteger(static_cast<int32_t>(item.FKind));
  // Each of the four sets takes one byte, so only members in its lowest eight bits are stored.
  out.WriteByte(static_cast<uint8_t>(item.FProperties.Bits()));
  out.WriteByte(static_cast<uint8_t>(item.FSelectors.Bits()));
  out.WriteByte(static_cast<uint8_t>(item.FColorModes.Bits()));
  out.WriteByte(static_cast<uint8_t>(item.FFeatures.Bits()));
  for (const QString& text : item.FEntries)
    out.WriteUnicodeString(text);
}

// Every file matching `pattern` under `folder`, in name order, folders walked once each.
void CollectFiles(const QString& folder, const QRegularExpression& pattern, QSet<QString>& visited,
                  const std::function<void(const QString&)>& found) {
  // The canonical path has links resolved, so a folder reached again through a link, even one
  // pointing to its own parent, is walked once and the recursion ends.
  const QString canonical = QFileInfo(folder).canonicalFilePath();
  if (canonical.isEmpty() || visited.contains(canonical))
    return;
  visited.insert(canonical);
  QFileInfoList entries = QDir(folder).entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDir::NoSort);
  // Sorted by name so that libraries are met in the same order whatever order the file system
  // lists them in. Files and folders are sorted together, so a folder's content comes at the
  // folder's place.
  std::sort(entries.begin(), entries.end(),
            [](const QFileInfo& a, const QFileInfo& b) { return a.fileName() < b.fileName(); });
  for (const QFileInfo& entry : entries) {
    if (entry.isDir())
      CollectFiles(entry.absoluteFilePath(), pattern, visited, found);
    else if (pattern.match(entry.fileName()).hasMatch())
      found(entry.absoluteFilePath());
  }
}

}  // namespace

// Hashes the modification time, not the content: the UTC time in whole seconds as 14 digits, so
// the start of 1970 is hashed as "19700101000000". UTC keeps the value independent of the local
// time zone. A file that cannot be examined gives 0.
uint32_t ModuleTimeChecksum(const QString& fileName) {
  struct stat info {};
  if (fileName.isEmpty() || stat(QFile::encodeName(fileName).constData(), &info) != 0)
    return 0;
  const time_t seconds = info.st_mtim.tv_sec;
  struct tm utc {};
  if (!gmtime_r(&seconds, &utc))
    return 0;
  const QString text = QString::asprintf("%04d%02d%02d%02d%02d%02d", utc.tm_year + 1900, utc.tm_mon + 1,
                                         utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return SuperFastHash(text);
}

// ====================================================================================
// TPluginCollectorCache

TPluginCollectorCache::TPluginCollectorCache(TPluginRegistry& registry) : FRegistry(registry) {}

TPluginCollectorCache::~TPluginCollectorCache() = default;

// The checksum is written as a signed number: 4294967295 for "/p/a.so" gives "/p/a.so:-1". Since
// the time is part of the key, a library changed on disk no longer finds its old entry.
QString TPluginCollectorCache::EntryKey(const QString& libraryPath, uint32_t checksum) {
  return libraryPath + QLatin1Char(':') + QString::number(static_cast<int32_t>(checksum));
}

// The handler here is for a file that cannot be opened; errors in its content are already caught
// by LoadFromStream. A missing file is no error and is not logged.
bool TPluginCollectorCache::LoadFromFile(const QString& fileName, uint8_t configuration) {
  if (fileName.isEmpty() || !QFileInfo::exists(fileName))
    return false;
  try {
    TFileStream stream(fileName, TFileMode::Read);
    return LoadFromStream(stream, configuration, fileName);
  } catch (const std::exception& e) {
    TLog<TPluginCollectorCache>::Error(e, Format("Failed to load from file %s", fileName));
  }
  Clear();
  return false;
}

bool TPluginCollectorCache::LoadFromStream(TStream& stream, uint8_t configuration, const QString& fileName) {
  try {
    return ReadItems(stream, configuration);
  } catch (const std::exception& e) {
    TLog<TPluginCollectorCache>::Error(e, Format("Failed to load from file %s", fileName));
  }
  // An exception empties the whole cache, including entries from an earlier load, so the libraries
  // concerned are loaded afresh.
  Clear();
  return false;
}

bool TPluginCollectorCache::ReadItems(TStream& stream, uint8_t configuration) {
  TCacheReader in(stream);
  char magic[3];
  in.ReadBuffer(magic, sizeof(magic));
  const uint8_t version = in.ReadByte();
  const int32_t count = in.ReadInteger();
  const uint8_t stored = in.ReadByte();
  // Another version or configuration is an ordinary case: it answers false without a log entry
  // and, unlike an exception, leaves entries held before in place.
  if (!std::equal(magic, magic + 3, CacheMagic) || version != PluginCacheVersion || stored != configuration)
    return false;
  // Skips the three reserved bytes of the header.
  in.ReadByte();
  in.ReadWord();
  // The count is only believed as far as the bytes could hold it.
  if (count < 0 || int64_t(count) * MinItemSize > in.BytesLeft())
    throw EPluginCacheError(Format("the item count %d does not match the file", count));
  // Gathered apart from FEntries, so that an exception halfway adds none of this file's items.
  decltype(FEntries) entries;
  for (int32_t i = 0; i < count; ++i) {
    auto item = std::make_unique<TPluginCollectorCacheItem>();
    item->FChecksum = in.ReadCardinal();
    item->FName = in.ReadName();
    // Only library modules are written by ExportRegistry, so the verb is not in the file and is
    // supplied here.
    item->FModule = TPluginModule{TPluginModuleVerb::Lib, in.ReadText()};
    const int32_t kind = in.ReadInteger();
    if (kind < 0 || kind >= PluginKindCount)
      throw EPluginCacheError(Format("item %d has the unknown kind %d", i, kind));
    item->FKind = static_cast<TPluginKind>(kind);
    // Internal is never cached: a file cannot make a library look like program code.
    item->FProperties = TPluginProperties::FromBits(in.ReadByte() & PluginPropertiesMask);
    item->FSelectors = TPluginSelectors::FromBits(in.ReadByte() & PluginSelectorsMask);
    item->FColorModes = TPluginColorModes::FromBits(in.ReadByte());
    item->FFeatures = TPluginFeatures::FromBits(in.ReadByte() & PluginFeaturesMask);
    for (QString& text : item->FEntries)
      text = in.ReadText();
    // A library can hold several plug-ins; they share one key and keep the order they have in the
    // file.
    entries[EntryKey(item->FModule.Path, item->FChecksum)].push_back(std::move(item));
  }
  for (auto& [key, items] : entries) {
    // Appends to a list already there, so a second load adds to the first instead of replacing it.
    auto& list = FEntries[key];
    for (auto& item : items)
      list.push_back(std::move(item));
  }
  return true;
}

bool TPluginCollectorCache::ExportRegistry(const QString& fileName, uint8_t configuration) {
  try {
    TMemoryStream stream;
    TStreamHelper out(stream);
    // Reserves the header's place with a count of 0; skipped items make the true count known only
    // after the loop.
    WriteHeader(stream, 0, configuration);
    // One look at the file time per library. It also gives all plug-ins of a library the same
    // checksum, and so the same key, even if the file changes during the export.
    std::map<QString, uint32_t> checksums;
    int32_t count = 0;
    for (const TPluginRegistryItem* item : FRegistry.GetItems()) {
      if (item->FProperties.Contains(TPluginProperty::NoCaching) || item->FModule.Verb != TPluginModuleVerb::Lib)
        continue;
      if (!Cacheable(*item)) {
        TLog<TPluginCollectorCache>::Warning("Not caching %s: a text is longer than %d characters",
                                             PrintablePluginName(item->FName), MaxCountedStringLength);
        continue;
      }
      auto [it, added] = checksums.try_emplace(item->FModule.Path, 0);
      if (added)
        it->second = ModuleTimeChecksum(item->FModule.Path);
      WriteItem(out, *item, it->second);
      ++count;
    }
    WriteHeader(stream, count, configuration);
    const QByteArray bytes = stream.Bytes();
    // The data is built fully in memory before the file is touched, so a failure while items are
    // written leaves an existing cache file alone.
    SaveFileAtomically(fileName, [&bytes](TStream& file) { file.WriteBuffer(bytes.constData(), bytes.size()); });
    return true;
  } catch (const std::exception& e) {
    TLog<TPluginCollectorCache>::Error(e, Format("Failed to save to file %s", fileName));
  }
  return false;
}

bool TPluginCollectorCache::Contains(const QString& libraryPath) const {
  QString key;
  return Contains(libraryPath, key);
}

// Sets the key even when the answer is false. SearchFile passes it on to Register, which spares a
// second look at the file time and keeps both steps on the same entry.
bool TPluginCollectorCache::Contains(const QString& libraryPath, QString& key) const {
  key = EntryKey(libraryPath, ModuleTimeChecksum(libraryPath));
  return FEntries.contains(key);
}

bool TPluginCollectorCache::Register(const QString& key) {
  auto it = FEntries.find(key);
  if (it == FEntries.end())
    return false;
  for (const auto& cached : it->second) {
    // Copies only the registry part of the cached item, without its checksum. The cache keeps its
    // own object, so the entry can be registered again later.
    auto item = std::make_unique<TPluginRegistryItem>(static_cast<const TPluginRegistryItem&>(*cached));
    FRegistry.Add(item);
  }
  return true;
}

void TPluginCollectorCache::Clear() {
  FEntries.clear();
}

int32_t TPluginCollectorCache::Count() const {
  int32_t count = 0;
  for (const auto& [key, items] : FEntries)
    count += static_cast<int32_t>(items.size());
  return count;
}

// ====================================================================================
// TPluginCollector

TPluginCollector::TPluginCollector(TPluginRegistry& registry, TPluginLoader& loader)
    : FRegistry(registry), FLoader(loader), FCache(std::make_unique<TPluginCollectorCache>(registry)) {}

TPluginCollector::~TPluginCollector() = default;

// True when the library's plug-ins were registered from the cache or by the library itself. A
// library that declines and one whose loading throws both give false and a log entry, so a search
// goes on with the next file.
bool TPluginCollector::SearchFile(const QString& fileName) {
  const QFileInfo info(fileName);
  if (fileName.isEmpty() || !info.exists() || info.isDir())
    return false;
  // The loader takes absolute paths only, and the cache keys on the same path.
  const QString path = QDir::cleanPath(info.absoluteFilePath());
  // Called before the cache is asked, so the listener hears of cached libraries as well.
  if (FOnSearchFile)
    FOnSearchFile(path);
  QString key;
  if (FCache->Contains(path, key))
    return FCache->Register(key);
  try {
    if (FLoader.PluginMain(path, PLUGIN_SELECTOR_REGISTER))
      return true;
    TLog<TPluginCollector>::Warning("%s did not register", path);
  } catch (const std::exception& e) {
    TLog<TPluginCollector>::Error(e, Format("Failed to load file %s", path));
  }
  return false;
}

// True means that the folder was searched, not that anything was registered: the results of the
// single files are not passed on. The pattern is matched against file names only, ignoring case,
// and subfolders are entered whatever their names.
bool TPluginCollector::SearchDirectory(const QString& folder, const QString& pattern) {
  if (folder.isEmpty() || !QFileInfo(folder).isDir())
    return false;
  const QRegularExpression expression = QRegularExpression::fromWildcard(pattern, Qt::CaseInsensitive);
  QSet<QString> visited;
  CollectFiles(QDir(folder).absolutePath(), expression, visited, [this](const QString& file) { SearchFile(file); });
  return true;
}
