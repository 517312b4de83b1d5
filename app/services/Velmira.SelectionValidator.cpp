/*
 * Finds the document's data, lets the warning judge the selection and, when it reports None,
 * releases the mask and has the frames update their selection info.
 */
#include "app/services/Velmira.SelectionValidator.h"

#include "core/Core.TypesRegistry.h"
#include "document/Core.DocumentData.h"

#include <utility>

TSelectionValidator::TSelectionValidator(std::shared_ptr<IMessenger> messenger, std::shared_ptr<IDocuments> documents,
                                         std::shared_ptr<IFrames> frames)
    : FWarning(std::move(messenger)), FDocuments(std::move(documents)), FFrames(std::move(frames)) {}

void TSelectionValidator::Validate(const std::shared_ptr<IDocument>& document, bool forceValidation) {
  // Null means the active document; with none active there is nothing to do.
  const std::shared_ptr<IDocument> target = document ? document : FDocuments->GetActive();
  TDocumentData* data = target ? target->Data() : nullptr;
  if (!data)
    return;
  // forceValidation lets a selection that isn't present still reach the warning.
  if (!data->Selection().IsPresent() && !forceValidation)
    return;
  if (FWarning.Show(*data, false, false) != TSelectionState::None)
    return;
  data->Selection().ReleaseMask();
  FFrames->UpdateInfo({TFrameInfoUpdateOption::Selection}, -1, -1);
}

void RegisterSelectionValidatorTypes() {
  TTypesRegistry::Add<ISelectionValidator, TSelectionValidator>().AsSingleton();
}
