/*
 * Carries one history item through a filter run. BeginAdd opens it, the recorded state collects in
 * it, and BeginEnd either offers it to the document's history or restores the document from it.
 * What happened is reported through the session's details, which BeginEnd also reads to decide
 * about the entry. Item and document pointer are set together and cleared together by Reset.
 */
#include "plugins/Velmira.PluginHost.Undo.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "plugins/Core.Plugin.Strings.h"
#include "plugins/Velmira.PluginHost.Session.h"

IPluginHostUndo::~IPluginHostUndo() = default;

TPluginHostUndo::TPluginHostUndo(std::shared_ptr<IPluginHostSession> session) : FSession(std::move(session)) {}

TPluginHostUndo::~TPluginHostUndo() = default;

void TPluginHostUndo::Reset() {
  FItem.reset();
  FDocumentData = nullptr;
}

void TPluginHostUndo::BeginAdd(TDocumentData* document) {
  Reset();
  const TPluginHostApplyOptions options = FSession->GetOptions();
  // Without an item BeginEnd does nothing and PushLayerPixels only reports the change.
  if (!document || (!options.Contains(TPluginHostApplyOption::CreateUndo) &&
                    !options.Contains(TPluginHostApplyOption::ConvertTextLayer)))
    return;
  FDocumentData = document;
  FItem = std::make_unique<THistoryItem>();
  FItem->ActiveLayer().Push(*document);
}

void TPluginHostUndo::BeginEnd(bool success) {
  if (!FItem)
    return;
  if (!success) {
    RollBack();
    return;
  }
  // An item opened just for a text-layer conversion fails this test and is dropped without an
  // entry.
  if (FSession->GetOptions().Contains(TPluginHostApplyOption::CreateUndo) &&
      FSession->GetDetails().Contains(TPluginHostApplyDetail::UndoChanged)) {
    THistory& history = FDocumentData->History();
    if (history.BeginAdd(FSession->GetCaption(), THistoryEntryKind::Default, FItem))
      history.EndAdd();
    else
      TLog<TPluginHostUndo>::Warning("The history refused the entry of %s", PrintablePluginName(FSession->GetName()));
  }
  Reset();
}

void TPluginHostUndo::RollBack() {
  if (FItem) {
    const bool pixels = FItem->HasData(THistoryItemData::PixelLayerData);
    // Everything the blocks recorded goes back, so that a failed run leaves the document as
    // it was: converted text layers, written pixels, selections.
    FItem->Restore(*FDocumentData, nullptr, TRestoreDirection::Back);
    if (pixels)
      FSession->AddDetail(TPluginHostApplyDetail::DocumentReset);
  }
  Reset();
}

THistoryItem* TPluginHostUndo::GetItem() {
  return FItem.get();
}

TDocumentData* TPluginHostUndo::GetDocument() {
  return FDocumentData;
}

void TPluginHostUndo::Changed() {
  FSession->AddDetail(TPluginHostApplyDetail::UndoChanged);
}

bool TPluginHostUndo::PushLayerPixels(const TPixelLayer* layer) {
  TDocumentData* document = FSession->GetDocument();
  // The lookup must return this very object, so a layer of another document with the same ID is
  // refused.
  if (!layer || !document || document->Layer().GetByID(layer->ID()) != layer) {
    TLog<TPluginHostUndo>::Warning("Refused a layer outside the document of %s", PrintablePluginName(FSession->GetName()));
    return false;
  }
  if (FItem && FDocumentData == document) {
    THistoryItemPixelLayerDataData& pixels = FItem->PixelLayerData();
    // Only the first push counts: a later one would record pixels the filter has already changed.
    if (!pixels.Contains(layer->ID(), TPixelDataItemContent::Pixel)) {
      pixels.Push(layer);
      Changed();
    }
  }
  // Reported even without an open item, since RecordPluginCallChanges needs it to mark the layer's
  // pixels as changed.
  FSession->AddDetail(TPluginHostApplyDetail::LayerChanged);
  return true;
}
