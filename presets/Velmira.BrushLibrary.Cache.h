#pragma once
// The brush cache: the binary records of the library's variants in one file of the user's data
// folder, keyed by a 32-bit hash of each variant's XML file name, so that a start builds the
// variants from records instead of parsing every XML file. The file is read once, whole, at
// start; records are decoded one variant at a time on first request. At shut-down the file is
// rebuilt from every variant the library holds. A file of another version, or one whose header
// or table does not fit its bytes, is ignored and the variants come from their XML files.
//
// Two file names whose keys collide would be served one record: such keys are never written,
// and a decoded variant is only handed out under its own file name.
//
// Not thread-safe: the brush library calls it under its own lock.

#include "core/contracts/Velmira.Interfaces.BrushLibrary.h"
#include "presets/Velmira.BrushLibrary.Cache.Item.h"

#include <QString>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

class TMemoryStream;

// A cache file of any other version is rejected: each build writes and reads its own.
int32_t BrushLibraryCacheVersion();

class TBrushLibraryCache {
public:
  TBrushLibraryCache(TBrushVariantServices services, TBrushVariantReadOnlyRule readOnly,
                     int32_t version = BrushLibraryCacheVersion());
  ~TBrushLibraryCache();
  TBrushLibraryCache(const TBrushLibraryCache&) = delete;
  TBrushLibraryCache& operator=(const TBrushLibraryCache&) = delete;

  // SuperFastHash over the UTF-16LE code units of the file name as given.
  static uint32_t KeyOf(const QString& fileName);

  int32_t Count() const { return int32_t(FItems.size()); }
  // How many items hold a variant (decoded or added).
  int32_t ValidCount() const;
  void Clear();
  // False, leaving the cache as it was, for a missing file; false with an empty cache for a
  // file that is not a valid cache of this version.
  bool LoadCache(const QString& fileName);
  // Writes every variant of the categories, in order, atomically; raises the file system's
  // error. The items in memory stay as they are.
  bool BuildCache(const std::vector<std::shared_ptr<IBrushCategory>>& categories, const QString& fileName);
  bool ContainsVariant(const QString& fileName) const;
  // The cached variant of the file, or null: for a key not held, a record that cannot be decoded
  // (the item is dropped) or a variant that another file name already holds under this key.
  std::shared_ptr<TBrushVariant> GetVariant(const QString& fileName);
  // Keeps the variant under the file's key, unless it is null or the key is held already.
  void AddVariant(const QString& fileName, std::shared_ptr<TBrushVariant> variant);
  // Drops the first item whose variant is this very object.
  void RemoveVariant(const std::shared_ptr<IBrushVariant>& variant);
  void RemoveVariants(const std::vector<std::shared_ptr<IBrushVariant>>& variants);

private:
  std::map<uint32_t, std::unique_ptr<TBrushLibraryCacheItem>> FItems;
  const int32_t FVersion;
  std::unique_ptr<TMemoryStream> FCache;
  const TBrushVariantServices FServices;
  const TBrushVariantReadOnlyRule FReadOnly;
};
