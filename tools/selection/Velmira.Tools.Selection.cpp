#include "tools/selection/Velmira.Tools.Selection.h"

#include "tools/Velmira.Tools.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsItem.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsItem.h"

#include <utility>

TSelectionTool::TSelectionTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                               std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IUserInteraction> userInteraction,
                               std::shared_ptr<ICheck> check, std::shared_ptr<ILocalization> localization,
                               std::shared_ptr<IProgress> progress, std::shared_ptr<ICommandFactory> commandFactory,
                               std::shared_ptr<IPreferences> preferences)
    : TSelectionToolBase(std::move(documents), std::move(messenger), std::move(quickInfo), std::move(userInteraction),
                         std::move(check), std::move(localization), std::move(progress), std::move(commandFactory),
                         std::move(preferences)) {}

TSelectionTool::~TSelectionTool() = default;

void TSelectionTool::Initialize() {
  TSelectionToolBase::Initialize();
  FEventHandler = std::make_unique<TSelectionToolEventHandler>(*this);
}

bool TSelectionTool::LoadSession(const TSessionValues& values) {
  try {
    FSettings.LoadFromSession(values);
  } catch (...) {
    return false;
  }
  return true;
}

bool TSelectionTool::SaveSession(TSessionValues& values) {
  try {
    FSettings.SaveToSession(values);
  } catch (...) {
    return false;
  }
  return true;
}

void TSelectionTool::Reset() {
  FSettings = TSelectionToolSettings();
  TBaseTool::Reset();
}

void TSelectionTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TSelectionToolInput::None)
    return;
  FToolPopupMenu = false;
  if (documentID == NoDocumentID || GetInUse())
    return;
  FInput = TSelectionToolInput::Mouse;
  if (data.Button == TMouseButton::Left) {
    FToolInUse = FEventHandler->CanHandleMouse(documentID, data);
    if (FToolInUse)
      FEventHandler->MouseDown(documentID, data);
  } else if (data.Button == TMouseButton::Right) {
    FToolPopupMenu = true;
  }
}

void TSelectionTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput == TSelectionToolInput::Mouse && documentID != NoDocumentID && GetInUse())
    FEventHandler->MouseMove(documentID, data);
}

void TSelectionTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TSelectionToolInput::Mouse)
    return;
  FInput = TSelectionToolInput::None;
  if (documentID != NoDocumentID && GetInUse() && data.Button == TMouseButton::Left) {
    FEventHandler->MouseUp(documentID, data);
    FToolInUse = false;
  }
  ShowPopupMenu(data);
}

void TSelectionTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID != NoDocumentID)
    FEventHandler->MouseCursor(documentID, data, cursor);
}

void TSelectionTool::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (documentID == NoDocumentID)
    return;
  if (FInput == TSelectionToolInput::None && !GetInUse()) {
    FToolInUse = FEventHandler->CanHandleKeyboard(documentID, data);
    if (!FToolInUse)
      return;
    FInput = TSelectionToolInput::Keyboard;
    FEventHandler->KeyboardDown(documentID, data);
  } else if (FInput == TSelectionToolInput::Keyboard && GetInUse()) {
    FEventHandler->KeyboardDown(documentID, data);
  }
}

void TSelectionTool::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  if (FInput != TSelectionToolInput::Keyboard)
    return;
  FInput = TSelectionToolInput::None;
  if (documentID != NoDocumentID && GetInUse()) {
    FEventHandler->KeyboardUp(documentID, data);
    FToolInUse = false;
  }
}

void RegisterSelectionToolTypes() {
  RegisterTool<TSelectionTool, ISelectionTool>(QStringLiteral("TSelectionTool"));
  RegisterSelectionToolCreateEventsItem();
  RegisterSelectionToolCreateEventsExecutorTypes();
  RegisterSelectionToolMoveEventsItem();
  RegisterSelectionToolMoveEventsExecutorTypes();
}
