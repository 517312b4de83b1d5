/*
 * Keeps variants by the hash of their file name and moves them between memory and the cache file.
 * LoadCache makes one undecoded item per table entry, all reading from the FCache stream, and
 * GetVariant decodes an item when its file is asked for. Variants that come from elsewhere enter
 * through AddVariant. BuildCache works from the categories it is given and touches neither the
 * items nor FCache.
 */
#include "presets/Velmira.BrushLibrary.Cache.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.Logging.h"
#include "core/Core.MemoryStream.h"
#include "core/Core.StreamHelper.h"
#include "core/Core.Translation.Hash.h"
#include "presets/Velmira.BrushLibrary.Cache.FileFormat.h"
#include "presets/Velmira.BuildNumber.h"

#include <QFile>

#include <set>

int32_t BrushLibraryCacheVersion() { return VelmiraBuildNumber; }

TBrushLibraryCache::TBrushLibraryCache(TBrushVariantServices services, TBrushVariantReadOnlyRule readOnly,
                                       int32_t version)
    : FVersion(version), FCache(std::make_unique<TMemoryStream>()), FServices(std::move(services)),
      FReadOnly(std::move(readOnly)) {}

TBrushLibraryCache::~TBrushLibraryCache() = default;

uint32_t TBrushLibraryCache::KeyOf(const QString& fileName) {
  // The length is in bytes: 10 code units are hashed as 20 bytes. The path is not normalised, so
  // callers must spell it the same way each time.
  return SuperFastHash(fileName.utf16(), int32_t(fileName.size() * 2));
}

int32_t TBrushLibraryCache::ValidCount() const {
  int32_t count = 0;
  for (const auto& [key, item] : FItems)
    count += item->Valid() ? 1 : 0;
  return count;
}

void TBrushLibraryCache::Clear() {
  // The items hold raw pointers to the stream, so they must not outlive the one being replaced.
  FItems.clear();
  FCache = std::make_unique<TMemoryStream>();
}

bool TBrushLibraryCache::LoadCache(const QString& fileName) {
  QFile file(fileName);
  if (!file.exists())
    return false;
  Clear();
  if (!file.open(QIODevice::ReadOnly)) {
    TLog<TBrushLibraryCache>::Warning(QStringLiteral("Cannot open the brush cache %1").arg(fileName));
    return false;
  }
  const QByteArray bytes = file.readAll();
  std::vector<TCacheFileTableItem> table;
  if (!ReadBrushCacheTable(bytes, FVersion, table)) {
    TLog<TBrushLibraryCache>::Info(QStringLiteral("The brush cache %1 is not one of this version; it is rebuilt").arg(fileName));
    return false;
  }
  FCache = std::make_unique<TMemoryStream>(bytes);
  for (const TCacheFileTableItem& entry : table)
    if (!FItems.count(entry.Hash))
      FItems.emplace(entry.Hash,
                     std::make_unique<TBrushLibraryCacheItem>(FCache.get(), int64_t(entry.ItemPosition), FServices, FReadOnly));
  return true;
}

bool TBrushLibraryCache::BuildCache(const std::vector<std::shared_ptr<IBrushCategory>>& categories,
                                    const QString& fileName) {
  struct TEntry {
    uint32_t Key;
    QString FileName;
    const IBrushVariantAccess* Access;
  };
  std::vector<TEntry> entries;
  // Collisions must be known before the first record is written, hence the two passes. A set of
  // names lets one file listed twice still count as one name.
  std::map<uint32_t, std::set<QString>> namesOfKey;
  for (const std::shared_ptr<IBrushCategory>& category : categories)
    for (const std::shared_ptr<IBrushVariant>& variant : category->Variants()) {
      const auto* access = dynamic_cast<const IBrushVariantAccess*>(variant.get());
      if (!access)
        continue;
      const QString name = access->GetFileName();
      const uint32_t key = KeyOf(name);
      if (key == 0)
        continue;
      entries.push_back({key, name, access});
      namesOfKey[key].insert(name);
    }
  TMemoryStream stream;
  // Reserves the 11 header bytes; the final header overwrites them in place, so no offset shifts.
  WriteBrushCacheHeader(stream, {FVersion, 0});
  std::vector<TCacheFileTableItem> table;
  std::set<uint32_t> written;
  for (const TEntry& entry : entries) {
    // A key shared by two files would hand one file the other's record.
    if (namesOfKey[entry.Key].size() > 1 || written.count(entry.Key))
      continue;
    const int64_t keyPosition = stream.Position();
    TStreamHelper(stream).WriteCardinal(entry.Key);
    if (!entry.Access->SaveToStream(stream)) {
      // Cuts off the key and whatever part of the record was written, so the next entry starts
      // where this one did.
      stream.SetSize(keyPosition);
      stream.Seek(keyPosition, TSeekOrigin::Beginning);
      continue;
    }
    written.insert(entry.Key);
    // The first key lies at 11, so its record is listed at 15.
    table.push_back({entry.Key, uint32_t(keyPosition + 4)});
  }
  const int64_t tablePosition = stream.Position();
  WriteBrushCacheTable(stream, table);
  stream.Seek(0, TSeekOrigin::Beginning);
  WriteBrushCacheHeader(stream, {FVersion, int32_t(tablePosition)});
  const QByteArray bytes = stream.Bytes();
  // The file on disk is touched only now, so an exception while a record is written leaves the old
  // one alone.
  SaveFileAtomically(fileName, [&bytes](TStream& file) { file.WriteBuffer(bytes.constData(), bytes.size()); });
  return true;
}

bool TBrushLibraryCache::ContainsVariant(const QString& fileName) const { return FItems.count(KeyOf(fileName)) != 0; }

std::shared_ptr<TBrushVariant> TBrushLibraryCache::GetVariant(const QString& fileName) {
  const auto found = FItems.find(KeyOf(fileName));
  if (found == FItems.end())
    return nullptr;
  TBrushLibraryCacheItem& item = *found->second;
  // A variant held for another name stays in place; the caller just gets null for this one.
  if (item.Valid())
    return item.Variant()->GetFileName() == fileName ? item.Variant() : nullptr;
  std::shared_ptr<TBrushVariant> variant = item.LoadVariant(fileName);
  // Dropping the damaged item frees its key, so AddVariant can then store the variant read from
  // XML.
  if (!variant)
    FItems.erase(found);
  return variant;
}

void TBrushLibraryCache::AddVariant(const QString& fileName, std::shared_ptr<TBrushVariant> variant) {
  if (!variant)
    return;
  const uint32_t key = KeyOf(fileName);
  // A record not decoded yet also holds its key and blocks the new variant.
  if (!FItems.count(key))
    FItems.emplace(key, std::make_unique<TBrushLibraryCacheItem>(std::move(variant), FServices));
}

void TBrushLibraryCache::RemoveVariant(const std::shared_ptr<IBrushVariant>& variant) {
  // Searches by object, not by key, because a variant may have been relocated since it was stored.
  // Undecoded items have no object and are passed over.
  for (auto it = FItems.begin(); it != FItems.end(); ++it)
    if (it->second->Valid() && it->second->Variant().get() == variant.get()) {
      FItems.erase(it);
      return;
    }
}

void TBrushLibraryCache::RemoveVariants(const std::vector<std::shared_ptr<IBrushVariant>>& variants) {
  for (const std::shared_ptr<IBrushVariant>& variant : variants)
    RemoveVariant(variant);
}
