/*
 * Keeps the data objects of the running call and the undo records their writes need. AddData
 * registers a record with its data, GetData finds the data again from the pointer a plug-in
 * passes, and ClearData ends them all. Before a write, PushUndoData records the layer once and
 * then drops the data's NeedUndo option. Undo work runs under FUndoLock and the object table under
 * FDataLock; no method here takes both.
 */
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Helper.h"

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "plugins/Velmira.PluginHost.Session.h"
#include "plugins/Velmira.PluginHost.Undo.h"
#include "plugins/blocks/Velmira.PluginHost.DataAccessBlock.Data.h"
#include "plugins/blocks/Velmira.PluginHost.LayerBlock.Helper.h"

#include <cstring>
#include <utility>

IPluginDataAccessBlockHelper::~IPluginDataAccessBlockHelper() = default;

TPluginDataAccessBlockHelper::TPluginDataAccessBlockHelper(std::shared_ptr<IPluginHostUndo> undo,
                                                           std::shared_ptr<IPluginHostSession> session,
                                                           std::shared_ptr<ICheck> check,
                                                           std::shared_ptr<IPluginLayerBlockHelper> layerHelper)
    : FUndo(std::move(undo)),
      FSession(std::move(session)),
      FCheck(std::move(check)),
      FLayerHelper(std::move(layerHelper)) {}

TPluginDataAccessBlockHelper::~TPluginDataAccessBlockHelper() = default;

// Looks for an existing record and, only when record is true, makes one. With record false the
// undo item is left as it is.
std::shared_ptr<TZTKTileManager> TPluginDataAccessBlockHelper::FindUndoData(TPixelLayer* layer,
                                                                           TPixelDataItemContent content,
                                                                           bool record) {
  std::lock_guard lock(FUndoLock);
  THistoryItem* item = FUndo ? FUndo->GetItem() : nullptr;
  // The item restores into its own document only.
  if (!item || !layer || FUndo->GetDocument() != FLayerHelper->GetDocumentData(layer))
    return nullptr;
  THistoryItemPixelLayerDataData& pixels = item->PixelLayerData();
  // An earlier record wins, so the pixels kept are those from before the first write, not from a
  // later state.
  if (std::shared_ptr<TZTKTileManager> found = pixels.GetData(layer, content))
    return found;
  if (!record)
    return nullptr;
  pixels.Push(layer, content, TRect{});
  // The push has just shared the layer's tiles with the undo item; without the count, holders of
  // tiles taken for writing would not know to take them anew.
  CountUndoPush();
  FUndo->Changed();
  // Asked again, because the tiles exist in the item only since the push.
  return pixels.GetData(layer, content);
}

std::shared_ptr<TZTKTileManager> TPluginDataAccessBlockHelper::GetUndoData(TPixelLayer* layer,
                                                                          TPixelDataItemContent content) {
  return FindUndoData(layer, content, true);
}

std::unique_ptr<TZTKBitmap> TPluginDataAccessBlockHelper::GetUndoBitmap(TPixelLayer* layer,
                                                                       TPixelDataItemContent content, bool record) {
  // The undo lock is free again once this returns; the shared pointer keeps the recorded tiles
  // alive while they are mapped.
  const std::shared_ptr<TZTKTileManager> tiles = FindUndoData(layer, content, record);
  if (!tiles || tiles->Width() == 0 || tiles->Height() == 0)
    return nullptr;
  // The record leaves the slots of tiles the layer had never filled empty: the new bitmap
  // shares the recorded tiles and fills the others from the layer's fill colour on demand.
  const TZTKBitmap& source = content == TPixelDataItemContent::Impasto ? layer->Impasto() : layer->Pixel();
  auto bitmap = std::make_unique<TZTKBitmap>();
  bitmap->SetFillColor(source.FillColor());
  bitmap->SetSize(tiles->Width(), tiles->Height(), tiles->ColorFormat());
  bitmap->TileManager()->MapTiles(*tiles, 0, 0, tiles->Width(), tiles->Height(), true);
  return bitmap;
}

TDataAccessData* TPluginDataAccessBlockHelper::GetData(const void* data) {
  if (!data)
    return nullptr;
  std::shared_lock lock(FDataLock);
  // The pointer is looked up as a bare address before anything is read through it, so a stray
  // pointer is never dereferenced. A plug-in's own copy of a record lies at another address and is
  // not found.
  const auto found = FData.find(data);
  if (found == FData.end())
    return nullptr;
  uint64_t id;
  // The record is memory the plug-in can write, so its ID is checked against the address of the
  // data. An altered or zeroed ID yields null. The lock ends with this method, so the result is
  // valid only until ClearData.
  std::memcpy(&id, &static_cast<const TPluginDataObject*>(data)->ID, sizeof(id));
  TDataAccessData* result = found->second.get();
  return id != 0 && id == reinterpret_cast<uintptr_t>(result) ? result : nullptr;
}

void TPluginDataAccessBlockHelper::PushUndoData(TDataAccessData& data) {
  // Tested without the lock first, so that every write after the first one costs only an atomic
  // read.
  if (!data.Options().Contains(TDataAccessOption::NeedUndo) || !data.DocumentData())
    return;
  std::lock_guard lock(FUndoLock);
  // Another thread may have recorded it meanwhile.
  if (!data.Options().Contains(TDataAccessOption::NeedUndo))
    return;
  THistoryItem* item = FUndo ? FUndo->GetItem() : nullptr;
  TDocumentData* document = data.DocumentData();
  // The layer is recorded only while it still stands in the item's document.
  if (item && data.Layer() && FUndo->GetDocument() == document &&
      document->Layer().GetByID(data.LayerID()) == data.Layer()) {
    const TPixelDataItemContent content =
        data.HoldsImpasto() ? TPixelDataItemContent::Impasto : TPixelDataItemContent::Pixel;
    THistoryItemPixelLayerDataData& pixels = item->PixelLayerData();
    // Two data objects may show the same layer content; the second finds the first one's record
    // and must not push again.
    if (!pixels.Contains(data.LayerID(), content)) {
      pixels.Push(data.Layer(), content, TRect{});
      CountUndoPush();
    }
    // Reported even when the record already existed, since this data is about to write as well.
    if (FSession)
      FSession->AddDetail(TPluginHostApplyDetail::LayerChanged);
  }
  if (FUndo)
    FUndo->Changed();
  // Must come last: another thread that sees the option gone skips the lock and writes at once, so
  // the record has to be complete by then. It is dropped even when nothing could be recorded, so
  // later writes do not try again.
  data.Exclude(TDataAccessOption::NeedUndo);
}

bool TPluginDataAccessBlockHelper::CheckSizeAndMemory(int32_t width, int32_t height, TZTKColorFormat format) {
  const auto index = static_cast<std::size_t>(format);
  const int64_t bpp = index < ZTKBytesPerPixel.size() ? ZTKBytesPerPixel[index] : 0;
  // The product is taken in 64 bits: 40000 x 30000 pixels of 8 bytes are 9,600,000,000 bytes, too
  // many for 32. Without a checker every size is refused.
  return FCheck && FCheck->IsSizeOk(width, height) &&
         FCheck->IsMemoryOk(TCheckMemory::Virtual, int64_t(width) * height * bpp);
}

pPluginDataObject TPluginDataAccessBlockHelper::AddData(const TPluginDataObject& prototype,
                                                        std::unique_ptr<TDataAccessData> data) {
  // A refused bitmap is freed with the argument, and no record is made for it.
  if (!data || data->Bitmap().Empty())
    return nullptr;
  std::unique_lock lock(FDataLock);
  pPluginDataObject record = FRecords.Make<TPluginDataObject>(prototype);
  // The ID is taken before the data moves into the map, as the pointer would be null afterwards.
  // GetData compares against this same address.
  record->ID = reinterpret_cast<uintptr_t>(data.get());
  FData.emplace(record, std::move(data));
  return record;
}

void TPluginDataAccessBlockHelper::ClearData() {
  std::unique_lock lock(FDataLock);
  // The map is emptied under the lock, but its old contents are destroyed only when the method
  // ends, after the unlock. Other threads thus do not wait while bitmaps are freed, and already
  // find no data.
  auto data = std::exchange(FData, {});
  FRecords.Release();
  lock.unlock();
}

std::size_t TPluginDataAccessBlockHelper::DataCount() const {
  // Shared, so counting does not hold up lookups on other threads.
  std::shared_lock lock(FDataLock);
  return FData.size();
}
