#pragma once
// How every tool finds the document of a canvas event: by its ID, through the documents
// service, on each event. An unknown ID and the no-document ID are no errors: the answers are
// then NoDocumentID or null. The data handed out stays the window's; use it only while the
// document is open.

#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <cstdint>
#include <memory>

class TDocumentData;

// The active document's ID, or NoDocumentID.
int32_t GetActiveDocumentID(IDocuments& documents);
// The open document with the ID, or null.
std::shared_ptr<IDocument> GetDocumentIntf(IDocuments& documents, int32_t documentID);
// document is cleared first, then set to the document found; the result is its data, or null.
TDocumentData* GetDocumentAndData(IDocuments& documents, int32_t documentID, std::shared_ptr<IDocument>& document);
TDocumentData* GetDocumentData(IDocuments& documents, int32_t documentID);
