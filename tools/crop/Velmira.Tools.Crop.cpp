#include "tools/crop/Velmira.Tools.Crop.h"

#include "core/Core.Logging.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.h"
#include "tools/crop/Velmira.Tools.Crop.EventsExecutor.h"
#include "tools/crop/Velmira.Tools.Crop.EventsItem.h"

#include <utility>

using Log = TLog<TCropTool>;

TCropTool::TCropTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction,
                     std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IPreferences> preferences,
                     std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                     std::shared_ptr<IProgress> progress, std::shared_ptr<IColors> colors)
    : TCropToolBase(std::move(documents), std::move(messenger), std::move(localization), std::move(userInteraction),
                    std::move(quickInfo), std::move(preferences), std::move(commandFactory), std::move(check),
                    std::move(progress), std::move(colors)) {}

TCropTool::~TCropTool() = default;

void TCropTool::Initialize() {
  TCropToolBase::Initialize();
  FEventHandler = std::make_unique<TCropToolEventHandler>(*this);
}

TToolOptions TCropTool::GetOptions() const {
  TToolOptions options = TBaseTool::GetOptions();
  options.Exclude(TToolOption::SupportsRotateView);
  options.Include(TToolOption::SupportsDragWhileInUse);
  options.Include(TToolOption::SupportsZoomWhileInUse);
  return options;
}

bool TCropTool::LoadSession(const TSessionValues& values) {
  return SessionStep([&] { FSettings.LoadFromSession(values); });
}

bool TCropTool::SaveSession(TSessionValues& values) {
  return SessionStep([&] { FSettings.SaveToSession(values); });
}

void TCropTool::Reset() {
  FSettings = TCropToolSettings();
  TBaseTool::Reset();
}

void TCropTool::Start(const TRect& area) {
  const int32_t documentID = GetActiveDocumentID(*FDocuments);
  if (FDocumentID != NoDocumentID || FToolInUse || documentID == NoDocumentID) {
    Log::Error("Invalid document to start");
    return;
  }
  // As a drag would: the completion of the pending crop unblocks.
  FUserInteraction->Block(TCropToolEventHandlerCreate::BlockedInteractions,
                          MakeBlockExceptions(TCropToolEventHandlerCreate::OptionsPalette));
  FToolInUse = true;
  Start(documentID, area);
}

void TCropTool::Apply() {
  if (FDocumentID == NoDocumentID)
    Log::Error("Invalid document to apply");
  else
    Apply(FDocumentID);
}

void TCropTool::Cancel() {
  if (FDocumentID == NoDocumentID)
    Log::Error("Invalid document to cancel");
  else
    Cancel(FDocumentID);
}

void TCropTool::Start(int32_t documentID, const TRect& area) {
  FDocumentID = documentID;
  FEditArea = area;
  FIsEditing = true;
  FEventHandler->EditingStarted(documentID);
  FMessenger->SendMessage(this, std::make_unique<TCropToolStateChangedMessage>(true));
}

void TCropTool::Apply(int32_t documentID) { Stop(documentID, true); }

void TCropTool::Cancel(int32_t documentID) { Stop(documentID, false); }

void TCropTool::Stop(int32_t documentID, bool apply) {
  FMessenger->SendMessage(this, std::make_unique<TCropToolStateChangedMessage>(false));
  FEventHandler->EditingStopped(documentID, apply);
  FDocumentID = NoDocumentID;
  FIsEditing = false;
  FEditArea = {};
}

void TCropTool::DocumentClose(int32_t, bool& canClose) {
  if (FToolInUse)
    canClose = false;
}

void TCropTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TCropToolInput::None)
    return;
  FToolPopupMenu = false;
  if (documentID == NoDocumentID)
    return;
  FInput = TCropToolInput::Mouse;
  if (data.Button == TMouseButton::Left) {
    if (!FToolInUse)
      FToolInUse = FEventHandler->CanHandleMouse(documentID, data);
    if (FToolInUse)
      FEventHandler->MouseDown(documentID, data);
  } else if (data.Button == TMouseButton::Right) {
    // The popup offers Apply and Cancel: only for a pending crop.
    FToolPopupMenu = FToolInUse;
  }
}

void TCropTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput == TCropToolInput::Mouse && documentID != NoDocumentID && FToolInUse)
    FEventHandler->MouseMove(documentID, data);
}

void TCropTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TCropToolInput::Mouse)
    return;
  FInput = TCropToolInput::None;
  if (documentID != NoDocumentID && FToolInUse && data.Button == TMouseButton::Left)
    FEventHandler->MouseUp(documentID, data);
  TryShowPopupMenu(data, [](const TBaseTool& tool, TMouseButton button) {
    return button == TMouseButton::Right && tool.GetInUse();
  });
}

void TCropTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID != NoDocumentID)
    FEventHandler->MouseCursor(documentID, data, cursor);
}

void TCropTool::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (documentID == NoDocumentID || !FToolInUse)
    return;
  if (FInput == TCropToolInput::None) {
    if (!FEventHandler->CanHandleKeyboard(documentID, data))
      return;
    FInput = TCropToolInput::Keyboard;
    FEventHandler->KeyboardDown(documentID, data);
  } else if (FInput == TCropToolInput::Keyboard) {
    FEventHandler->KeyboardDown(documentID, data);
  }
}

void TCropTool::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  if (FInput != TCropToolInput::Keyboard)
    return;
  FInput = TCropToolInput::None;
  if (documentID != NoDocumentID && FToolInUse)
    FEventHandler->KeyboardUp(documentID, data);
}

void RegisterCropToolTypes() {
  RegisterTool<TCropTool, ICropTool>(QStringLiteral("TCropTool"));
  RegisterCropToolEventsItem();
  RegisterCropToolEventsExecutorTypes();
}
