/*
 * Carries an edit from its start to its apply or cancel and lets one kind of input at a time reach
 * the dispatcher. A left press that a sub-handler takes, or StartEdit, puts the tool in use; Start
 * then records the document and area, and Apply and Cancel both end in Stop. FToolInUse and
 * FIsEditing are separate: a drag is in use before it has made a shape, and Stop leaves FToolInUse
 * for ResetToolInUse to clear. FInput is claimed by the first press or key taken and freed by its
 * release.
 */
#include "tools/Velmira.Tools.HandleEdit.Tool.h"

#include "core/Core.Logging.h"
#include "tools/Velmira.Tools.Base.Helper.h"

#include <utility>

using HandleEditLog = TLog<THandleEditTool>;

THandleEditTool::THandleEditTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                                 std::shared_ptr<IPreferences> preferences,
                                 std::shared_ptr<ILocalization> localization,
                                 std::shared_ptr<IUserInteraction> userInteraction,
                                 std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IColors> colors,
                                 std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                                 std::shared_ptr<IProgress> progress)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)),
      FLocalization(std::move(localization)), FUserInteraction(std::move(userInteraction)),
      FQuickInfo(std::move(quickInfo)), FColors(std::move(colors)), FCommandFactory(std::move(commandFactory)),
      FCheck(std::move(check)), FProgress(std::move(progress)) {}

THandleEditTool::~THandleEditTool() = default;

void THandleEditTool::StartEdit(const TRect& area) {
  const int32_t documentID = GetActiveDocumentID(*FDocuments);
  if (FDocumentID != NoDocumentID || FToolInUse || documentID == NoDocumentID || !CanStartEdit()) {
    HandleEditLog::Error("Invalid document to start");
    return;
  }
  // As a drag would: the end of the edit unblocks.
  PrepareStartEdit(documentID);
  // Set before Start, so the sub-handlers and the state message already find the tool in use.
  FToolInUse = true;
  Start(documentID, area);
}

// The document is not needed here; it is passed for the tools that override this.
void THandleEditTool::PrepareStartEdit(int32_t) {
  FUserInteraction->Block(BlockedInteractions, MakeBlockExceptions(OptionsPalette));
}

void THandleEditTool::UpdateEdit() {
  if (FDocumentID == NoDocumentID)
    HandleEditLog::Error("Invalid document to update");
  else if (FToolInUse)
    FHandleEditEventHandler->EditingUpdated(FDocumentID);
}

void THandleEditTool::ApplyEdit() {
  if (FDocumentID == NoDocumentID)
    HandleEditLog::Error("Invalid document to apply");
  else
    Apply(FDocumentID);
}

void THandleEditTool::CancelEdit() {
  if (FDocumentID == NoDocumentID)
    HandleEditLog::Error("Invalid document to cancel");
  else
    Cancel(FDocumentID);
}

// The fields are filled before EditingStarted, so a sub-handler can read EditArea and
// EditDocumentID there; the state message follows once the sub-handlers are ready.
void THandleEditTool::Start(int32_t documentID, const TRect& area) {
  FDocumentID = documentID;
  FEditArea = area;
  FIsEditing = true;
  FHandleEditEventHandler->EditingStarted(documentID);
  SendStateChanged(true);
}

void THandleEditTool::Apply(int32_t documentID) { Stop(documentID, true); }

void THandleEditTool::Cancel(int32_t documentID) { Stop(documentID, false); }

// The fields are cleared last because the message's receivers and EditingStopped may still read
// the document and area being committed or dropped.
void THandleEditTool::Stop(int32_t documentID, bool apply) {
  SendStateChanged(false);
  FHandleEditEventHandler->EditingStopped(documentID, apply);
  FDocumentID = NoDocumentID;
  FIsEditing = false;
  FEditArea = {};
}

void THandleEditTool::DocumentClose(int32_t, bool& canClose) {
  // Only ever turns canClose off, so a refusal already given by another listener stays.
  if (FToolInUse)
    canClose = false;
}

void THandleEditTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // A press during another press or a key sequence is ignored, so a second button cannot restart a
  // drag.
  if (FInput != THandleEditInput::None)
    return;
  FToolPopupMenu = false;
  if (documentID == NoDocumentID)
    return;
  // Claimed even if no sub-handler takes the press: keys stay out until the button is released.
  FInput = THandleEditInput::Mouse;
  if (data.Button == TMouseButton::Left) {
    // Asked only to bring the tool into use. Once it is, each left press goes to the dispatcher,
    // which may still settle on None, for instance for a press beside the handles.
    if (!FToolInUse)
      FToolInUse = FHandleEditEventHandler->CanHandleMouse(documentID, data);
    if (FToolInUse)
      FHandleEditEventHandler->MouseDown(documentID, data);
  } else if (data.Button == TMouseButton::Right) {
    // The popup offers Apply and Cancel: only while the tool is in use.
    FToolPopupMenu = FToolInUse;
  }
}

void THandleEditTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput == THandleEditInput::Mouse && documentID != NoDocumentID && FToolInUse)
    FHandleEditEventHandler->MouseMove(documentID, data);
}

void THandleEditTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != THandleEditInput::Mouse)
    return;
  // Freed before the checks below, so a release without a document still ends the mouse input.
  FInput = THandleEditInput::None;
  if (documentID != NoDocumentID && FToolInUse && data.Button == TMouseButton::Left)
    FHandleEditEventHandler->MouseUp(documentID, data);
  // Comes after the sub-handler's MouseUp, so GetInUse tells how the release left the tool.
  TryShowPopupMenu(data, [](const TBaseTool& tool, TMouseButton button) {
    return button == TMouseButton::Right && tool.GetInUse();
  });
}

void THandleEditTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID != NoDocumentID)
    FHandleEditEventHandler->MouseCursor(documentID, data, cursor);
}

void THandleEditTool::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (documentID == NoDocumentID || !FToolInUse)
    return;
  // The first key has to be accepted before it claims the input; repeats skip the question. With
  // FInput at Mouse neither branch runs and the key is dropped.
  if (FInput == THandleEditInput::None) {
    if (!FHandleEditEventHandler->CanHandleKeyboard(documentID, data))
      return;
    FInput = THandleEditInput::Keyboard;
    FHandleEditEventHandler->KeyboardDown(documentID, data);
  } else if (FInput == THandleEditInput::Keyboard) {
    FHandleEditEventHandler->KeyboardDown(documentID, data);
  }
}

void THandleEditTool::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  if (FInput != THandleEditInput::Keyboard)
    return;
  // Freed even if the key-down ended the edit and the tool is no longer in use; left at Keyboard,
  // it would make MouseDown refuse the next press.
  FInput = THandleEditInput::None;
  if (documentID != NoDocumentID && FToolInUse)
    FHandleEditEventHandler->KeyboardUp(documentID, data);
}
