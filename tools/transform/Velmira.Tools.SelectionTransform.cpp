/*
 * Guards the entry points of the selection transform and passes them on to the base tool and the
 * event handler. Start, Apply and Cancel without arguments check FDocumentID, then call the
 * overloads that take an ID. Getters read the record only while the tool is in use, and setters
 * drop unusable values before the handler stores the rest. Initialize has to run first, since it
 * creates the handler.
 */
#include "tools/transform/Velmira.Tools.SelectionTransform.h"

#include "core/Core.Logging.h"
#include "tools/Velmira.Tools.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsExecutor.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.EventsItem.h"

#include <cmath>
#include <utility>

using SelectionTransformToolLog = TLog<TSelectionTransformTool>;

TSelectionTransformTool::TSelectionTransformTool(
    std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
    std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
    std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
    std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
    std::shared_ptr<IProgress> progress)
    : TTransformToolOf(std::move(documents), std::move(messenger), std::move(preferences),
                     std::move(localization), std::move(userInteraction), std::move(quickInfo),
                     std::move(commandFactory), std::move(check), std::move(progress)) {}

TSelectionTransformTool::~TSelectionTransformTool() = default;

void TSelectionTransformTool::Start() {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  // A set FDocumentID means a transformation is already running, so a second start is refused
  // here.
  if (FDocumentID != NoDocumentID || !document || !document->Data()) {
    SelectionTransformToolLog::Error("Invalid document to start");
    return;
  }
  Start(document->ID());
}

void TSelectionTransformTool::Apply() {
  if (FDocumentID == NoDocumentID)
    SelectionTransformToolLog::Error("Invalid document to apply");
  else
    Apply(FDocumentID);
}

void TSelectionTransformTool::Cancel() {
  if (FDocumentID == NoDocumentID)
    SelectionTransformToolLog::Error("Invalid document to cancel");
  else
    Cancel(FDocumentID);
}

void TSelectionTransformTool::Start(int32_t documentID) {
  // The base starts before the handler is told; Apply and Cancel go the other way round, telling
  // the handler first and leaving the base to finish.
  TSelectionTransformToolBase::Start(documentID);
  FEventHandler->TransformStarted(documentID);
}

void TSelectionTransformTool::Apply(int32_t documentID) {
  // The flag tells the handler how the transformation ends: true here, false from Cancel.
  FEventHandler->TransformStopped(documentID, true);
  TSelectionTransformToolBase::Apply(documentID);
}

void TSelectionTransformTool::Cancel(int32_t documentID) {
  FEventHandler->TransformStopped(documentID, false);
  TSelectionTransformToolBase::Cancel(documentID);
}

// While the tool is idle this is a default point, not the neutral scale (1, 1).
TFloatPoint TSelectionTransformTool::GetScale() const { return FToolInUse ? FSelection.Scaling : TFloatPoint{}; }

TFloatPoint TSelectionTransformTool::GetSkew() const { return FToolInUse ? FSelection.Skew : TFloatPoint{}; }

float TSelectionTransformTool::GetAngle() const { return FToolInUse ? FSelection.Angle : 0.0f; }

// Callers compare against the getter first, so setting the value already held triggers no update.
void TSelectionTransformTool::SetValue(bool differs,
                                       const std::function<void(TSelectionTransformToolSelection&)>& write) {
  if (FToolInUse && differs)
    FEventHandler->Update(write);
}

// The negated comparisons also catch NaN, since NaN > 0 is false; infinity passes them and is
// stopped by isfinite. Negative scales, which would mirror the mask, are refused as well.
void TSelectionTransformTool::SetScale(TFloatPoint value) {
  // A scale of 0, below it or not a number would make the matrix singular.
  if (!(value.X > 0) || !(value.Y > 0) || !std::isfinite(value.X) || !std::isfinite(value.Y))
    return;
  SetValue(value != GetScale(), [value](TSelectionTransformToolSelection& s) { s.Scaling = value; });
}

void TSelectionTransformTool::SetSkew(TFloatPoint value) {
  // The skew is tested alone, with scale 1 and angle 0, so the answer does not depend on what the
  // record holds.
  if (!IsInvertibleTransform({{}, {1, 1}, {}, value, 0}))
    return;
  SetValue(value != GetSkew(), [value](TSelectionTransformToolSelection& s) { s.Skew = value; });
}

void TSelectionTransformTool::SetAngle(float value) {
  // Finite angles are passed on without wrapping: 450 stays 450 and does not become 90.
  if (!std::isfinite(value))
    return;
  SetValue(value != GetAngle(), [value](TSelectionTransformToolSelection& s) { s.Angle = value; });
}

void RegisterSelectionTransformToolTypes() {
  RegisterTool<TSelectionTransformTool, ISelectionTransformTool>(QStringLiteral("TSelectionTransformTool"));
  RegisterSelectionTransformToolEventsItem();
  RegisterSelectionTransformToolEventsExecutorTypes();
}
