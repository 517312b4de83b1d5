#pragma once
// Shifts the place of a document's selection mask, not its pixels, by an offset from where it
// lay when the move started, optionally snapped to the document's edges and guides. Main
// thread.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "engine/base/ZTK.Types.h"

#include <memory>

class TDocumentData;

class TSelectionToolSelectionMover {
public:
  // Keeps the document and the selection's place, rounded. Nothing for a document without data.
  void Start(std::shared_ptr<IDocument> document);
  // Places the selection at its starting place plus offset (snapped with snapToBounds), held
  // within 2^24 pixels of the origin; answers the union of the old and the new place, (0, 0, 0, 0) when not
  // started.
  TRect MoveTo(TPoint offset, bool snapToBounds);
  void Stop();

  bool IsStarted() const { return FIsStarted; }
  // The offset last applied, after snapping and holding.
  TPoint AdjustedOffset() const { return FAdjustedOffset; }

private:
  std::shared_ptr<IDocument> FDocument;
  TDocumentData* FDocumentData = nullptr;
  bool FIsStarted = false;
  TRect FSelectionToMove;
  TPoint FAdjustedOffset;
};
