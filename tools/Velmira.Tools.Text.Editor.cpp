/*
 * Wraps one edit of a text layer in its undo entry, recorded event and change notice. StartEditing
 * captures the old state of an existing layer, and StopEditing either commits the result or takes
 * it back. A new layer is recorded only at the end, when its final text is known. Both calls share
 * the fields set at the start, and StopEditing clears the pointers among them.
 */
#include "tools/Velmira.Tools.Text.Editor.h"

#include "document/Core.DocumentData.ChangesScope.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.DocumentRecords.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "document/Core.History.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Text.EventsItem.Helper.h"

#include <utility>

namespace {

// The layer's properties, text and pixels, applied in the given directions.
void PushTextLayerState(THistoryItem& item, const TTextLayer& layer, TRestoreDirections directions) {
  item.LayerProperties().SetPopDirections(directions);
  item.LayerProperties().Push(&layer);
  item.TextLayerData().SetPopDirections(directions);
  item.TextLayerData().Push(&layer);
  item.PixelLayerData().SetPopDirections(directions);
  item.PixelLayerData().Push(&layer, TPixelDataItemContent::Pixel);
}

}  // namespace

// Serves both as the caption of new entries and as the text IsMergeTarget compares, so an entry
// captioned in another language is no merge target.
QString TextToolCaption(const ILocalization& localization) {
  return localization.TranslateText(QStringLiteral("Text tool"));
}

TTextToolEditor::TTextToolEditor(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                                 std::shared_ptr<IMessenger> messenger)
    : FDocuments(std::move(documents)), FLocalization(std::move(localization)), FMessenger(std::move(messenger)) {}

TTextToolEditor::~TTextToolEditor() = default;

// The current history entry qualifies only if it is a text tool entry with the same caption and
// its item holds layer properties; without a current entry the answer is false.
bool TTextToolEditor::IsMergeTarget(const TDocumentData& data) const {
  const THistory& history = data.History();
  const THistoryEntry* entry = history.Entries(history.EntryIndex());
  return entry && entry->Kind() == THistoryEntryKind::TextTool && entry->Caption() == TextToolCaption(*FLocalization) &&
         entry->HistoryItem() && entry->HistoryItem()->HasData(THistoryItemData::LayerProperties);
}

void TTextToolEditor::StartEditing(int32_t documentID, TTextLayer* layer, int32_t originalLayerIndex,
                                   TTextToolMode mode, bool mergeUndo) {
  FDocumentID = documentID;
  FLayer = layer;
  FOriginalLayerIndex = originalLayerIndex;
  FMode = mode;
  FMergeUndo = mergeUndo;
  std::shared_ptr<IDocument> document;
  FDocumentData = GetDocumentAndData(*FDocuments, documentID, document);
  FUndoItem.reset();
  // Opened before the edit changes anything and kept until StopEditing publishes it.
  FChanges = FDocumentData ? std::make_unique<TDocumentChangesScope>(document, FMessenger) : nullptr;
  // A new layer has no earlier state to keep, so its item is left to RecordCreation.
  if (mode != TTextToolMode::Update || !FDocumentData || !FLayer)
    return;
  // The earlier entry already covers this edit, so no second item is captured and applying adds no
  // entry.
  if (mergeUndo && IsMergeTarget(*FDocumentData))
    return;
  // Must be captured before the first keystroke, since Back has to return to the text as it was.
  FUndoItem = std::make_unique<THistoryItem>();
  FUndoItem->ActiveLayer().Push(FDocumentData->Layer().GetLayer(originalLayerIndex));
  PushTextLayerState(*FUndoItem, *FLayer, {TRestoreDirection::Back, TRestoreDirection::Forward});
}

// Runs when the edit is applied, so the pushed text and pixels are the final ones. They are
// restored Forward only, because before this step the layer did not exist.
void TTextToolEditor::RecordCreation(TDocumentData& data) {
  FUndoItem = std::make_unique<THistoryItem>();
  FUndoItem->ActiveLayer().Push(data.Layer().GetLayer(FOriginalLayerIndex));
  if (data.Selection().IsPresent())
    PushSelectionDrop(*FUndoItem, data);
  PushTextLayerState(*FUndoItem, *FLayer, {TRestoreDirection::Forward});
  FUndoItem->LayerCreation().Push(FLayer);
}

void TTextToolEditor::StopEditing(bool apply) {
  // Looked up again, because the document may have been closed since the edit started; the result
  // is then null.
  std::shared_ptr<IDocument> document = GetDocumentIntf(*FDocuments, FDocumentID);
  TDocumentData* data = FDocumentData;
  if (data && document && FLayer) {
    if (apply) {
      FLayer->UpdateName();
    } else if (FMode == TTextToolMode::Create) {
      // Bounds are read while the layer still exists, as the area it covered must be redrawn after
      // the deletion.
      const TRect bounds = FLayer->Bounds();
      TLayerAccess& layers = data->Layer();
      // Found by ID, so the layer is hit even if its position has changed during the edit.
      const int32_t index = layers.IndexOf(FLayer->ID());
      layers.SetActiveIndex(FOriginalLayerIndex);
      layers.Delete(index, false);
      // The deleted layer must not be reached through this pointer again.
      FLayer = nullptr;
      if (!bounds.IsEmpty())
        document->Update(bounds, TDocumentUpdateOption::Rebuild);
    } else {
      TRect area = FLayer->Bounds();
      if (FUndoItem) {
        FUndoItem->Restore(*data, nullptr, TRestoreDirection::Back);
        FUndoItem.reset();
      }
      // Covers the text both before and after the restore: if 200 typed pixels shrink back to 120,
      // the remaining 80 are redrawn too.
      area = UnionArea(area, FLayer->Bounds());
      if (!area.IsEmpty())
        document->Update(area, TDocumentUpdateOption::Rebuild);
    }
  }
  if (apply && data && FLayer) {
    const int32_t layerIndex = data->Layer().IndexOf(FLayer->ID());
    // Taken before anything is recorded, so the later release depends on the selection the edit
    // ended with.
    const bool hadSelection = data->Selection().IsPresent();
    if (FMode == TTextToolMode::Create)
      RecordCreation(*data);
    if (FUndoItem) {
      THistory& history = data->History();
      // EndAdd pairs only with a BeginAdd that succeeded.
      if (history.BeginAdd(TextToolCaption(*FLocalization), THistoryEntryKind::TextTool, FUndoItem))
        history.EndAdd();
      FUndoItem.reset();
    }
    // Added even when no history entry was, with the merge flag passed along.
    data->Events().Add(TextToolEventsItemFromLayer(*FLayer, layerIndex, FMode, FMergeUndo));
    // Released only now, because RecordCreation needs the selection still present to push it into
    // the undo item.
    if (FMode == TTextToolMode::Create && hadSelection)
      data->Selection().ReleaseMask();
    if (document) {
      data->SetModified(true);
      FDocuments->Update(FDocumentID);
    }
  }
  // Reached on apply and cancel alike, after the last change to the document.
  if (FChanges)
    FChanges->Publish();
  FChanges.reset();
  // With these cleared, a second StopEditing finds no data and changes nothing.
  FDocumentData = nullptr;
  FLayer = nullptr;
  FUndoItem.reset();
}
