#pragma once
// The preview bitmap cache as the program uses it: a picture added is there at once, from
// memory, and is encoded and written into the cache file on a thread of its own, so that the
// main thread never waits for PNG encoding or the disk while palettes ask for previews. Called
// from the main thread, as the file cache is; the writer touches the file cache under a lock.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.BitmapCache.h"
#include "core/contracts/Velmira.Interfaces.PreviewImaging.h"
#include "presets/Velmira.BitmapCache.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <thread>
#include <tuple>

class TBesideBitmapCache : public IBitmapCache {
public:
  using Inject = TInject<IPreviewImaging>;
  explicit TBesideBitmapCache(std::shared_ptr<IPreviewImaging> imaging);
  // Writes what is still waiting, then stops the writer.
  ~TBesideBitmapCache() override;
  TBesideBitmapCache(const TBesideBitmapCache&) = delete;
  TBesideBitmapCache& operator=(const TBesideBitmapCache&) = delete;

  bool Initialize(const QString& fileName) override;
  bool Exists(TBitmapCacheGroup group, const QUuid& id, QSize size) const override;
  // True when the picture is kept: it is written later; a write that fails loses only it.
  bool Add(TBitmapCacheGroup group, const QUuid& id, const TPresetPreviewBitmap& bitmap) override;
  std::optional<TPresetPreviewBitmap> Get(TBitmapCacheGroup group, const QUuid& id, QSize size) override;
  bool Update(TBitmapCacheGroup group, const QUuid& id, const TPresetPreviewBitmap& bitmap) override;
  // A picture still waiting is dropped with the ones in the file.
  bool Delete(TBitmapCacheGroup group, const QUuid& id) override;
  bool Clear() override;

  // Returns once every picture added so far is in the file (or its write failed).
  void WaitWritten();
  // How many pictures wait to be written.
  size_t Waiting() const;

private:
  using TKey = std::tuple<uint8_t, QUuid, int32_t, int32_t>;
  struct TPending {
    TPresetPreviewBitmap Bitmap;
    // Which of the key's adds this is: a later add or a delete makes an earlier write moot.
    uint64_t Serial = 0;
  };
  static TKey KeyOf(TBitmapCacheGroup group, const QUuid& id, QSize size);
  void Keep(const TKey& key, const TPresetPreviewBitmap& bitmap);
  void Write();

  const std::shared_ptr<IPreviewImaging> FImaging;
  mutable std::mutex FLock;
  std::condition_variable FChanged;
  TBitmapCache FFile;
  std::map<TKey, TPending> FPending;
  std::deque<std::pair<TKey, uint64_t>> FQueue;
  uint64_t FSerial = 0;
  // The writer holds a picture it took from the queue and has not written yet.
  bool FWriting = false;
  bool FStop = false;
  std::thread FWriter;
};

void RegisterBesideBitmapCacheTypes();
