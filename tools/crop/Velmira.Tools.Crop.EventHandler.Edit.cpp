/*
 * Carries the pending rectangle from the tool to an overlay and back. EditingStarted copies the
 * tool's edit area to the overlay, where the mouse and key methods change it; the tool's own copy
 * stays as it was until EditingStopped writes the result back. That method then removes the
 * overlay and hands over to CheckAndCrop, whose paths end in Completed. Keys work in two steps:
 * KeyboardDown records a mode and nudges at once, while Enter and Escape take effect in
 * KeyboardUp.
 */
#include "tools/crop/Velmira.Tools.Crop.EventHandler.Edit.h"

#include "core/contracts/Velmira.Interfaces.CropTool.h"
#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Action.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/crop/Velmira.Tools.Crop.EventHandler.Create.h"

#include <algorithm>
#include <cstdlib>

namespace {

using TDrag = TEditOverlayDragState;
using TKeys = TEditCropToolKeyboardMode;

// Puts crossed edges in order: (50, 40, 20, 10) becomes (20, 10, 50, 40).
TRect Normalised(const TRect& r) {
  return {std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right), std::max(r.Top, r.Bottom)};
}

}  // namespace

TCropToolEventHandlerEdit::TCropToolEventHandlerEdit(TCropToolBase& cropTool)
    : TCropToolEventHandlerBase(cropTool),
      FCrop(std::make_shared<TCropToolCrop>(cropTool.Documents(), cropTool.Check(), cropTool.Progress(),
                                            cropTool.Localization(), cropTool.Messenger())) {}

TCropToolEventHandlerEdit::~TCropToolEventHandlerEdit() = default;

void TCropToolEventHandlerEdit::EditingStarted(int32_t documentID) {
  if (documentID != NoDocumentID && FCropTool.IsEditing())
    CreateOverlay(documentID);
}

void TCropToolEventHandlerEdit::CreateOverlay(int32_t documentID) {
  // An overlay left from an earlier start goes first, so there is one at most.
  RemoveOverlay(true);
  const std::shared_ptr<IDocument> document = GetDocument(documentID);
  if (!document || !document->Data())
    return;
  // Should the view free the overlay (its document closed), the pending crop shows no more.
  std::unique_ptr<ICropToolEditOverlayView> view =
      TCropToolEditOverlayViews::Create(*document->Data(), [this] { FOverlay.reset(); });
  if (!view)
    return;
  FOverlay = std::make_unique<TCropToolEditOverlay>(std::move(view));
  // Shield and place are set before the first repaint, which then shows the final state.
  FOverlay->SetShield(FCropTool.Settings().FShield);
  FOverlay->SetLocation(FCropTool.EditArea());
  FOverlay->Repaint();
}

void TCropToolEventHandlerEdit::RemoveOverlay(bool repaint) {
  if (!FOverlay)
    return;
  if (repaint)
    FOverlay->Repaint();
  FOverlay.reset();
}

bool TCropToolEventHandlerEdit::CanHandleKeyboard(int32_t, const TToolKeyboardEventData& data) {
  if (!FCropTool.IsEditing() || !FOverlay)
    return false;
  // Enter and Escape count only without modifiers; for the other keys IsNudgeKey judges the
  // modifiers too.
  return (data.Shift.IsEmpty() && (data.Key == KeyEscape || data.Key == KeyEnter)) || IsNudgeKey(data);
}

QString TCropToolEventHandlerEdit::QuickInfoText() const {
  if (!FOverlay)
    return QString();
  const TRect& r = FOverlay->Location();
  return ToolPlaceSizeText(*FCropTool.Localization(), r.Left, r.Top, std::llabs(r.Width()), std::llabs(r.Height()));
}

void TCropToolEventHandlerEdit::MouseDown(int32_t, const TToolMouseEventData& data) {
  if (!FOverlay)
    return;
  FOverlay->MouseDown(data.Button, data.ViewportPos.X, data.ViewportPos.Y);
  // Asked after the overlay has seen the press, because the overlay decides whether that press
  // begins a drag.
  if (FOverlay->IsDragging())
    FCropTool.QuickInfo().Show(TQuickInfoStyle::StayOnTop, [this] { return QuickInfoText(); });
}

void TCropToolEventHandlerEdit::MouseMove(int32_t, const TToolMouseEventData& data) {
  if (!FOverlay)
    return;
  FOverlay->MouseMove(data.Shift.Contains(TShiftStateFlag::Shift), data.ViewportPos.X, data.ViewportPos.Y);
  if (FOverlay->IsDragging())
    FCropTool.QuickInfo().Update();
}

void TCropToolEventHandlerEdit::MouseUp(int32_t, const TToolMouseEventData&) {
  if (!FOverlay)
    return;
  // Asked before the overlay's MouseUp, while the drag that showed the quick info can still be
  // recognised.
  if (FOverlay->IsDragging())
    FCropTool.QuickInfo().Hide();
  FOverlay->MouseUp();
}

void TCropToolEventHandlerEdit::MouseCursor(int32_t, const TToolMouseEventData& data, TCustomCursor& cursor) {
  cursor = TCustomCursor::No;
  if (!FCropTool.IsEditing() || !FOverlay)
    return;
  // Opposite sides and opposite corners share a cursor, as they resize along the same line.
  switch (FOverlay->GetDragState(data.ViewportPos.X, data.ViewportPos.Y)) {
    case TDrag::Move:
      cursor = TCustomCursor::MoveToolCross;
      break;
    case TDrag::SizeL:
    case TDrag::SizeR:
      cursor = TCustomCursor::TransformToolMoveLeft;
      break;
    case TDrag::SizeT:
    case TDrag::SizeB:
      cursor = TCustomCursor::TransformToolMoveTop;
      break;
    case TDrag::SizeTL:
    case TDrag::SizeBR:
      cursor = TCustomCursor::TransformToolMoveTopLeft;
      break;
    case TDrag::SizeTR:
    case TDrag::SizeBL:
      cursor = TCustomCursor::TransformToolMoveTopRight;
      break;
    case TDrag::None:
      break;
  }
}

void TCropToolEventHandlerEdit::KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) {
  // Once a nudge has begun, further presses skip the checks and go straight to NudgeOffset until a
  // release. In the other modes each press is judged anew, and one that is not accepted leaves
  // None, so its release does nothing.
  if (FKeyboardMode != TKeys::Move) {
    FKeyboardMode = TKeys::None;
    if (!CanHandleKeyboard(documentID, data))
      return;
    if (!IsNudgeKey(data)) {
      FKeyboardMode = data.Key == KeyEnter ? TKeys::Apply : TKeys::Cancel;
      return;
    }
    FKeyboardMode = TKeys::Move;
    // CanHandleKeyboard has just confirmed that the overlay exists. The position starts at its top
    // left corner and then gathers the offset of each repeated press.
    FKeyboardPos = {FOverlay->Location().Left, FOverlay->Location().Top};
  }
  FKeyboardPos = NudgeOffset(FKeyboardPos, data);
  MoveTo(documentID, FKeyboardPos);
}

void TCropToolEventHandlerEdit::MoveTo(int32_t documentID, TPoint topLeft) {
  if (!FOverlay)
    return;
  const TRect& r = FOverlay->Location();
  // Only the place changes: (40, 30, 140, 80) moved to (41, 30) becomes (41, 30, 141, 80). The
  // overlay is checked above because its view may free it while a key is held.
  const TRect moved{topLeft.X, topLeft.Y, Saturated(topLeft.X + r.Width()), Saturated(topLeft.Y + r.Height())};
  if (moved == r)
    return;
  FOverlay->SetLocation(moved);
  if (const std::shared_ptr<IDocument> document = GetDocument(documentID))
    document->Update(WholeDocumentArea, TDocumentUpdateOption::Viewport);
}

void TCropToolEventHandlerEdit::KeyboardUp(int32_t, const TToolKeyboardEventData&) {
  // The mode is taken and cleared before Cancel or Apply runs, so nothing they set off finds the
  // old mode.
  const TKeys mode = FKeyboardMode;
  FKeyboardMode = TKeys::None;
  if (mode == TKeys::Move)
    FKeyboardPos = {};
  else if (FCropTool.IsEditing() && mode == TKeys::Cancel)
    FCropTool.Cancel(FCropTool.EditDocumentID());
  else if (FCropTool.IsEditing() && mode == TKeys::Apply)
    FCropTool.Apply(FCropTool.EditDocumentID());
}

void TCropToolEventHandlerEdit::EditingStopped(int32_t documentID, bool apply) {
  if (documentID == NoDocumentID)
    return;
  // This comes first because the validity check and the crop below read the tool's edit area, not
  // the overlay. If the view has already freed the overlay, the area last set stays in force.
  if (FOverlay)
    FCropTool.SetEditArea(Normalised(FOverlay->Location()));
  // The repaint is left out only when a valid crop is to be applied.
  RemoveOverlay(!(apply && FCrop->IsValid(documentID, FCropTool.EditArea())));
  FKeyboardMode = TKeys::None;
  CheckAndCrop(documentID, apply && FCropTool.IsEditing());
  FCropTool.ResetToolInUse();
}

void TCropToolEventHandlerEdit::CheckAndCrop(int32_t documentID, bool doCrop) {
  // Calling completion builds the closing step for an outcome; the second pair of parentheses runs
  // it. A cancel passes true, as no rectangle was refused and the panel needs no message.
  const auto completion = [this, documentID](bool accepted) -> TToolActionDone {
    return [this, documentID, accepted] { Completed(documentID, accepted); };
  };
  if (!doCrop) {
    completion(true)();
    return;
  }
  const TRect area = FCropTool.EditArea();
  if (!FCrop->IsValid(documentID, area)) {
    completion(false)();
    return;
  }
  // The action takes the area by value and shares ownership of the crop object, so later changes
  // to the fields do not reach it. The tool and this handler are held by reference and pointer and
  // must outlive the action.
  TCropToolBase& tool = FCropTool;
  // Refused, failed or answered nothing: the outline and the interface still come back.
  ExecuteToolAction(
      tool.CommandFactory(),
      [&tool, crop = FCrop, documentID, area, completion]() -> TToolActionDone {
        const TToolResult result = crop->Crop(documentID, area, tool.Colors().GetBackgroundColor());
        // The error is shown in the returned step, not while the crop runs, and before the
        // interface is unblocked.
        return [&tool, result, done = completion(true)] {
          tool.ShowError(result);
          done();
        };
      },
      completion(true));
}

void TCropToolEventHandlerEdit::Completed(int32_t documentID, bool accepted) {
  SetOutlineVisible(documentID, true);
  // The counterpart of the Block in the create handler's MouseDown; a path that skipped it would
  // leave the interface blocked.
  FCropTool.UserInteraction().Unblock(THandleEditTool::BlockedInteractions);
  if (!accepted)
    FCropTool.Messenger()->SendMessage(this, std::make_unique<TCropToolOutsideMessage>());
}
