#pragma once
// The stamp's clone source: the document an Alt-click picked and the point there, relative to
// that document's centre. It stays for the life of the tool; it is valid while its document
// is open. Set on the main thread; the stroke thread reads it when a stroke starts.

#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <atomic>
#include <cstdint>
#include <memory>

class TStampToolSource {
public:
  // Both coordinates of the position while no source is set.
  static constexpr int32_t NoSource = 2147483646;

  explicit TStampToolSource(std::shared_ptr<IDocuments> documents) : FDocuments(std::move(documents)) {}

  // The source becomes the document position in documentID, relative to the document's
  // centre (width and height halved, truncating); (0, 0) for a document that is not open.
  void Set(int32_t documentID, TPoint documentPos);
  bool IsValid() const;
  int32_t DocumentID() const { return FDocumentID; }
  TPoint SourcePos() const;
  // The source document, or the painted one when the source's is no longer open (null when
  // neither is); shares the data's ownership with the window that holds it.
  std::shared_ptr<TDocumentData> GetDocumentData(TDocumentData* painted) const;

private:
  std::atomic<int32_t> FDocumentID{NoDocumentID};
  // The two coordinates, packed so that they change together.
  std::atomic<uint64_t> FSourcePos{uint64_t(uint32_t(NoSource)) | uint64_t(uint32_t(NoSource)) << 32};
  std::shared_ptr<IDocuments> FDocuments;
};
