#pragma once
// What the data access block and the blocks built on its data objects share: the data objects
// of the running call, the undo records made before their first write, the layer's pixels as
// the call's undo item holds them, and the checks made before a bitmap is allocated.

#include "core/Core.Container.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "plugins/blocks/Velmira.PluginHost.RecordStore.h"
#include "plugins/velmira_plugin.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <shared_mutex>
#include <unordered_map>

class ICheck;
class IPluginHostSession;
class IPluginHostUndo;
class IPluginLayerBlockHelper;
class TDataAccessData;
class TPixelLayer;
class TZTKBitmap;
class TZTKTileManager;
enum class TPixelDataItemContent : uint8_t;

class IPluginDataAccessBlockHelper {
public:
  virtual ~IPluginDataAccessBlockHelper();
  // The tiles of the layer's content in the call's undo item, recorded first when missing;
  // null without an item or layer, or for a layer outside the item's document.
  virtual std::shared_ptr<TZTKTileManager> GetUndoData(TPixelLayer* layer, TPixelDataItemContent content) = 0;
  // The data behind a data object of this call; null for anything else.
  virtual TDataAccessData* GetData(const void* data) = 0;
  // Before a write: records the data's layer once, when the data still needs it.
  virtual void PushUndoData(TDataAccessData& data) = 0;
  // The size accepted and the pixels' bytes in virtual memory.
  virtual bool CheckSizeAndMemory(int32_t width, int32_t height, TZTKColorFormat format) = 0;

  // A bitmap showing the layer's content as the undo item holds it, tiles the layer had never
  // filled reading as its fill colour; null when nothing is (or, with record, can be) recorded.
  virtual std::unique_ptr<TZTKBitmap> GetUndoBitmap(TPixelLayer* layer, TPixelDataItemContent content,
                                                    bool record) = 0;
  // Grows whenever a layer's tiles were recorded, which shares them with the undo item: whoever
  // took such a tile for writing before must take it anew, so that the engine copies it.
  virtual const std::atomic<uint64_t>& UndoPushes() const = 0;
  virtual void CountUndoPush() = 0;

  // A new data object of this call for data, or null for a null or empty bitmap.
  virtual pPluginDataObject AddData(const TPluginDataObject& prototype, std::unique_ptr<TDataAccessData> data) = 0;
  // Frees every data object of the call.
  virtual void ClearData() = 0;
  virtual std::size_t DataCount() const = 0;
};

class TPluginDataAccessBlockHelper : public IPluginDataAccessBlockHelper {
public:
  using Inject = TInject<IPluginHostUndo, IPluginHostSession, ICheck, IPluginLayerBlockHelper>;
  TPluginDataAccessBlockHelper(std::shared_ptr<IPluginHostUndo> undo, std::shared_ptr<IPluginHostSession> session,
                               std::shared_ptr<ICheck> check, std::shared_ptr<IPluginLayerBlockHelper> layerHelper);
  ~TPluginDataAccessBlockHelper() override;

  std::shared_ptr<TZTKTileManager> GetUndoData(TPixelLayer* layer, TPixelDataItemContent content) override;
  TDataAccessData* GetData(const void* data) override;
  void PushUndoData(TDataAccessData& data) override;
  bool CheckSizeAndMemory(int32_t width, int32_t height, TZTKColorFormat format) override;
  std::unique_ptr<TZTKBitmap> GetUndoBitmap(TPixelLayer* layer, TPixelDataItemContent content, bool record) override;
  const std::atomic<uint64_t>& UndoPushes() const override { return FUndoPushes; }
  void CountUndoPush() override { FUndoPushes.fetch_add(1, std::memory_order_acq_rel); }
  pPluginDataObject AddData(const TPluginDataObject& prototype, std::unique_ptr<TDataAccessData> data) override;
  void ClearData() override;
  std::size_t DataCount() const override;

private:
  std::shared_ptr<TZTKTileManager> FindUndoData(TPixelLayer* layer, TPixelDataItemContent content, bool record);

  std::shared_ptr<IPluginHostUndo> FUndo;
  std::shared_ptr<IPluginHostSession> FSession;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IPluginLayerBlockHelper> FLayerHelper;
  // The undo item is not guarded itself; a plug-in may write from several threads.
  std::recursive_mutex FUndoLock;
  std::atomic<uint64_t> FUndoPushes{0};
  mutable std::shared_mutex FDataLock;
  // The records, at addresses no later call's records take, and the data of each.
  TPluginRecordStore FRecords;
  std::unordered_map<const void*, std::unique_ptr<TDataAccessData>> FData;
};
