#pragma once
// Stand-ins of the main window's documents for tests: documents over a TDocumentData and the
// real rotating viewer that shows it, and the documents service that finds them by ID and
// announces updates through the messenger.

#include "core/contracts/Velmira.Interfaces.Documents.h"

#include <map>
#include <memory>
#include <vector>

class TZTKCustomImageRotatingViewer;

class TStandInDocument : public IDocument {
public:
  TStandInDocument(int32_t id, TDocumentData& data, TZTKCustomImageRotatingViewer& viewer);

  int32_t ID() const override { return FID; }
  TDocumentData* Data() const override { return &FData; }
  // Records the option; Disable and Enable are counted as the marching ants count them.
  void Select(TDocumentSelectOption option) override;
  int32_t GetAngle() const override;
  void SetAngle(int32_t value) override;
  void Update(const TRect& area, TDocumentUpdateOption option) override;
  TPoint Convert(TPoint point, TDocumentConvertOption option) override;

  std::vector<TDocumentSelectOption> Selects;
  int32_t DisableCount = 0;
  int32_t UpdateCount = 0;

private:
  int32_t FID;
  TDocumentData& FData;
  TZTKCustomImageRotatingViewer& FViewer;
};

class TStandInDocuments : public IDocuments {
public:
  explicit TStandInDocuments(std::shared_ptr<IMessenger> messenger) : FMessenger(std::move(messenger)) {}

  // The first document added becomes the active one.
  void Add(std::shared_ptr<IDocument> document);
  void Remove(int32_t id);
  void SetActive(int32_t id) override { FActive = id; }

  std::shared_ptr<IDocument> Get(int32_t id) override;
  std::shared_ptr<IDocument> GetActive() override { return Get(FActive); }
  std::vector<std::shared_ptr<IDocument>> GetAll() override;
  // Sends TDocumentsUpdatedMessage for a document that is open.
  void Update(int32_t id) override;

private:
  std::shared_ptr<IMessenger> FMessenger;
  std::map<int32_t, std::shared_ptr<IDocument>> FDocuments;
  int32_t FActive = NoDocumentID;
};
