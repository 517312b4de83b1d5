#pragma once
// An open document for tests of the shell's services: an ID over a TDocumentData, which it may
// own, with no view (points convert through a hook, or stay as they are).

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class TDataDocument : public IDocument {
public:
  using TConvert = std::function<TPoint(TPoint point, TDocumentConvertOption option)>;

  TDataDocument(int32_t id, TDocumentData* data) : FID(id), FData(data) {}
  TDataDocument(int32_t id, std::unique_ptr<TDocumentData> data)
      : FID(id), FData(data.get()), FOwned(std::move(data)) {}

  int32_t ID() const override { return FID; }
  TDocumentData* Data() const override { return FData; }
  void Select(TDocumentSelectOption) override {}
  int32_t GetAngle() const override { return 0; }
  void SetAngle(int32_t) override {}
  void Update(const TRect&, TDocumentUpdateOption) override {}
  TPoint Convert(TPoint point, TDocumentConvertOption option) override {
    return ConvertHook ? ConvertHook(point, option) : point;
  }

  TConvert ConvertHook;

private:
  int32_t FID;
  TDocumentData* FData;
  std::unique_ptr<TDocumentData> FOwned;
};

// The open documents, in opening order; the last one is the active one.
class TDataDocuments : public IDocuments {
public:
  std::vector<std::shared_ptr<IDocument>> Documents;
  std::vector<int32_t> Updated;

  std::shared_ptr<IDocument> Get(int32_t id) override {
    for (const auto& document : Documents) {
      if (document->ID() == id)
        return document;
    }
    return nullptr;
  }
  std::shared_ptr<IDocument> GetActive() override { return Documents.empty() ? nullptr : Documents.back(); }
  std::vector<std::shared_ptr<IDocument>> GetAll() override { return Documents; }
  void Update(int32_t id) override { Updated.push_back(id); }
};
