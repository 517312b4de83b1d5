#pragma once
// Loads a saved selection, of this or another open document, into the live selection,
// combined by a selection mode and optionally inverted over this document's canvas.

#include "engine/ZTK.Selection.h"

#include <cstdint>

class TDocumentData;
class TSelectionItem;

class TSelectionLoader {
public:
  explicit TSelectionLoader(TDocumentData& document) : FDocument(document) {}

  // The source's item at selectionsIndex; False without a source or item.
  bool LoadFrom(TDocumentData* srcDocument, int32_t selectionsIndex, TZTKSelectionAddMode mode, bool invert);
  // False without an item or for an empty mask. The mask is converted to this document's
  // depth; Normal replaces the selection untrimmed, the other modes trim it.
  bool LoadFrom(TSelectionItem* item, TZTKSelectionAddMode mode, bool invert);

private:
  TDocumentData& FDocument;
};
