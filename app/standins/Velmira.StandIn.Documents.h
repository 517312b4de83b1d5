#pragma once
// Stand-in for the documents service, until the main window offers one: no document is ever
// open, so services that look for the active document (the colour dialog, the plug-in host's
// blocks) find none.

#include "core/contracts/Velmira.Interfaces.Documents.h"

namespace StandIn {

class TStandInDocuments : public IDocuments {
public:
  std::shared_ptr<IDocument> Get(int32_t id) override;
  std::shared_ptr<IDocument> GetActive() override;
  std::vector<std::shared_ptr<IDocument>> GetAll() override;
  void Update(int32_t id) override;
};

} // namespace StandIn

void RegisterStandInDocumentsTypes();
