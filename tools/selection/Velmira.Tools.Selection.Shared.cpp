/*
 * Feeds mouse and keyboard input to the tool's dispatcher one gesture at a time, and brackets the
 * gestures that change a selection. FInput tells which device owns the current gesture, and
 * FToolInUse whether the dispatcher accepted it. The dispatcher is used without a null check, so
 * the tool's Initialize must have run before input arrives. BeginSelecting and EndSelecting belong
 * together, because the second gives back the interface and the marching ants that the first took
 * away.
 */
#include "tools/selection/Velmira.Tools.Selection.Shared.h"

#include "document/Core.DocumentData.h"
#include "files/events/Core.Events.Factory.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.h"
#include "tools/selection/Velmira.Tools.Selection.Warning.h"

#include <utility>

TSelectionToolsBase::TSelectionToolsBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                                         std::shared_ptr<IQuickInfo> quickInfo,
                                         std::shared_ptr<IUserInteraction> userInteraction,
                                         std::shared_ptr<ICheck> check, std::shared_ptr<ILocalization> localization,
                                         std::shared_ptr<IProgress> progress,
                                         std::shared_ptr<ICommandFactory> commandFactory,
                                         std::shared_ptr<IPreferences> preferences)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)), FQuickInfo(std::move(quickInfo)),
      FUserInteraction(std::move(userInteraction)), FCheck(std::move(check)), FLocalization(std::move(localization)),
      FProgress(std::move(progress)), FCommandFactory(std::move(commandFactory)) {}

// Defined here because the header only declares TSelectionToolsEventHandler, and the unique_ptr to
// it needs the complete type to delete it.
TSelectionToolsBase::~TSelectionToolsBase() = default;

std::unique_ptr<TSelectionToolMoveSelection> TSelectionToolsBase::NewMoveSelection() const {
  // The values are matched to the fields by position, so their order must follow the declaration
  // of TToolMoveServices. The shared pointers are copied, and the mover shares ownership with the
  // tool.
  return std::make_unique<TSelectionToolMoveSelection>(TSelectionToolMoveServices{
      FDocuments, FUserInteraction, FQuickInfo, FLocalization, FPreferences, FMessenger});
}

// Turns an exception into false. Nothing here undoes what LoadSettings stored before it raised.
bool TSelectionToolsBase::LoadSession(const TSessionValues& values) {
  try {
    LoadSettings(values);
  } catch (...) {
    return false;
  }
  return true;
}

bool TSelectionToolsBase::SaveSession(TSessionValues& values) {
  try {
    SaveSettings(values);
  } catch (...) {
    return false;
  }
  return true;
}

void TSelectionToolsBase::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TSelectionToolInput::None)
    return;
  FToolPopupMenu = false;
  if (documentID == NoDocumentID || GetInUse())
    return;
  // Set before the dispatcher is asked, so a refused press also owns the input until its release,
  // and keys pressed in between are ignored.
  FInput = TSelectionToolInput::Mouse;
  if (data.Button == TMouseButton::Left) {
    FToolInUse = FEventHandler->CanHandleMouse(documentID, data);
    if (FToolInUse)
      FEventHandler->MouseDown(documentID, data);
  } else if (data.Button == TMouseButton::Right) {
    FToolPopupMenu = true;
  }
}

void TSelectionToolsBase::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput == TSelectionToolInput::Mouse && documentID != NoDocumentID && GetInUse())
    FEventHandler->MouseMove(documentID, data);
}

void TSelectionToolsBase::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TSelectionToolInput::Mouse)
    return;
  // Cleared before the dispatcher runs, so Input() already answers None inside its MouseUp.
  FInput = TSelectionToolInput::None;
  if (documentID != NoDocumentID && GetInUse() && data.Button == TMouseButton::Left) {
    FEventHandler->MouseUp(documentID, data);
    FToolInUse = false;
  }
  ShowPopupMenu(data);
}

// Does not look at FInput, so the cursor is also chosen while the pointer merely hovers.
void TSelectionToolsBase::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID != NoDocumentID)
    FEventHandler->MouseCursor(documentID, data, cursor);
}

void TSelectionToolsBase::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (documentID == NoDocumentID)
    return;
  // Only the first key of a sequence is put to CanHandleKeyboard; later ones, such as repeats of a
  // held key, go straight to the dispatcher. Unlike a mouse press, a refused key leaves FInput at
  // None, so a press can still follow.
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

// The first release ends the sequence, whichever key it belongs to.
void TSelectionToolsBase::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  if (FInput != TSelectionToolInput::Keyboard)
    return;
  FInput = TSelectionToolInput::None;
  if (documentID != NoDocumentID && GetInUse()) {
    FEventHandler->KeyboardUp(documentID, data);
    FToolInUse = false;
  }
}

void TSelectionToolsBase::BeginSelecting(int32_t documentID, TZTKSelectionAddMode mode) {
  FUserInteraction->Block(BlockedInteractions);
  SetMarchingAntsEnabled(documentID, false);
  const std::shared_ptr<IDocument> document = GetDocumentIntf(*FDocuments, documentID);
  SetSelectionMarchingAnts(document.get(), false, mode);
}

// Restores in the reverse order of BeginSelecting, so mode should be the one given there.
void TSelectionToolsBase::EndSelecting(TSelectionToolWarning& warning, int32_t documentID, TMouseButton button,
                                       TZTKSelectionAddMode mode, bool selected, bool warn) {
  const std::shared_ptr<IDocument> document = GetDocumentIntf(*FDocuments, documentID);
  const TDocumentData* data = document ? document->Data() : nullptr;
  // Either source is enough: the work's own report or a selection found in the document. If both
  // say no, Show gets noneOverride and reports that nothing is selected. If the work reports a
  // selection whose mask is 0 everywhere, Show still finds that state by itself.
  const bool nowSelected = selected || HasSelection(data);
  SetSelectionMarchingAnts(document.get(), true, mode);
  SetMarchingAntsEnabled(documentID, true);
  FUserInteraction->Unblock(BlockedInteractions);
  if (warn && button == TMouseButton::Left && data)
    warning.Show(*data, !nowSelected, false);
}

// The action captures this, so the tool must outlive it.
void TSelectionToolsBase::ExecuteDeselect(int32_t documentID, TToolActionDone done, TToolActionDone fallback) {
  ExecuteToolAction(
      *FCommandFactory,
      [this, documentID, done = std::move(done)]() -> TToolActionDone {
        const auto parameter =
            std::dynamic_pointer_cast<TCommandParameter>(CreateEventsItem(CommandEventsItemId(TCommandName::Deselect)));
        // Without a parameter of the right type the command is skipped, yet done is still returned
        // and the gesture can finish.
        if (parameter)
          FCommandFactory->Execute(GetDocumentIntf(*FDocuments, documentID), CommandNameToString(TCommandName::Deselect),
                                   parameter,
                                   TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction,
                                                   TCommandOption::ExecuteSynchronous});
        return done;
      },
      std::move(fallback));
}

// Relies on the four cursors being consecutive: Subtract has the value 2 and gives the cursor two
// after normal. A value beyond Cut falls back to normal.
TCustomCursor AddModeCursor(TZTKSelectionAddMode mode, TCustomCursor normal) {
  const uint8_t offset = uint8_t(mode) <= uint8_t(TZTKSelectionAddMode::Cut) ? uint8_t(mode) : 0;
  return TCustomCursor(uint8_t(normal) + offset);
}
