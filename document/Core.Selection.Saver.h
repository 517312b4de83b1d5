#pragma once
// Saves the live selection into a document's saved selections, as a new item or combined
// into an existing one; the destination may be another open document of either depth.

#include "engine/ZTK.Selection.h"

#include <QString>

#include <cstdint>

class TDocumentData;
class TSelectionItem;

class TSelectionSaver {
public:
  explicit TSelectionSaver(TDocumentData& document) : FDocument(document) {}

  // Into the destination's item at selectionsIndex when there is one (name unused), else a
  // new item named name. False without a destination.
  bool SaveTo(TDocumentData* dstDocument, int32_t selectionsIndex, const QString& name, TZTKSelectionAddMode mode);
  // Combines the selection into the item by mode, the item's mask growing to hold both.
  // False without a selection or item.
  bool SaveTo(TSelectionItem* item, TZTKSelectionAddMode mode);
  // A new item with a copy of the selection at the destination's depth. False without a
  // selection or destination.
  bool SaveTo(TDocumentData* dstDocument, const QString& name);

private:
  TDocumentData& FDocument;
};
