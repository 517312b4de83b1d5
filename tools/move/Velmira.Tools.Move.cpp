#include "tools/move/Velmira.Tools.Move.h"

#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.h"
#include "tools/move/Velmira.Tools.Move.FrameUpdater.h"
#include "tools/move/Velmira.Tools.Move.Guide.EventsExecutor.h"
#include "tools/move/Velmira.Tools.Move.Guide.EventsItem.h"
#include "tools/move/Velmira.Tools.Move.Layer.EventsExecutor.h"
#include "tools/move/Velmira.Tools.Move.Layer.EventsItem.h"
#include "tools/move/Velmira.Tools.Move.Selection.EventsExecutor.h"
#include "tools/move/Velmira.Tools.Move.Selection.EventsItem.h"

#include <utility>

TMoveTool::TMoveTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                     std::shared_ptr<ILocalization> localization, std::shared_ptr<IPreferences> preferences,
                     std::shared_ptr<IColors> colors)
    : TMoveToolBase(std::move(documents), std::move(messenger), std::move(userInteraction), std::move(quickInfo),
                    std::move(localization), std::move(preferences), std::move(colors)) {}

TMoveTool::~TMoveTool() = default;

void TMoveTool::Initialize() {
  TMoveToolBase::Initialize();
  FEventHandler = std::make_unique<TMoveToolEventHandler>(*this, FRepaintClock);
}

bool TMoveTool::LoadSession(const TSessionValues& values) {
  try {
    FSettings.LoadFromSession(values);
  } catch (...) {
    return false;
  }
  return true;
}

bool TMoveTool::SaveSession(TSessionValues& values) {
  try {
    FSettings.SaveToSession(values);
  } catch (...) {
    return false;
  }
  return true;
}

void TMoveTool::Reset() {
  SetAutoSelect(TMoveToolAutoSelect::None);
  SetShowTransform(false);
  TBaseTool::Reset();
}

void TMoveTool::SetAutoSelect(TMoveToolAutoSelect value) {
  if (value == FSettings.FAutoSelect)
    return;
  FSettings.FAutoSelect = value;
  SettingsChanged();
}

void TMoveTool::SetShowTransform(bool value) {
  if (value == FSettings.FShowTransform)
    return;
  FSettings.FShowTransform = value;
  SettingsChanged();
}

void TMoveTool::SettingsChanged() {
  if (FEventHandler)
    FEventHandler->SettingsChanged();
}

void TMoveTool::Activated() {
  if (FEventHandler)
    FEventHandler->Activated();
}

void TMoveTool::Deactivated() {
  if (FEventHandler)
    FEventHandler->Deactivated();
}

void TMoveTool::DocumentChanged(int32_t prevDocumentID, int32_t newDocumentID) {
  if (FEventHandler)
    FEventHandler->DocumentChanged(prevDocumentID, newDocumentID);
}

void TMoveTool::DocumentUpdated(int32_t documentID) {
  if (FEventHandler)
    FEventHandler->DocumentUpdated(documentID);
}

void TMoveTool::LayerChanged(int32_t documentID, int32_t oldIndex, int32_t newIndex) {
  if (FEventHandler)
    FEventHandler->LayerChanged(documentID, oldIndex, newIndex);
}

void TMoveTool::SetToolInUse(bool value) {
  FToolInUse = value;
  FEventHandler->ToolInUseChanged(value);
}

void TMoveTool::UpdateFrames(int32_t documentID, const TMoveToolEventHandlerUpdateInfo& updateInfo) {
  TMoveToolFrameUpdater(FMessenger).UpdateFrames(GetDocumentIntf(*FDocuments, documentID), updateInfo);
}

void TMoveTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TMoveToolInput::None)
    return;
  FToolPopupMenu = false;
  if (documentID == NoDocumentID || GetInUse())
    return;
  FInput = TMoveToolInput::Mouse;
  if (data.Button == TMouseButton::Left) {
    if (FEventHandler->CancelInput(documentID, data)) {
      FInput = TMoveToolInput::None;
      return;
    }
    SetToolInUse(true);
    SetMarchingAntsEnabled(documentID, false);
    FEventHandler->MouseDown(documentID, data);
  } else if (data.Button == TMouseButton::Right) {
    FToolPopupMenu = true;
  }
}

void TMoveTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput == TMoveToolInput::Mouse && documentID != NoDocumentID && GetInUse())
    FEventHandler->MouseMove(documentID, data);
}

void TMoveTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TMoveToolInput::Mouse)
    return;
  FInput = TMoveToolInput::None;
  if (documentID != NoDocumentID && GetInUse() && data.Button == TMouseButton::Left) {
    const TMoveToolEventHandlerUpdateInfo info = FEventHandler->MouseUp(documentID, data);
    SetToolInUse(false);
    SetMarchingAntsEnabled(documentID, true);
    UpdateFrames(documentID, info);
  }
  ShowPopupMenu(data);
}

void TMoveTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID != NoDocumentID)
    FEventHandler->MouseCursor(documentID, data, cursor);
}

void TMoveTool::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (documentID == NoDocumentID)
    return;
  if (FInput == TMoveToolInput::None && !GetInUse()) {
    if (!FEventHandler->CanHandleKeyboard(documentID, data))
      return;
    SetToolInUse(true);
    FInput = TMoveToolInput::Keyboard;
    SetMarchingAntsEnabled(documentID, false);
    FEventHandler->KeyboardDown(documentID, data);
  } else if (FInput == TMoveToolInput::Keyboard && GetInUse()) {
    FEventHandler->KeyboardDown(documentID, data);
  }
}

void TMoveTool::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  if (FInput != TMoveToolInput::Keyboard)
    return;
  FInput = TMoveToolInput::None;
  if (documentID != NoDocumentID && GetInUse()) {
    const TMoveToolEventHandlerUpdateInfo info = FEventHandler->KeyboardUp(documentID, data);
    SetToolInUse(false);
    SetMarchingAntsEnabled(documentID, true);
    UpdateFrames(documentID, info);
  }
}

void RegisterMoveToolTypes() {
  RegisterTool<TMoveTool, IMoveTool>(QStringLiteral("TMoveTool"));
  RegisterMoveToolLayerEventsItem();
  RegisterMoveToolGuideEventsItem();
  RegisterMoveToolSelectionEventsItem();
  RegisterMoveToolLayerEventsExecutorTypes();
  RegisterMoveToolGuideEventsExecutorTypes();
  RegisterMoveToolSelectionEventsExecutorTypes();
}
