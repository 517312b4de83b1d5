/*
 * Drives a layer transformation from start to apply or cancel and lets its values be set by
 * number. The calls without a document ID check the tool's state, log an error when it does not
 * fit, and otherwise pass on to the overloads with an ID, which pair the base class's work with a
 * notice to FEventHandler. The setters filter their input and share SetValue, which writes to the
 * live layer and refreshes the box, so the values stay adjustable until Apply.
 */
#include "tools/transform/Velmira.Tools.LayerTransform.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.h"
#include "tools/transform/Velmira.Tools.LayerTransform.EventsExecutor.h"
#include "tools/transform/Velmira.Tools.LayerTransform.EventsItem.h"

#include <cmath>
#include <utility>

using LayerTransformToolLog = TLog<TLayerTransformTool>;

TLayerTransformTool::TLayerTransformTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                                         std::shared_ptr<IPreferences> preferences,
                                         std::shared_ptr<ILocalization> localization,
                                         std::shared_ptr<IUserInteraction> userInteraction,
                                         std::shared_ptr<IQuickInfo> quickInfo,
                                         std::shared_ptr<ICommandFactory> commandFactory,
                                         std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TTransformToolOf(std::move(documents), std::move(messenger), std::move(preferences),
                     std::move(localization), std::move(userInteraction), std::move(quickInfo),
                     std::move(commandFactory), std::move(check), std::move(progress)) {}

TLayerTransformTool::~TLayerTransformTool() = default;

void TLayerTransformTool::Start(TLayerTransformToolMode mode) {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  TDocumentData* data = document ? document->Data() : nullptr;
  // A set FDocumentID means that a transformation is already open, and a second one is refused
  // until that has ended.
  if (FDocumentID != NoDocumentID || !data) {
    LayerTransformToolLog::Error("Invalid document to start");
    return;
  }
  const int32_t index = data->Layer().ActiveIndex();
  // An index outside the list, such as -1 without an active layer, becomes a null layer and goes
  // through the same check as a real one.
  const TPixelLayer* layer = index >= 0 && index < data->Layer().Count() ? data->Layer().GetLayer(index) : nullptr;
  if (!TLayerTransformToolApply::IsLayerTransformable(layer)) {
    LayerTransformToolLog::Error("Invalid layer to start");
    return;
  }
  Start(document->ID(), index, mode);
}

void TLayerTransformTool::Apply() {
  if (FDocumentID == NoDocumentID)
    LayerTransformToolLog::Error("Invalid document to apply");
  else
    Apply(FDocumentID);
}

void TLayerTransformTool::Cancel() {
  if (FDocumentID == NoDocumentID)
    LayerTransformToolLog::Error("Invalid document to cancel");
  else
    Cancel(FDocumentID);
}

void TLayerTransformTool::Start(int32_t documentID, int32_t layerIndex, TLayerTransformToolMode mode) {
  // The base starts first, so the handler hears of a transformation that is already set up. Apply
  // and Cancel go the other way round: the handler is told before the base ends it.
  TLayerTransformToolBase::Start(documentID, layerIndex, mode);
  FEventHandler->TransformStarted(documentID);
}

void TLayerTransformTool::Apply(int32_t documentID) {
  // The flag tells the handler how the transformation ends: true for applied, false for cancelled.
  FEventHandler->TransformStopped(documentID, true);
  TLayerTransformToolBase::Apply(documentID);
}

void TLayerTransformTool::Cancel(int32_t documentID) {
  FEventHandler->TransformStopped(documentID, false);
  TLayerTransformToolBase::Cancel(documentID);
}

// Reads the layer itself, so changes made by dragging show here as well; while the tool is not in
// use the getters answer default values.
TFloatPoint TLayerTransformTool::GetScale() const { return FToolInUse && FLayer ? FLayer->Scaling() : TFloatPoint{}; }

TFloatPoint TLayerTransformTool::GetSkew() const { return FToolInUse && FLayer ? FLayer->Skew() : TFloatPoint{}; }

float TLayerTransformTool::GetAngle() const { return FToolInUse && FLayer ? FLayer->Angle() : 0.0f; }

// The setters compare with the getters and pass the outcome as differs, so an equal value causes
// no write and no refresh. Without a running tool nothing is written, whatever differs says.
void TLayerTransformTool::SetValue(bool differs, const std::function<void(TPixelLayer&)>& write) {
  if (!FToolInUse || !FLayer || !differs)
    return;
  // Must come before the write: afterwards the old frame can no longer be computed from the layer,
  // and the place it left would not be refreshed.
  if (TLayerTransformToolOverlay* overlay = FEventHandler->Overlay())
    overlay->SetCurrentAsOldRepaintRect();
  write(*FLayer);
  FEventHandler->Update();
}

// Refused values leave the layer as it was, without an error: (1.5, 1) is written, (-1, 1) is
// dropped, so mirroring by a negative scale is not possible here.
void TLayerTransformTool::SetScale(TFloatPoint value) {
  // A scale of 0, below it or not a number would make the matrix singular.
  if (!(value.X > 0) || !(value.Y > 0) || !std::isfinite(value.X) || !std::isfinite(value.Y))
    return;
  SetValue(value != GetScale(), [value](TPixelLayer& layer) { layer.SetScaling(value); });
}

void TLayerTransformTool::SetSkew(TFloatPoint value) {
  // The skew is tested alone, with scale 1 and angle 0. A rotation or a scale above 0 cannot make
  // an invertible skew singular, so the other values need not be looked at.
  if (!IsInvertibleTransform({{}, {1, 1}, {}, value, 0}))
    return;
  SetValue(value != GetSkew(), [value](TPixelLayer& layer) { layer.SetSkew(value); });
}

void TLayerTransformTool::SetAngle(float value) {
  // Any finite angle is accepted and handed on without wrapping: 370 is passed as 370.
  if (!std::isfinite(value))
    return;
  SetValue(value != GetAngle(), [value](TPixelLayer& layer) { layer.SetAngle(value); });
}

void RegisterLayerTransformToolTypes() {
  RegisterTool<TLayerTransformTool, ILayerTransformTool>(QStringLiteral("TLayerTransformTool"));
  // The item and its executor are registered along with the tool, so that its recordings can be
  // read and replayed.
  RegisterLayerTransformToolEventsItem();
  RegisterLayerTransformToolEventsExecutorTypes();
}
