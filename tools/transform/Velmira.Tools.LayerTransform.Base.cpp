/*
 * Holds the state of the one transformation that can run at a time: Start fills it in, and Apply
 * and Cancel both clear it through Stop. The layer is a plain pointer into the document's layer
 * list, so it is only good while the document keeps that layer.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.Base.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Helper.h"

#include <utility>

TLayerTransformToolBase::TLayerTransformToolBase(std::shared_ptr<IDocuments> documents,
                                                 std::shared_ptr<IMessenger> messenger,
                                                 std::shared_ptr<IPreferences> preferences,
                                                 std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<IUserInteraction> userInteraction,
                                                 std::shared_ptr<IQuickInfo> quickInfo,
                                                 std::shared_ptr<ICommandFactory> commandFactory,
                                                 std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FLocalization(std::move(localization)), FUserInteraction(std::move(userInteraction)),
      FQuickInfo(std::move(quickInfo)), FCommandFactory(std::move(commandFactory)), FCheck(std::move(check)),
      FProgress(std::move(progress)) {}

void TLayerTransformToolBase::Start(int32_t documentID, int32_t layerIndex, TLayerTransformToolMode mode) {
  FToolInUse = true;
  FDocumentID = documentID;
  const std::shared_ptr<IDocument> document = GetDocumentIntf(*FDocuments, documentID);
  TDocumentData* data = document ? document->Data() : nullptr;
  // A missing document or an index out of range leaves the layer null, yet the tool counts as in
  // use with the given mode; users of Layer() must therefore test it.
  FLayer = data && layerIndex >= 0 && layerIndex < data->Layer().Count() ? data->Layer().GetLayer(layerIndex) : nullptr;
  FMode = mode;
}

// The document passed in is ignored: whichever one is named, the running transformation ends.
void TLayerTransformToolBase::Apply(int32_t) { Stop(); }

void TLayerTransformToolBase::Cancel(int32_t) { Stop(); }

void TLayerTransformToolBase::Stop() {
  FLayer = nullptr;
  FMode = TLayerTransformToolMode::Free;
  FDocumentID = NoDocumentID;
  FToolInUse = false;
}
