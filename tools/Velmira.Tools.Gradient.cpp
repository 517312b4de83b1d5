#include "tools/Velmira.Tools.Gradient.h"

#include "core/Core.Logging.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Gradient.EventsExecutor.h"
#include "tools/Velmira.Tools.Gradient.EventsItem.h"
#include "tools/Velmira.Tools.h"

#include <algorithm>
#include <utility>

using GradientLog = TLog<TGradientTool>;

TGradientTool::TGradientTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                             std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                             std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                             std::shared_ptr<IColors> colors, std::shared_ptr<ICommandFactory> commandFactory,
                             std::shared_ptr<ICheck> check, std::shared_ptr<IGradientLibrary> gradientLibrary,
                             std::shared_ptr<IProgress> progress)
    : TGradientToolBase(std::move(documents), std::move(messenger), std::move(preferences), std::move(localization),
                        std::move(userInteraction), std::move(quickInfo), std::move(colors),
                        std::move(commandFactory), std::move(check), std::move(gradientLibrary),
                        std::move(progress)) {}

TGradientTool::~TGradientTool() = default;

void TGradientTool::Initialize() {
  TGradientToolBase::Initialize();
  FEventHandler = std::make_unique<TGradientToolEventHandler>(*this);
}

bool TGradientTool::LoadSession(const TSessionValues& values) {
  return SessionStep([&] { FSettings.LoadFromSession(values); });
}

bool TGradientTool::SaveSession(TSessionValues& values) {
  return SessionStep([&] { FSettings.SaveToSession(values); });
}

void TGradientTool::Reset() {
  FSettings = TGradientToolSettings();
  TBaseTool::Reset();
}

void TGradientTool::SetOpacity(uint8_t value) { FSettings.FOpacity = std::min<uint8_t>(value, 100); }

void TGradientTool::Start(const TRect& area) {
  const int32_t documentID = GetActiveDocumentID(*FDocuments);
  if (FDocumentID != NoDocumentID || FToolInUse || documentID == NoDocumentID ||
      FEventHandler->Edit().IsStopping()) {
    GradientLog::Error("Invalid document to start");
    return;
  }
  // As a drag would: the end of the edit unblocks.
  FUserInteraction->Block(BlockedInteractions, MakeBlockExceptions(OptionsPalette));
  SetMarchingAntsEnabled(documentID, false);
  FToolInUse = true;
  Start(documentID, area);
}

void TGradientTool::Update() {
  if (FDocumentID == NoDocumentID)
    GradientLog::Error("Invalid document to update");
  else if (FToolInUse)
    FEventHandler->EditingUpdated(FDocumentID);
}

void TGradientTool::Apply() {
  if (FDocumentID == NoDocumentID)
    GradientLog::Error("Invalid document to apply");
  else
    Apply(FDocumentID);
}

void TGradientTool::Cancel() {
  if (FDocumentID == NoDocumentID)
    GradientLog::Error("Invalid document to cancel");
  else
    Cancel(FDocumentID);
}

void TGradientTool::Start(int32_t documentID, const TRect& area) {
  FDocumentID = documentID;
  FEditArea = area;
  FIsEditing = true;
  FEventHandler->EditingStarted(documentID);
  FMessenger->SendMessage(this, std::make_unique<TGradientToolStateChangedMessage>(true));
}

void TGradientTool::Apply(int32_t documentID) { Stop(documentID, true); }

void TGradientTool::Cancel(int32_t documentID) { Stop(documentID, false); }

void TGradientTool::Stop(int32_t documentID, bool apply) {
  FMessenger->SendMessage(this, std::make_unique<TGradientToolStateChangedMessage>(false));
  FEventHandler->EditingStopped(documentID, apply);
  FDocumentID = NoDocumentID;
  FIsEditing = false;
  FEditArea = {};
}

void TGradientTool::DocumentClose(int32_t, bool& canClose) {
  if (FToolInUse)
    canClose = false;
}

void TGradientTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TGradientToolInput::None)
    return;
  FToolPopupMenu = false;
  if (documentID == NoDocumentID)
    return;
  FInput = TGradientToolInput::Mouse;
  if (data.Button == TMouseButton::Left) {
    if (!FToolInUse)
      FToolInUse = FEventHandler->CanHandleMouse(documentID, data);
    if (FToolInUse)
      FEventHandler->MouseDown(documentID, data);
  } else if (data.Button == TMouseButton::Right) {
    // The popup offers Apply and Cancel: only while the tool is in use.
    FToolPopupMenu = FToolInUse;
  }
}

void TGradientTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput == TGradientToolInput::Mouse && documentID != NoDocumentID && FToolInUse)
    FEventHandler->MouseMove(documentID, data);
}

void TGradientTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FInput != TGradientToolInput::Mouse)
    return;
  FInput = TGradientToolInput::None;
  if (documentID != NoDocumentID && FToolInUse && data.Button == TMouseButton::Left)
    FEventHandler->MouseUp(documentID, data);
  TryShowPopupMenu(data, [](const TBaseTool& tool, TMouseButton button) {
    return button == TMouseButton::Right && tool.GetInUse();
  });
}

void TGradientTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID != NoDocumentID)
    FEventHandler->MouseCursor(documentID, data, cursor);
}

void TGradientTool::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  if (documentID == NoDocumentID || !FToolInUse)
    return;
  if (FInput == TGradientToolInput::None) {
    if (!FEventHandler->CanHandleKeyboard(documentID, data))
      return;
    FInput = TGradientToolInput::Keyboard;
    FEventHandler->KeyboardDown(documentID, data);
  } else if (FInput == TGradientToolInput::Keyboard) {
    FEventHandler->KeyboardDown(documentID, data);
  }
}

void TGradientTool::KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) {
  if (FInput != TGradientToolInput::Keyboard)
    return;
  FInput = TGradientToolInput::None;
  if (documentID != NoDocumentID && FToolInUse)
    FEventHandler->KeyboardUp(documentID, data);
}

void RegisterGradientToolTypes() {
  RegisterTool<TGradientTool, IGradientTool>(QStringLiteral("TGradientTool"));
  RegisterGradientToolEventsItem();
  RegisterGradientToolEventsExecutorTypes();
}
