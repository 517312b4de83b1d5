/*
 * Resolves the clone source at each query: when the chosen document has closed, GetDocument itself
 * replaces the choice with the active one.
 */
#include "tools/Velmira.Tools.Brush.CloneSource.h"

#include <utility>

TBrushToolCloneSource::TBrushToolCloneSource(std::shared_ptr<IDocuments> documents)
    : FDocuments(std::move(documents)) {}

int32_t TBrushToolCloneSource::GetDocument() {
  const int32_t chosen = FDocumentID.load();
  if (chosen != NoDocumentID && FDocuments->Get(chosen))
    return chosen;
  if (const auto active = FDocuments->GetActive()) {
    FDocumentID.store(active->ID());
    return active->ID();
  }
  return chosen;
}

std::shared_ptr<TDocumentData> TBrushToolCloneSource::GetDocumentData() {
  const auto document = FDocuments->Get(GetDocument());
  if (!document || !document->Data())
    return nullptr;
  // Aliasing constructor: the result points at the data but shares ownership of the document.
  return std::shared_ptr<TDocumentData>(document, document->Data());
}
