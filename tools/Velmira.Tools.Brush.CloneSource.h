#pragma once
// The document a clone brush takes its colours from. The stroke thread asks for it while the
// options panel may choose another, so the identifier is read and written whole.

#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <atomic>
#include <cstdint>
#include <memory>

class TBrushToolCloneSource {
public:
  explicit TBrushToolCloneSource(std::shared_ptr<IDocuments> documents);

  // The chosen document while it is open; otherwise the active document becomes the chosen
  // one (with no active document the choice stays).
  int32_t GetDocument();
  void SetDocument(int32_t value) { FDocumentID.store(value); }
  // A clone source is only valid on another document than the one painted on.
  bool IsValid(int32_t documentID) { return GetDocument() != documentID; }
  // The source document's data, keeping its window alive while the stroke uses it; null when
  // no source document is open.
  std::shared_ptr<TDocumentData> GetDocumentData();

private:
  std::atomic<int32_t> FDocumentID{NoDocumentID};
  std::shared_ptr<IDocuments> FDocuments;
};
