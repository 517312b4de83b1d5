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
    : TSelectionTransformToolBase(std::move(documents), std::move(messenger), std::move(preferences),
                                  std::move(localization), std::move(userInteraction), std::move(quickInfo),
                                  std::move(commandFactory), std::move(check), std::move(progress)) {}

TSelectionTransformTool::~TSelectionTransformTool() = default;

void TSelectionTransformTool::Initialize() {
  FEventHandler = std::make_unique<TSelectionTransformToolEventHandler>(*this);
}

TToolOptions TSelectionTransformTool::GetOptions() const {
  TToolOptions options = TBaseTool::GetOptions();
  options.Exclude(TToolOption::SupportsRotateView);
  options.Include(TToolOption::SupportsDragWhileInUse);
  options.Include(TToolOption::SupportsZoomWhileInUse);
  return options;
}

void TSelectionTransformTool::Start() {
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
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
  TSelectionTransformToolBase::Start(documentID);
  FEventHandler->TransformStarted(documentID);
}

void TSelectionTransformTool::Apply(int32_t documentID) {
  FEventHandler->TransformStopped(documentID, true);
  TSelectionTransformToolBase::Apply(documentID);
}

void TSelectionTransformTool::Cancel(int32_t documentID) {
  FEventHandler->TransformStopped(documentID, false);
  TSelectionTransformToolBase::Cancel(documentID);
}

TFloatPoint TSelectionTransformTool::GetScale() const { return FToolInUse ? FSelection.Scaling : TFloatPoint{}; }

TFloatPoint TSelectionTransformTool::GetSkew() const { return FToolInUse ? FSelection.Skew : TFloatPoint{}; }

float TSelectionTransformTool::GetAngle() const { return FToolInUse ? FSelection.Angle : 0.0f; }

void TSelectionTransformTool::SetValue(bool differs,
                                       const std::function<void(TSelectionTransformToolSelection&)>& write) {
  if (FToolInUse && differs)
    FEventHandler->Update(write);
}

void TSelectionTransformTool::SetScale(TFloatPoint value) {
  // A scale of 0, below it or not a number would make the matrix singular.
  if (!(value.X > 0) || !(value.Y > 0) || !std::isfinite(value.X) || !std::isfinite(value.Y))
    return;
  SetValue(value != GetScale(), [value](TSelectionTransformToolSelection& s) { s.Scaling = value; });
}

void TSelectionTransformTool::SetSkew(TFloatPoint value) {
  if (!IsInvertibleTransform({{}, {1, 1}, {}, value, 0}))
    return;
  SetValue(value != GetSkew(), [value](TSelectionTransformToolSelection& s) { s.Skew = value; });
}

void TSelectionTransformTool::SetAngle(float value) {
  if (!std::isfinite(value))
    return;
  SetValue(value != GetAngle(), [value](TSelectionTransformToolSelection& s) { s.Angle = value; });
}

void TSelectionTransformTool::DocumentClose(int32_t, bool& canClose) {
  if (FToolInUse)
    canClose = false;
}

void TSelectionTransformTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TSelectionTransformToolInput::None)
    return;
  FToolPopupMenu = false;
  if (documentID == NoDocumentID)
    return;
  FInput = TSelectionTransformToolInput::Mouse;
  if (data.Button == TMouseButton::Left) {
    if (FToolInUse && FEventHandler->CanHandleMouse())
      FEventHandler->MouseDown(data);
  } else if (data.Button == TMouseButton::Right) {
    FToolPopupMenu = FToolInUse;
  }
}

void TSelectionTransformTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput == TSelectionTransformToolInput::Mouse && documentID != NoDocumentID && FToolInUse)
    FEventHandler->MouseMove(data);
}

void TSelectionTransformTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TSelectionTransformToolInput::Mouse)
    return;
  FInput = TSelectionTransformToolInput::None;
  if (documentID != NoDocumentID && FToolInUse && data.Button == TMouseButton::Left)
    FEventHandler->MouseUp(data);
  TryShowPopupMenu(data, [](const TBaseTool& tool, TMouseButton button) {
    return button == TMouseButton::Right && tool.GetInUse();
  });
}

void TSelectionTransformTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID != NoDocumentID)
    cursor = FEventHandler->MouseCursor(data);
}

void TSelectionTransformTool::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (documentID == NoDocumentID || !FToolInUse)
    return;
  if (FInput == TSelectionTransformToolInput::None) {
    if (!FEventHandler->CanHandleKeyboard(data))
      return;
    FInput = TSelectionTransformToolInput::Keyboard;
    FEventHandler->KeyboardDown(data);
  } else if (FInput == TSelectionTransformToolInput::Keyboard) {
    FEventHandler->KeyboardDown(data);
  }
}

void TSelectionTransformTool::KeyboardUp(int32_t documentID, const TToolKeyboardEventData&) {
  if (FInput != TSelectionTransformToolInput::Keyboard)
    return;
  FInput = TSelectionTransformToolInput::None;
  if (documentID != NoDocumentID && FToolInUse)
    FEventHandler->KeyboardUp(*this);
}

void RegisterSelectionTransformToolTypes() {
  RegisterTool<TSelectionTransformTool, ISelectionTransformTool>(QStringLiteral("TSelectionTransformTool"));
  RegisterSelectionTransformToolEventsItem();
  RegisterSelectionTransformToolEventsExecutorTypes();
}
