/*
 * Keeps the state of a running transformation, in which the in-use flag, the document number and
 * the value record change together. Start sets all three for a document, and Apply and Cancel both
 * end in Stop, which clears them.
 */
#include "tools/transform/Velmira.Tools.SelectionTransform.Base.h"

#include <utility>

TSelectionTransformToolBase::TSelectionTransformToolBase(
    std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
    std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
    std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
    std::shared_ptr<IProgress> progress)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FLocalization(std::move(localization)), FUserInteraction(std::move(userInteraction)),
      FQuickInfo(std::move(quickInfo)), FCommandFactory(std::move(commandFactory)), FCheck(std::move(check)),
      FProgress(std::move(progress)) {}

void TSelectionTransformToolBase::Start(int32_t documentID) {
  FToolInUse = true;
  FDocumentID = documentID;
  FSelection.Reset();
}

// Does the same as Cancel and ignores its argument. Code that wants the values applied must take
// them from the record before this call, since Stop resets it.
void TSelectionTransformToolBase::Apply(int32_t) { Stop(); }

void TSelectionTransformToolBase::Cancel(int32_t) { Stop(); }

void TSelectionTransformToolBase::Stop() {
  FSelection.Reset();
  FDocumentID = NoDocumentID;
  FToolInUse = false;
}
