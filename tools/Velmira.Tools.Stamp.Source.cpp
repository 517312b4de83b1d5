/*
 * Stores the picked point relative to its document's centre in one atomic word and later resolves
 * the stored ID to live document data.
 */
#include "tools/Velmira.Tools.Stamp.Source.h"

#include "document/Core.DocumentData.h"

void TStampToolSource::Set(int32_t documentID, TPoint documentPos) {
  TPoint pos{0, 0};
  const auto document = FDocuments->Get(documentID);
  // In a document 101 wide, a pick at X 30 is stored as 30 - 50 = -20.
  if (document && document->Data())
    pos = {documentPos.X - document->Data()->Width() / 2, documentPos.Y - document->Data()->Height() / 2};
  FDocumentID = documentID;
  // The casts through uint32_t keep a negative X from sign-extending into Y's upper half.
  FSourcePos = uint64_t(uint32_t(pos.X)) | uint64_t(uint32_t(pos.Y)) << 32;
}

TPoint TStampToolSource::SourcePos() const {
  const uint64_t packed = FSourcePos;
  return {int32_t(uint32_t(packed)), int32_t(uint32_t(packed >> 32))};
}

bool TStampToolSource::IsValid() const {
  return FDocuments->Get(FDocumentID) != nullptr && SourcePos() != TPoint{NoSource, NoSource};
}

std::shared_ptr<TDocumentData> TStampToolSource::GetDocumentData(TDocumentData* painted) const {
  std::shared_ptr<IDocument> document = FDocuments->Get(FDocumentID);
  if (!document || !document->Data()) {
    document.reset();
    // Testing painted as well keeps a null from matching an open document that has no data.
    for (const auto& open : FDocuments->GetAll())
      if (open->Data() == painted && painted)
        document = open;
  }
  if (!document)
    return nullptr;
  // The window keeps the data; the stroke keeps the window.
  return std::shared_ptr<TDocumentData>(document, document->Data());
}
