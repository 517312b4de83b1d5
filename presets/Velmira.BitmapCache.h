#pragma once
// The preview bitmap cache over one file that stays open while the program runs. The record
// headers are read once at Initialize and kept in file order, with an index from (group, id,
// width, height) to the first record of that key; pictures are read only when asked for.
// Freed slots are reused first fit, never split; the file is never compacted.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BitmapCache.h"
#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"
#include "presets/Velmira.BitmapCache.FileFormat.h"

#include <QFile>

#include <map>
#include <memory>
#include <tuple>
#include <vector>

struct TBitmapCacheEntry {
  TBitmapCacheGroup Group = TBitmapCacheGroup::Deleted;
  QUuid ID;
  uint16_t Width = 0;
  uint16_t Height = 0;
  uint32_t Size = 0;
  // The offset of the data slot, just behind the record header.
  uint64_t StreamPos = 0;
};

class TBitmapCache : public IBitmapCache {
public:
  // The largest side a stored picture may have.
  static constexpr int32_t MaxSide = 65535;
  // Data is copied into the file in blocks of this size.
  static constexpr int64_t BlockSize = 1 << 20;

  using Inject = TInject<IPreviewImaging>;
  explicit TBitmapCache(std::shared_ptr<IPreviewImaging> imaging);

  bool Initialize(const QString& fileName) override;
  bool Exists(TBitmapCacheGroup group, const QUuid& id, QSize size) const override;
  bool Add(TBitmapCacheGroup group, const QUuid& id, const TPresetPreviewBitmap& bitmap) override;
  std::optional<TPresetPreviewBitmap> Get(TBitmapCacheGroup group, const QUuid& id, QSize size) override;
  bool Update(TBitmapCacheGroup group, const QUuid& id, const TPresetPreviewBitmap& bitmap) override;
  bool Delete(TBitmapCacheGroup group, const QUuid& id) override;
  bool Clear() override;

  bool HasFile() const { return FFile != nullptr; }
  // Add and Update of a picture already encoded as PNG, of that size.
  bool AddEncoded(TBitmapCacheGroup group, const QUuid& id, QSize size, const QByteArray& png);
  bool UpdateEncoded(TBitmapCacheGroup group, const QUuid& id, QSize size, const QByteArray& png);
  // Whether a picture of that size may be stored at all.
  static bool Storable(TBitmapCacheGroup group, const TPresetPreviewBitmap& bitmap);
  const std::vector<TBitmapCacheEntry>& Entries() const { return FEntries; }

private:
  using TKey = std::tuple<uint8_t, QUuid, int32_t, int32_t>;
  static TKey KeyOf(const TBitmapCacheEntry& entry);
  // The index of the first record of the key; -1 for none.
  int64_t Find(TBitmapCacheGroup group, const QUuid& id, QSize size) const;
  void ReadRecords();
  void Reset();
  bool WriteAt(int64_t offset, const QByteArray& bytes);
  bool WriteHeaderOf(const TBitmapCacheEntry& entry);
  void Free(size_t index);

  const std::shared_ptr<IPreviewImaging> FImaging;
  std::unique_ptr<QFile> FFile;
  std::vector<TBitmapCacheEntry> FEntries;
  std::map<TKey, size_t> FIndex;
};
