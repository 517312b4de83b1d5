/*
 * Copies the document's present state into the separate records of one history entry. Each
 * function reads the document at the moment it is called, so the calls belong before the change
 * they are to undo. The smaller functions cover one part each, and PushCanvasChange chains them
 * into the full set for a canvas change.
 */
#include "document/Core.History.DocumentRecords.h"

#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.DocumentSnapshot.h"
#include "document/Core.History.Item.Guides.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.SelectionData.h"
#include "document/Core.History.Item.SelectionPresence.h"
#include "document/Core.History.Item.SelectionsData.h"
#include "document/Core.History.Item.SelectionsProperties.h"
#include "document/Core.History.Item.TextLayerData.h"

void PushDocumentSnapshot(THistoryItem& item, const TDocumentData& document) {
  // The limit to Back sits on the record itself: its Restore compares the direction and leaves the
  // geometry alone on redo.
  item.DocumentSnapshot().SetPopDirections(TRestoreDirections{TRestoreDirection::Back});
  item.DocumentSnapshot().Push(document);
}

void PushSelectionDrop(THistoryItem& item, const TDocumentData& document) {
  item.SelectionDeletion().Push(document);
  // Without a live selection there is no mask to keep.
  if (document.Selection().IsPresent()) PushSelectionMask(item, document);
}

void PushSelectionMask(THistoryItem& item, const TDocumentData& document) {
  item.SelectionData().SetPopDirections(TRestoreDirections{TRestoreDirection::Back});
  item.SelectionData().Push(document);
}

// With a background, a text layer and a group, Places records two sets of properties and the
// background's pixels. Content records the same two sets, the pixels of both layers and the text.
// All adds the group's properties to that.
void PushLayers(THistoryItem& item, const TDocumentData& document, TLayerRecords records) {
  const TLayerAccess& layers = document.Layer();
  for (int32_t i = 0; i < layers.Count(); ++i) {
    const TPixelLayer* layer = layers.GetLayer(i);
    const bool group = layer->Style() == TLayerStyle::Group;
    if (group && records != TLayerRecords::All) continue;
    item.LayerProperties().Push(layer);
    if (group) continue;
    if (records == TLayerRecords::Places) {
      if (i == 0 && layer->IsBackground()) item.PixelLayerData().Push(layer);
      continue;
    }
    item.PixelLayerData().Push(layer);
    if (layer->Style() == TLayerStyle::Text) item.TextLayerData().Push(layer);
  }
}

void PushSavedSelections(THistoryItem& item, const TDocumentData& document, bool masks) {
  const TSelections& selections = document.Selections();
  for (int32_t i = 0; i < selections.Count(); ++i) {
    item.SelectionsProperties().Push(selections.Get(i));
    if (masks) item.SelectionsData().Push(selections.Get(i));
  }
}

void PushCanvasChange(THistoryItem& item, const TDocumentData& document) {
  PushDocumentSnapshot(item, document);
  PushSelectionDrop(item, document);
  item.ActiveLayer().Push(document);
  item.LayerArrangement().Push(document);
  PushLayers(item, document, TLayerRecords::Places);
  // Passing the address picks the overload that looks up the active saved selection itself.
  item.ActiveSelection().Push(&document);
  // Saved masks are left out, so the entry holds only the properties of the saved selections.
  PushSavedSelections(item, document, false);
  item.GuideData().Push(&document);
}
