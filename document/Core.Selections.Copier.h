#pragma once
// Copies a saved selection of a source document into the copier's document, optionally
// inverted, or writes a saved mask of the copier's document into a bitmap.

#include <QString>

#include <cstdint>

class TDocumentData;
class TZTKBitmap;

class TSelectionCopier {
public:
  explicit TSelectionCopier(TDocumentData& document) : FDocument(document) {}

  // Adds a copy of the source's saved selection at srcIndex (clamped into the list), in the
  // document's gray depth, as the active one. Inverted, it selects the rest of the document
  // and is cropped to what it selects. Answers its position; -1, nothing changed, when the
  // source has no saved selections.
  int32_t CopyFrom(TDocumentData& srcDocument, int32_t srcIndex, const QString& newName, bool invert);
  // Writes the saved mask at index (clamped) into dst, in dst's format. False, dst unchanged,
  // without saved selections or for a mask of another size.
  bool CopyTo(TZTKBitmap& dst, int32_t index, bool invert);

private:
  TDocumentData& FDocument;
};
