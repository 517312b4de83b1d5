#pragma once
// The document's selection accessor: the way the rest of the program reaches the live
// selection of the engine document.

class TZTKDocument;

class TSelectionAccess {
public:
  explicit TSelectionAccess(TZTKDocument& document) : FDocument(document) {}

  // Discards the selection mask inside an update bracket of the selection; nothing happens
  // when the document has no selection.
  void ReleaseMask();

private:
  TZTKDocument& FDocument;
};
