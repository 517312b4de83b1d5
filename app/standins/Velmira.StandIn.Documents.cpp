/*
 * Answers every document lookup with null or an empty list and ignores updates, so callers must
 * handle having no document; one shared instance is registered.
 */
#include "app/standins/Velmira.StandIn.Documents.h"

#include "core/Core.TypesRegistry.h"

namespace StandIn {

std::shared_ptr<IDocument> TStandInDocuments::Get(int32_t) { return nullptr; }

std::shared_ptr<IDocument> TStandInDocuments::GetActive() { return nullptr; }

std::vector<std::shared_ptr<IDocument>> TStandInDocuments::GetAll() { return {}; }

void TStandInDocuments::Update(int32_t) {}

} // namespace StandIn

void RegisterStandInDocumentsTypes() {
  TTypesRegistry::Add<IDocuments, StandIn::TStandInDocuments>().AsSingleton();
}
