#pragma once
// The records that steps changing the whole document push into their history entry: the
// document's geometry, the live selection, the layers and the saved selections, each the way
// those steps need it undone.

#include <cstdint>

class TDocumentData;
class THistoryItem;

// What is recorded of the layers: every layer's properties with the pixels and text of pixel
// and text layers (All); the same without group layers (Content); or the properties of the
// layers that are not groups, with the pixels of the background only (Places).
enum class TLayerRecords : uint8_t { All, Content, Places };

// The document's size, resolution and mode, restored on undo only.
void PushDocumentSnapshot(THistoryItem& item, const TDocumentData& document);
// That the live selection goes, and its mask and place, brought back on undo only.
void PushSelectionDrop(THistoryItem& item, const TDocumentData& document);
// The live selection's mask and place, brought back on undo only; there must be a selection.
void PushSelectionMask(THistoryItem& item, const TDocumentData& document);
void PushLayers(THistoryItem& item, const TDocumentData& document, TLayerRecords records);
// Every saved selection's name and place and, with masks, its mask.
void PushSavedSelections(THistoryItem& item, const TDocumentData& document, bool masks);
// The records of a step that changes the canvas size and moves everything on it: the geometry,
// the dropped selection, the active layer, the layer order, the layers' places with the
// background's pixels, the active saved selection, the saved selections' places and the guides.
void PushCanvasChange(THistoryItem& item, const TDocumentData& document);
