/*
 * Turns a press, a drag and a release into a selection. The press fixes the start corner and the
 * add mode, each move recomputes the signed extent and redraws the outline, and the release runs
 * the work through the command factory, deselects, or simply finishes, depending on the extent and
 * the mode. All these ways end in Done, which reports to the tool and resets the drag's fields.
 * FDragging gates moves and releases, so those without a press do nothing.
 */
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Create.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Action.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/selection/Velmira.Tools.Selection.DragRect.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace {

using S = TShiftStateFlag;

// Takes 64 bits so that callers can add or subtract 32-bit values without overflow. A result past
// the range stays at its end: 2147483647 + 10 gives 2147483647.
int32_t Clamped(int64_t value) {
  return int32_t(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// From the start corner to the end corner of a shape of that extent, within 32 bits.
TRect DragRect(TPoint start, TSize size) {
  // The corners aren't put in order: a start X of 100 with a width of -30 gives Left 100 and Right
  // 70, which keeps the direction of the drag.
  return {start.X, start.Y, Clamped(int64_t(start.X) + size.cx), Clamped(int64_t(start.Y) + size.cy)};
}

}  // namespace

TZTKSelectionAddMode ChooseAddMode(const TDocumentData* data, TShiftState shift, TZTKSelectionAddMode setting) {
  // Tested before the modifiers, because without a selection Shift doesn't choose a mode but
  // squares the drag in UpdateSize.
  if (!HasSelection(data))
    return TZTKSelectionAddMode::Normal;
  // Has to come before the test for Shift alone, which would also match here and give Add.
  if (shift.Contains(S::Shift) && shift.Contains(S::Ctrl))
    return TZTKSelectionAddMode::Subtract;
  if (shift.Contains(S::Shift))
    return TZTKSelectionAddMode::Add;
  // Ctrl without Shift also ends here and leaves the setting in force.
  return setting;
}

TSelectionToolEventHandlerCreate::TSelectionToolEventHandlerCreate(TSelectionToolBase& selectionTool)
    : TSelectionToolEventHandlerBase(selectionTool), FTool(selectionTool),
      FCreator(std::make_shared<TSelectionToolCreate>(selectionTool.Documents(), selectionTool.Check(),
                                                      selectionTool.Progress(), selectionTool.Localization(),
                                                      selectionTool.Messenger())),
      FWarning(selectionTool.Messenger()) {}

TSelectionToolEventHandlerCreate::~TSelectionToolEventHandlerCreate() = default;

void TSelectionToolEventHandlerCreate::UpdateSize(int32_t documentID, const TToolMouseEventData& data) {
  // A drag from (100, 100) to (70, 140) gives (-30, 40); the signs tell the constraints on which
  // side of the start the pointer is.
  FSize = {Clamped(int64_t(data.DocumentPos.X) - FStartPos.X), Clamped(int64_t(data.DocumentPos.Y) - FStartPos.Y)};
  TRect r = DragRect(FStartPos, FSize);
  const TSelectionToolSettings& settings = FTool.Settings();
  switch (settings.FStyle) {
    case TSelectionToolStyle::Normal:
      // With a selection Shift means Add, and the drag stays free.
      if (data.Shift.Contains(S::Shift) && !HasSelection(DocumentData(documentID)))
        r = SquareDragRect(r);
      break;
    case TSelectionToolStyle::FixedRatio:
      r = RatioDragRect(r, settings.FSize);
      break;
    case TSelectionToolStyle::FixedSize:
      r = SizeDragRect(r, settings.FSize);
      break;
  }
  // The constraints work on corners, so the extent is taken back from the adjusted rectangle. The
  // outline, the quick info and the final selection all use this value and therefore agree.
  FSize = {Clamped(int64_t(r.Right) - r.Left), Clamped(int64_t(r.Bottom) - r.Top)};
}

void TSelectionToolEventHandlerCreate::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FDragging = true;
  FStartPos = data.DocumentPos;
  // The mode is fixed for the whole drag. Modifiers changed later can only affect the square
  // constraint, which UpdateSize tests on each move.
  FMode = ChooseAddMode(DocumentData(documentID), data.Shift, FTool.Settings().FMode);
  UpdateSize(documentID, data);
  FSelectionTool.BeginSelecting(documentID, FMode);
  // An overlay still held from an earlier press is wiped from view before it is replaced. Without
  // document data none is created, and the drag goes on with the quick info alone.
  RemoveOverlay();
  if (TDocumentData* documentData = DocumentData(documentID))
    FOverlay = TSelectionToolCreateOverlays::Create(*documentData);
  FSelectionTool.QuickInfo().Show(TQuickInfoStyle::StayOnTop, [this] { return QuickInfoText(); });
}

void TSelectionToolEventHandlerCreate::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (!FDragging)
    return;
  UpdateSize(documentID, data);
  if (FOverlay) {
    FOverlay->Clear();
    const TRect r = DragRect(FStartPos, FSize);
    if (FTool.Settings().FShape == TSelectionToolShape::Ellipse)
      FOverlay->AddRoundShape(r);
    else
      FOverlay->AddSquareShape(r);
    FOverlay->Repaint();
  }
  FSelectionTool.QuickInfo().Update();
}

void TSelectionToolEventHandlerCreate::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (!FDragging)
    return;
  RemoveOverlay();
  FSelectionTool.QuickInfo().Hide();
  // Cleared before CheckAndSelect, which may run Done at once; Done resets the fields only when no
  // drag is under way.
  FDragging = false;
  CheckAndSelect(documentID, data.Button);
}

void TSelectionToolEventHandlerCreate::RemoveOverlay() {
  if (FOverlay) {
    FOverlay->Clear();
    FOverlay->Repaint();
    FOverlay.reset();
  }
}

QString TSelectionToolEventHandlerCreate::QuickInfoText() const {
  // The place stays the start corner even when the drag goes left or up. The extent is widened
  // first, as the magnitude of the lowest 32-bit value doesn't fit in 32 bits.
  return ToolPlaceSizeText(*FSelectionTool.Localization(), FStartPos.X, FStartPos.Y, std::llabs(int64_t(FSize.cx)),
                           std::llabs(int64_t(FSize.cy)));
}

void TSelectionToolEventHandlerCreate::CheckAndSelect(int32_t documentID, TMouseButton button) {
  const TSelectionToolSettings& settings = FTool.Settings();
  // A copy of everything the worker reads: the next press may reset the fields meanwhile.
  const TShape shape{FStartPos, FSize, settings.FShape, FMode, settings.FFeather, settings.FAntiAlias};
  // Builds a callback instead of running Done, so that each path can pass its outcome on for
  // later. The mode is taken from the copy because FMode may belong to a new drag by then.
  const auto done = [this, documentID, button, mode = shape.Mode](bool selected, bool warn) {
    return [=, this] { Done(documentID, button, mode, selected, warn); };
  };
  // Refused or failed: the ants and the interface come back, but nothing is reported.
  const TToolActionDone fallback = done(false, false);
  TSelectionToolsBase& tool = FSelectionTool;
  if (TSelectionToolCreate::IsSizeValid(shape.Size)) {
    ExecuteToolAction(
        tool.CommandFactory(),
        [&tool, creator = FCreator, documentID, shape, done]() -> TToolActionDone {
          const TToolResult result =
              creator->Select(documentID, shape.Pos, shape.Size, shape.Shape, shape.Mode, shape.Feather, shape.AntiAlias);
          // The result is shown only when the returned callback runs, not during the work. Where
          // ShowError returns true, the warning is left out.
          return [&tool, result, done] { done(true, !tool.ShowError(result))(); };
        },
        fallback);
  } else if (HasSelection(DocumentData(documentID)) && shape.Mode == TZTKSelectionAddMode::Normal) {
    tool.ExecuteDeselect(documentID, done(false, true), fallback);
  } else {
    // There is nothing to deselect, or the mode combines shapes and an empty one changes nothing.
    // Done still has to run, to match the BeginSelecting of the press with EndSelecting.
    done(false, true)();
  }
}

void TSelectionToolEventHandlerCreate::Done(int32_t documentID, TMouseButton button, TZTKSelectionAddMode mode,
                                            bool selected, bool warn) {
  FSelectionTool.EndSelecting(FWarning, documentID, button, mode, selected, warn);
  // A new press may have come while the work was running. Its start, extent and mode must survive,
  // so the reset is left to the end of that drag.
  if (!FDragging) {
    FStartPos = {};
    FSize = {};
    FMode = TZTKSelectionAddMode::Normal;
  }
}

void TSelectionToolEventHandlerCreate::MouseCursor(int32_t documentID, const TToolMouseEventData& data,
                                                   TCustomCursor& cursor) {
  if (!FSelectionTool.DefaultCursor()) {
    cursor = TCustomCursor::ToolPixel;
    return;
  }
  cursor = AddModeCursor(ChooseAddMode(DocumentData(documentID), data.Shift, FTool.Settings().FMode),
                         TCustomCursor::SelectionToolNormal);
}
