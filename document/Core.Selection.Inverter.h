#pragma once
// Inverts the live selection over the whole canvas.

class TDocumentData;

class TSelectionInverter {
public:
  explicit TSelectionInverter(TDocumentData& document) : FDocument(document) {}

  // False without a selection. A selection of the whole canvas leaves none.
  bool Invert();

private:
  TDocumentData& FDocument;
};
