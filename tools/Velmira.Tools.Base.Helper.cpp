/*
 * Looks documents up through the documents service on each call and keeps no state of its own.
 */
#include "tools/Velmira.Tools.Base.Helper.h"

int32_t GetActiveDocumentID(IDocuments& documents) { return DocumentID(documents.GetActive()); }

std::shared_ptr<IDocument> GetDocumentIntf(IDocuments& documents, int32_t documentID) {
  return documents.Get(documentID);
}

TDocumentData* GetDocumentAndData(IDocuments& documents, int32_t documentID, std::shared_ptr<IDocument>& document) {
  document.reset();
  document = documents.Get(documentID);
  return document ? document->Data() : nullptr;
}

// The local document pointer is released on return, so the result keeps nothing open for the
// caller.
TDocumentData* GetDocumentData(IDocuments& documents, int32_t documentID) {
  std::shared_ptr<IDocument> document;
  return GetDocumentAndData(documents, documentID, document);
}
