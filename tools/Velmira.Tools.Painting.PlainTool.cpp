/*
 * Connects the tool's events to the stroke pipeline. Pointer events go to the dispatcher while a
 * left-button drag is in use, and otherwise move the outline. Points that reach the queue are
 * painted on the stroke thread, which calls back into the tool around each stroke to open and
 * publish its changes and to block and release the interface. FIsPainting and
 * FUserInterfaceBlocked are atomic because both threads may meet there.
 */
#include "tools/Velmira.Tools.Painting.PlainTool.h"

#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Painting.UserInterface.h"

// Only stores the services. The stroke parts stay null until InitializeStrokes, so the derived
// tool must call that before events such as Activated or MouseMove use them.
TPaintingToolPlainTool::TPaintingToolPlainTool(std::shared_ptr<IDocuments> documents,
                                               std::shared_ptr<IMessenger> messenger,
                                               std::shared_ptr<TPaintCore> paintCore,
                                               std::shared_ptr<IQuickInfo> quickInfo,
                                               std::shared_ptr<ILocalization> localization,
                                               std::shared_ptr<IUserInteraction> userInteraction,
                                               std::shared_ptr<IPenTablet> penTablet,
                                               std::shared_ptr<IPreferences> preferences)
    : TBaseTool(std::move(documents), std::move(messenger), std::move(preferences)), FPaintCore(std::move(paintCore)),
      FQuickInfo(std::move(quickInfo)), FLocalization(std::move(localization)), FPenTablet(std::move(penTablet)),
      FUserInteraction(std::move(userInteraction)) {}

TPaintingToolPlainTool::~TPaintingToolPlainTool() {
  // The subscribed callback captures this, so it must not stay registered once the tool is gone.
  for (const auto& [messageClass, id] : FMessageSubscriptions)
    FMessenger->Unsubscribe(messageClass, id, true);
}

void TPaintingToolPlainTool::InitializeStrokes(IBrushToolBrushVariant& paintSettings,
                                               const TPaintingToolStrokeRecorderFactory& recorders,
                                               TPaintingToolOutlineSettings outlineSettings) {
  FPoints = std::make_unique<TPaintingToolPlainPoints>();
  FRepainter = std::make_unique<TPaintingToolRepainter>(FPreferences);
  // The processor keeps references to the point list and the repainter, so both are created first;
  // its thread starts inside this constructor.
  FPointsProcessor =
      std::make_unique<TPaintingToolPlainPointsProcessor>(*FPoints, *FPaintCore, paintSettings, *FRepainter, recorders);
  // These tools have no plain ellipse: Basic shows the tip's edge as well.
  FOutline = std::make_unique<TPaintingToolOutline>(
      FDocuments, *FPaintCore, std::move(outlineSettings),
      TPaintingToolOutlineKinds{std::nullopt, TPaintingToolOutlineKind::Precise, TPaintingToolOutlineKind::Precise});
  FToolPreferences = std::make_unique<TPaintingToolPreferences>(FPreferences);
  FToolPreferences->Load();
  FOutline->SetStyle(FToolPreferences->OutlineStyle());
  // The thread is already running but waits on an empty queue, so the callbacks are in place
  // before the first Start point.
  FPointsProcessor->FOnStartPoint = [this](auto&) { OnProcessStartPoint(); };
  FPointsProcessor->FOnStopPoint = [this](auto&) { OnProcessStopPoint(); };
  const auto messageClass = MessageClassOf<TPreferencesChangedMessage>();
  // Reloads the snapshot and passes the style on, since the outline keeps the style it was last
  // given.
  const int32_t id = FMessenger->SubscribeToMessage(messageClass, [this](const void*, const TMessageBase&) {
    FToolPreferences->Load();
    FOutline->SetStyle(FToolPreferences->OutlineStyle());
  });
  FMessageSubscriptions.emplace_back(messageClass, id);
}

void TPaintingToolPlainTool::DocumentChanged(int32_t prevDocumentID, int32_t) {
  // Coming from no document there is nothing to abandon; leaving a real one ends the stroke on it.
  if (prevDocumentID != NoDocumentID)
    CancelPainting();
}

void TPaintingToolPlainTool::Activated() { FOutline->Show(DocumentID(FDocuments->GetActive())); }

void TPaintingToolPlainTool::Deactivated() {
  CancelPainting();
  FOutline->Remove();
}

void TPaintingToolPlainTool::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FToolPopupMenu = false;
  // A second button pressed during a drag is ignored, so it neither restarts the drag nor arms the
  // menu.
  if (documentID == NoDocumentID || FToolInUse)
    return;
  if (data.Button == TMouseButton::Left) {
    // The dispatcher may decline the press; FToolInUse then stays false and later moves keep
    // drawing the outline.
    FToolInUse = Dispatcher().CanHandle(documentID, data);
    if (FToolInUse)
      Dispatcher().MouseDown(documentID, data);
  } else if (data.Button == TMouseButton::Right && !FIsPainting) {
    // Only arms the menu; ShowPopupMenu is called on release.
    FToolPopupMenu = true;
  }
}

void TPaintingToolPlainTool::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (documentID == NoDocumentID)
    return;
  if (FToolInUse)
    Dispatcher().MouseMove(documentID, data);
  else
    FOutline->Draw(documentID, data.ViewportPos);
}

void TPaintingToolPlainTool::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  // Only the left button ends the drag, so releasing another button leaves it running.
  if (documentID != NoDocumentID && FToolInUse && data.Button == TMouseButton::Left) {
    Dispatcher().MouseUp(documentID, data);
    FToolInUse = false;
  }
  ShowPopupMenu(data);
}

void TPaintingToolPlainTool::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  if (documentID != NoDocumentID)
    Dispatcher().MouseCursor(documentID, data, cursor);
}

// Turns a standard exception from the derived tool's settings into a false result for the caller.
bool TPaintingToolPlainTool::LoadSession(const TSessionValues& values) {
  try {
    LoadSettings(values);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

bool TPaintingToolPlainTool::SaveSession(TSessionValues& values) {
  try {
    SaveSettings(values);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void TPaintingToolPlainTool::CancelPainting() {
  // Cancel may queue a Stop for the stroke in progress, so the stroke thread still reaches
  // OnProcessStopPoint and releases the interface there.
  if (FIsPainting)
    FPointsProcessor->Cancel();
}

void TPaintingToolPlainTool::OnProcessStartPoint() {
  FIsPainting = true;
  const std::shared_ptr<IDocument> document = FDocuments->GetActive();
  // Opened before the Start point is processed, so the scope is there before the stroke paints.
  FStrokeChanges = std::make_unique<TDocumentChangesScope>(document, FMessenger);
  // exchange returns the old value: with three strokes queued together, the first finds false and
  // blocks, and the next two find true and skip it.
  if (!FUserInterfaceBlocked.exchange(true))
    PaintingToolBlockInterface(document, *FUserInteraction);
}

// The queue is checked once and the answer kept, so a point queued meanwhile cannot make the two
// decisions below differ. A Start arriving after the check is handled later on this same thread,
// where OnProcessStartPoint sets both flags again.
void TPaintingToolPlainTool::OnProcessStopPoint() {
  // Another stroke waiting in the queue keeps the tool painting and the interface blocked.
  const bool last = FPoints->PointCount() == 0;
  // The tool is idle before what the stroke changed goes out: the palettes that refresh only
  // between strokes (the navigator) take this one. The interface comes back after it.
  if (last)
    FIsPainting = false;
  PaintingToolPublishStroke(FStrokeChanges);
  if (last && FUserInterfaceBlocked.exchange(false))
    PaintingToolUnblockInterface(FDocuments->GetActive(), *FUserInteraction);
}
