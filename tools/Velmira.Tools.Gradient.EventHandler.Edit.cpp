/*
 * An edit runs from EditingStarted, which sets up overlay, snapshot and first preview, to
 * PostAction, which gives the interface back. In between, handle drags change the overlay's line,
 * and each release copies it to the tool's edit area, from which previews take their values. Fills
 * run as actions of the command factory, while FPreviewRunning, FStopping and FPendingStop keep
 * them in order. Ending an edit while a preview runs only stores the final step, which the
 * preview's completion then calls.
 */
#include "tools/Velmira.Tools.Gradient.EventHandler.Edit.h"

#include "core/Core.Logging.h"
#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Action.h"
#include "tools/Velmira.Tools.Base.Text.h"

#include <cstdlib>
#include <utility>

namespace {

using TGradientKeys = TEditGradientToolKeyboardMode;
using GradientEditLog = TLog<TGradientToolEventHandlerEdit>;

}  // namespace

// The fill object is shared, because the actions given to the command factory hold their own
// reference to it.
TGradientToolEventHandlerEdit::TGradientToolEventHandlerEdit(TGradientToolBase& gradientTool)
    : TGradientToolEventHandlerBase(gradientTool),
      FFill(std::make_shared<TGradientToolFill>(gradientTool.Documents(), gradientTool.Check(),
                                                gradientTool.Progress(), gradientTool.Localization(),
                                                gradientTool.Messenger(), gradientTool.GradientLibrary())) {}

TGradientToolEventHandlerEdit::~TGradientToolEventHandlerEdit() = default;

void TGradientToolEventHandlerEdit::EditingStarted(int32_t documentID) {
  if (documentID == NoDocumentID || !FGradientTool.IsEditing())
    return;
  CreateOverlay(documentID);
  // The history item has to exist before the first preview, as a preview that fails is taken back
  // through it.
  FFill->CreateHistoryItem(documentID, GetActiveLayerIndex(documentID));
  UpdatePreview(documentID);
}

void TGradientToolEventHandlerEdit::EditingUpdated(int32_t documentID) {
  // Unlike the start of an edit, an update draws nothing once the overlay is gone.
  if (documentID != NoDocumentID && FGradientTool.IsEditing() && FOverlay)
    UpdatePreview(documentID);
}

void TGradientToolEventHandlerEdit::CreateOverlay(int32_t documentID) {
  // An overlay left from before is emptied and repainted first, so its line does not stay on the
  // view.
  FreeOverlay(true);
  TDocumentData* data = GetData(documentID);
  if (!data)
    return;
  // Should the view free the overlay (its document closed), the line shows no more.
  std::unique_ptr<IGradientToolOverlayView> view =
      TGradientToolOverlayViews::Create(*data, [this] { FOverlay.reset(); });
  if (!view)
    return;
  FOverlay = std::make_unique<TGradientToolEditOverlay>(std::move(view));
  FOverlay->SetLocation(FGradientTool.EditArea());
  FOverlay->Repaint();
}

void TGradientToolEventHandlerEdit::FreeOverlay(bool repaint) {
  if (!FOverlay)
    return;
  // The empty location has to be set before the repaint, which would otherwise draw the old line
  // again.
  FOverlay->SetLocation({});
  if (repaint)
    FOverlay->Repaint();
  FOverlay.reset();
}

TGradientFillRequest TGradientToolEventHandlerEdit::Request(int32_t documentID, const TRect& area) const {
  TGradientFillRequest request;
  request.LayerIndex = GetActiveLayerIndex(documentID);
  request.Area = area;
  request.Opacity = FGradientTool.Settings().FOpacity;
  request.Reverse = FGradientTool.Settings().FReverse;
  // Without a gradient library the request carries the null GUID.
  request.Gradient = FGradientTool.GradientLibrary() ? FGradientTool.GradientLibrary()->GetActiveItem() : QUuid();
  request.StartColor = FGradientTool.Colors().GetForegroundColor();
  request.StopColor = FGradientTool.Colors().GetBackgroundColor();
  return request;
}

void TGradientToolEventHandlerEdit::UpdatePreview(int32_t documentID) {
  // A dropped preview is not made up for later. If a second release comes while the first one's
  // preview draws, the layer shows the first line until the next preview or the commit, which
  // reads the edit area anew.
  if (FPreviewRunning || FStopping) {
    ++FPreviewsDropped;
    return;
  }
  FPreviewRunning = true;
  // The values of this moment: later drags do not change a running preview.
  const TGradientFillRequest request = Request(documentID, FGradientTool.EditArea());
  // Completion clears the flag before it runs a waiting stop. If it never ran, FPreviewRunning
  // would stay set, later previews would be dropped and the end of the edit would wait forever.
  const auto done = [this] {
    FPreviewRunning = false;
    ++FPreviewsServed;
    // The exchange empties FPendingStop before the call, so the same stop cannot run twice.
    if (FPendingStop)
      std::exchange(FPendingStop, {})();
  };
  ExecuteToolAction(
      FGradientTool.CommandFactory(),
      [fill = FFill, documentID, request, done]() -> TToolActionDone {
        // A preview that cannot be drawn shows the layer as it was; nothing is reported.
        try {
          if (fill->Fill(documentID, request, true) != TToolResult::Ok)
            fill->UndoHistoryItem();
        } catch (...) {
          // Nothing is rethrown from here, so each path through the action reaches the return of
          // done.
          GradientEditLog::Error("The preview failed");
          try {
            fill->UndoHistoryItem();
          } catch (...) {
            GradientEditLog::Error("The preview could not be taken back");
          }
        }
        return done;
      },
      done, TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
}

bool TGradientToolEventHandlerEdit::CanHandleKeyboard(int32_t, const TToolKeyboardEventData& data) {
  return FGradientTool.IsEditing() && FOverlay && data.Shift.IsEmpty() &&
         (data.Key == KeyEnter || data.Key == KeyEscape);
}

QString TGradientToolEventHandlerEdit::QuickInfoText() const {
  // The quick info calls this through a stored callback, so the overlay may have gone since the
  // drag began.
  if (!FOverlay)
    return QString();
  const TRect& r = FOverlay->Location();
  // A line drawn to the left or upwards has a negative width or height; the text shows the plain
  // lengths.
  return ToolPlaceSizeText(*FGradientTool.Localization(), r.Left, r.Top, std::llabs(r.Width()),
                           std::llabs(r.Height()));
}

void TGradientToolEventHandlerEdit::MouseDown(int32_t, const TToolMouseEventData& data) {
  if (!FOverlay)
    return;
  FOverlay->MouseDown(data.Button, data.ViewportPos.X, data.ViewportPos.Y);
  // A press beside the handles starts no drag and so shows no quick info.
  if (FOverlay->IsDragging())
    FGradientTool.QuickInfo().Show(TQuickInfoStyle::StayOnTop, [this] { return QuickInfoText(); });
}

void TGradientToolEventHandlerEdit::MouseMove(int32_t, const TToolMouseEventData& data) {
  if (!FOverlay)
    return;
  FOverlay->MouseMove(data.ViewportPos.X, data.ViewportPos.Y);
  if (FOverlay->IsDragging())
    FGradientTool.QuickInfo().Update();
}

void TGradientToolEventHandlerEdit::MouseUp(int32_t documentID, const TToolMouseEventData&) {
  if (!FOverlay)
    return;
  // The comparison comes before the overlay's MouseUp and before SetEditArea: afterwards both
  // lines would be equal and no preview would follow.
  const bool changed = FOverlay->IsDragging() && FOverlay->Location() != FGradientTool.EditArea();
  if (FOverlay->IsDragging())
    FGradientTool.QuickInfo().Hide();
  FOverlay->MouseUp();
  // The preview reads the tool's edit area, not the overlay, so the new line is stored first.
  FGradientTool.SetEditArea(FOverlay->Location());
  if (changed)
    UpdatePreview(documentID);
}

void TGradientToolEventHandlerEdit::MouseCursor(int32_t, const TToolMouseEventData& data, TCustomCursor& cursor) {
  cursor = TCustomCursor::No;
  if (!FGradientTool.IsEditing() || !FOverlay)
    return;
  const TGradientOverlayDragState state = FOverlay->GetDragState(data.ViewportPos.X, data.ViewportPos.Y);
  // During a drag the cross stays even when the pointer is no longer over a handle.
  if (state != TGradientOverlayDragState::None || FOverlay->IsDragging())
    cursor = TCustomCursor::MoveToolCross;
}

void TGradientToolEventHandlerEdit::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // Any further key press replaces the choice: Enter held down and then a letter pressed leaves
  // None, and the release does nothing.
  FKeyboardMode = TGradientKeys::None;
  if (CanHandleKeyboard(documentID, data))
    FKeyboardMode = data.Key == KeyEnter ? TGradientKeys::Apply : TGradientKeys::Cancel;
}

void TGradientToolEventHandlerEdit::KeyboardUp(int32_t, const TToolKeyboardEventData&) {
  // The mode noted at the press decides, not the key released; taking it out makes it count once.
  const TGradientKeys mode = std::exchange(FKeyboardMode, TGradientKeys::None);
  if (!FGradientTool.IsEditing())
    return;
  if (mode == TGradientKeys::Cancel)
    FGradientTool.Cancel(FGradientTool.EditDocumentID());
  else if (mode == TGradientKeys::Apply)
    FGradientTool.Apply(FGradientTool.EditDocumentID());
}

void TGradientToolEventHandlerEdit::EditingStopped(int32_t documentID, bool apply) {
  if (documentID == NoDocumentID)
    return;
  // The overlay's line is taken over before FreeOverlay empties it, so a drag still under way
  // counts too.
  if (FOverlay)
    FGradientTool.SetEditArea(FOverlay->Location());
  const TRect area = FGradientTool.EditArea();
  const bool valid = TGradientToolFill::IsValid(GetData(documentID), GetActiveLayerIndex(documentID), area);
  // The repaint is left out only when a commit is to follow.
  FreeOverlay(!(apply && valid));
  FKeyboardMode = TGradientKeys::None;
  // Set before stop, which may run PostAction at once; set afterwards, the flag would stay true
  // and block the previews of the next edit.
  FStopping = true;
  auto stop = [this, documentID, apply, area] { CheckAndApply(documentID, apply, area); };
  if (FPreviewRunning)
    FPendingStop = std::move(stop);
  else
    stop();
  FGradientTool.ResetToolInUse();
}

void TGradientToolEventHandlerEdit::CheckAndApply(int32_t documentID, bool apply, const TRect& area) {
  const int32_t layerIndex = GetActiveLayerIndex(documentID);
  // The line is checked again, since the document or its active layer may have changed while this
  // step waited for a preview.
  if (!apply || !TGradientToolFill::IsValid(GetData(documentID), layerIndex, area)) {
    PostAction(documentID);
    return;
  }
  const TGradientFillRequest request = Request(documentID, area);
  // The preview's action may not have returned yet, and the factory refuses plain actions while
  // one runs: the commit asks to run nonetheless, and nothing else draws now.
  ExecuteToolAction(
      FGradientTool.CommandFactory(),
      [this, fill = FFill, documentID, request]() -> TToolActionDone {
        const TToolResult result = fill->Fill(documentID, request, false);
        // The result is carried into the completion, so the error is shown there and not from
        // within the fill.
        return [this, documentID, result] {
          FGradientTool.ShowError(result);
          PostAction(documentID);
        };
      },
      [this, documentID] { PostAction(documentID); },
      TCommandOptions{TCommandOption::IgnoreBlockedUserInteraction});
}

void TGradientToolEventHandlerEdit::PostAction(int32_t documentID) {
  // The snapshot is settled before the interface is unblocked, so no user action comes in between.
  FFill->ReleaseHistoryItem();
  FGradientTool.SetMarchingAntsEnabled(documentID, true);
  FGradientTool.UserInteraction().Unblock(TGradientToolBase::BlockedInteractions);
  FStopping = false;
}
