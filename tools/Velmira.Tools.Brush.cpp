/*
 * Connects the canvas, the settings and the stroke thread of the brush tool. Mouse events go to
 * the event handler while a left-button drag is in use and otherwise draw the brush outline. The
 * points processor calls OnProcessStartPoint and OnProcessStopPoint on its own thread, where they
 * maintain the painting and blocking flags, which are atomic because other threads read them.
 * Messages subscribed to in Initialize refresh the outline, the mirror and the preferences, and
 * the destructor cancels these subscriptions.
 */
#include "tools/Velmira.Tools.Brush.h"

#include "core/Core.TypesRegistry.h"
#include "tools/Velmira.Tools.Painting.UserInterface.h"

TBrushTool::TBrushTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                       std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IPreferences> preferences,
                       std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<ILocalization> localization,
                       std::shared_ptr<IColors> colors, std::shared_ptr<IPaintPresets> presets,
                       std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IPenTablet> penTablet,
                       std::shared_ptr<IBrushHistory> brushHistory)
    : TBrushToolBase(std::move(documents), std::move(messenger), std::move(paintCore), std::move(preferences),
                     std::move(quickInfo), std::move(localization), std::move(colors), std::move(presets),
                     std::move(penTablet), std::move(brushHistory)),
      FEventHandler(std::make_unique<TBrushToolEventHandler>(*this, FEventOverlays)),
      FUserInteraction(std::move(userInteraction)) {}

TBrushTool::~TBrushTool() {
  // Subscriptions go first because their callbacks capture this and use the outline, the mirror
  // and the preferences.
  for (const auto& [messageClass, id] : FMessageSubscriptions)
    FMessenger->Unsubscribe(messageClass, id, true);
  FEventHandler.reset();
  // The stroke thread calls back into this object: it ends before the tool's own members go.
  ReleaseParts();
}

void TBrushTool::Initialize() {
  TBrushToolBase::Initialize();
  // Set after the base has initialised, since FPointsProcessor is dereferenced here.
  FPointsProcessor->FOnStartPoint = [this](auto&) { OnProcessStartPoint(); };
  FPointsProcessor->FOnStopPoint = [this](auto&) { OnProcessStopPoint(); };
  for (const auto messageClass :
       {MessageClassOf<TBrushLibraryActiveChangedMessage>(), MessageClassOf<TBrushVariantChangedMessage>(),
        MessageClassOf<TPreferencesChangedMessage>()}) {
    const int32_t id =
        FMessenger->SubscribeToMessage(messageClass, [this](const void*, const TMessageBase& message) {
          OnMessage(message);
        });
    // The destructor needs both the class and the ID to unsubscribe.
    FMessageSubscriptions.emplace_back(messageClass, id);
  }
}

bool TBrushTool::LoadSession(const TSessionValues& values) {
  try {
    FSettings->LoadFromSession(values);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TBrushTool::SaveSession(TSessionValues& values) {
  try {
    FSettings->SaveToSession(values);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TBrushTool::Activated() {
  // The document's own mirror mode wins; one without any takes over the tool's current mode. This
  // is settled before the mirror is activated.
  if (!FSettings->LoadFromActiveDocument())
    FSettings->SaveToActiveDocument();
  FMirror->Activate();
  FOutline->Show(DocumentID(FDocuments->GetActive()));
}

void TBrushTool::Deactivated() {
  CancelPainting();
  FOutline->Remove();
  FMirror->Deactivate();
}

void TBrushTool::MouseEnter(int32_t documentID) { FOutline->Show(documentID); }

void TBrushTool::MouseLeave(int32_t documentID) { FOutline->Hide(documentID); }

void TBrushTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FToolPopupMenu = false;
  // While a drag is in use, further presses are ignored, so a second button cannot restart or
  // disturb it.
  if (documentID == NoDocumentID || FToolInUse)
    return;
  if (data.Button == TMouseButton::Left) {
    // If the handler refuses the press, the tool stays free: moves continue to draw the outline
    // and the release is not passed to the handler.
    FToolInUse = FEventHandler->CanHandle(documentID, data);
    if (FToolInUse)
      FEventHandler->MouseDown(documentID, data);
  } else if (data.Button == TMouseButton::Right && !FIsPainting) {
    FToolPopupMenu = true;
  }
}

void TBrushTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (documentID == NoDocumentID)
    return;
  if (FToolInUse)
    FEventHandler->MouseMove(documentID, data);
  else
    FOutline->Draw(documentID, data.ViewportPos);
}

void TBrushTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (documentID != NoDocumentID && FToolInUse && data.Button == TMouseButton::Left) {
    FEventHandler->MouseUp(documentID, data);
    FToolInUse = false;
  }
  ShowPopupMenu(data);
}

void TBrushTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID != NoDocumentID)
    FEventHandler->MouseCursor(documentID, data, cursor);
}

void TBrushTool::DocumentClose(int32_t, bool& canClose) { canClose = !FIsPainting; }

void TBrushTool::DocumentChanged(int32_t prevDocumentID, int32_t documentID) {
  // The stroke belongs to the document being left, so it is cancelled before the settings of the
  // new one are loaded. With no previous document there is nothing to cancel.
  if (prevDocumentID != NoDocumentID)
    CancelPainting();
  if (documentID != NoDocumentID && !FSettings->LoadFromDocument(documentID))
    FSettings->SaveToDocument(documentID);
  FMirror->Activate(documentID);
}

void TBrushTool::Reset() {
  FSettings->SetPaintMode(TBrushToolPaintMode::Freehand);
  FSettings->SetMirrorMode(TBrushToolMirrorMode::Off);
  TBrushToolBase::Reset();
}

void TBrushTool::SetPaintMode(TBrushToolPaintMode value) {
  if (value != FSettings->GetPaintMode())
    FSettings->SetPaintMode(value);
}

void TBrushTool::SetMirrorMode(TBrushToolMirrorMode value) {
  if (value == FSettings->GetMirrorMode())
    return;
  // The mode is stored before the mirror is invalidated, so a redraw finds the new value.
  FSettings->SetMirrorMode(value);
  FMirror->Invalidate();
}

void TBrushTool::CancelPainting() {
  if (FIsPainting)
    FPointsProcessor->Cancel();
}

void TBrushTool::OnProcessStartPoint() {
  FIsPainting = true;
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  FStrokeChanges = std::make_unique<TDocumentChangesScope>(document, FMessenger);
  // exchange returns the old flag, so only the first stroke of a burst blocks. With two strokes
  // queued, the first Start blocks, the first Stop still finds points waiting and leaves the
  // block, the second Start finds the flag set, and the second Stop unblocks.
  if (!FUserInterfaceBlocked.exchange(true))
    PaintingToolBlockInterface(document, *FUserInteraction);
}

void TBrushTool::OnProcessStopPoint() {
  // Another stroke waiting in the queue keeps the tool painting and the interface blocked.
  const bool last = FPoints->PointCount() == 0;
  // The tool is idle before what the stroke changed goes out: the palettes that refresh only
  // between strokes (the navigator) take this one. The interface comes back after it.
  if (last)
    FIsPainting = false;
  // Done for every stroke, even with others waiting, because the next Start point replaces
  // FStrokeChanges.
  PaintingToolPublishStroke(FStrokeChanges);
  if (last && FUserInterfaceBlocked.exchange(false))
    PaintingToolUnblockInterface(FDocuments->GetActive(), *FUserInteraction);
}

void TBrushTool::OnMessage(const TMessageBase& message) {
  if (dynamic_cast<const TBrushLibraryActiveChangedMessage*>(&message)) {
    FOutline->Rebuild();
  } else if (const auto* changed = dynamic_cast<const TBrushVariantChangedMessage*>(&message)) {
    // Changes with other values of ValueB leave the outline as it is.
    if (changed->ValueB() == 2 || changed->ValueB() == 3)
      FOutline->Rebuild();
  } else if (dynamic_cast<const TPreferencesChangedMessage*>(&message)) {
    // Loaded first, because the outline style below is read from the refreshed preferences.
    FToolPreferences->Load();
    FOutline->SetStyle(FToolPreferences->OutlineStyle());
    FMirror->Update();
  }
}

void RegisterBrushToolTypes() { TTypesRegistry::Add<ITool, TBrushTool>(QStringLiteral("TBrushTool")).AsSingleton(); }
