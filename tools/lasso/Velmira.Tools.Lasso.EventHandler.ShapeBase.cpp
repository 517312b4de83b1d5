/*
 * Carries an outline from the press to the end of its gesture for the derived handlers.
 * BeginOutline comes first, AddPoint fills the list, and either Finish or Cancel ends it. Both
 * endings reset the shared state before freeing the tool; what follows works on local copies, so a
 * new gesture cannot disturb it.
 */
#include "tools/lasso/Velmira.Tools.Lasso.EventHandler.ShapeBase.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Action.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Create.h"

#include <utility>

// The creator is held by shared pointer because each piece of work takes its own reference to it.
TLassoToolEventHandlerShapeBase::TLassoToolEventHandlerShapeBase(TLassoToolBase& lassoTool)
    : TLassoToolEventHandlerBase(lassoTool), FTool(lassoTool),
      FCreator(std::make_shared<TLassoToolCreate>(lassoTool.Documents(), lassoTool.Check(), lassoTool.Progress(),
                                                  lassoTool.Localization(), lassoTool.Messenger())),
      FWarning(lassoTool.Messenger()) {}

TLassoToolEventHandlerShapeBase::~TLassoToolEventHandlerShapeBase() = default;

TZTKSelectionAddMode TLassoToolEventHandlerShapeBase::CombinationMode(int32_t documentID, TShiftState shift) const {
  return ChooseAddMode(DocumentData(documentID), shift, FTool.Settings().FMode);
}

void TLassoToolEventHandlerShapeBase::BeginOutline(int32_t documentID, const TToolMouseEventData& data) {
  FPoints.clear();
  // Fixed at the press: modifiers changed later in the gesture have no effect on the mode.
  FMode = CombinationMode(documentID, data.Shift);
  FTool.BeginSelecting(documentID, FMode);
  RemoveOverlay();
  if (TDocumentData* documentData = DocumentData(documentID))
    FOverlay = TSelectionToolCreateOverlays::Create(*documentData);
}

bool TLassoToolEventHandlerShapeBase::AddPoint(TPoint p) {
  // Only neighbours are compared, so an outline may return to an earlier point: A, B, A keeps all
  // three.
  if (!FPoints.empty() && FPoints.back() == p)
    return false;
  FPoints.push_back(p);
  return true;
}

void TLassoToolEventHandlerShapeBase::RemoveOverlay() {
  if (FOverlay) {
    FOverlay->Clear();
    FOverlay->Repaint();
    FOverlay.reset();
  }
}

void TLassoToolEventHandlerShapeBase::Finish(int32_t documentID, TMouseButton button) {
  // Points and mode are taken out before the reset below. The clear is still needed, as a
  // moved-from vector has no guaranteed content.
  std::vector<TPoint> points = std::move(FPoints);
  const TZTKSelectionAddMode mode = FMode;
  FPoints.clear();
  FMode = TZTKSelectionAddMode::Normal;
  RemoveOverlay();
  FTool.ResetToolInUse();
  CheckAndSelect(documentID, button, std::move(points), mode);
}

void TLassoToolEventHandlerShapeBase::Cancel(int32_t documentID) {
  const TZTKSelectionAddMode mode = FMode;
  FPoints.clear();
  FMode = TZTKSelectionAddMode::Normal;
  RemoveOverlay();
  FTool.ResetToolInUse();
  // Gets the gesture's mode from the local, since FMode is already Normal; the two false flags say
  // that nothing was selected and no warning is due.
  FTool.EndSelecting(FWarning, documentID, TMouseButton::Left, mode, false, false);
}

void TLassoToolEventHandlerShapeBase::CheckAndSelect(int32_t documentID, TMouseButton button,
                                                     std::vector<TPoint> points, TZTKSelectionAddMode mode) {
  TLassoToolBase& tool = FTool;
  TSelectionToolWarning& warning = FWarning;
  // Builds the closing step, which may run after this function has returned. It holds the ids and
  // flags by value but the tool and the warning by reference, so both must outlive the work.
  const auto done = [&tool, &warning, documentID, button, mode](bool selected, bool warn) {
    return [=, &tool, &warning] { tool.EndSelecting(warning, documentID, button, mode, selected, warn); };
  };
  // Refused or failed: the ants and the interface come back, but nothing is reported.
  const TToolActionDone fallback = done(false, false);
  // Must be computed before the points are moved into the work below.
  const TRect bounds = PointsBoundingRect(points);
  if (TLassoToolCreate::IsValid(bounds)) {
    const TLassoToolSettings& settings = tool.Settings();
    // Feather and edge are copied now, so changing the settings while the work runs does not
    // affect it. The work returns a second function that reports the result: if ShowError answers
    // true, the selection warning is left out.
    ExecuteToolAction(
        tool.CommandFactory(),
        [&tool, creator = FCreator, documentID, points = std::move(points), bounds, mode, feather = settings.FFeather,
         antiAlias = settings.FAntiAlias, done]() -> TToolActionDone {
          const TToolResult result = creator->Select(documentID, points, bounds, mode, feather, antiAlias);
          return [&tool, result, done] { done(true, !tool.ShowError(result))(); };
        },
        fallback);
  } else if (HasSelection(DocumentData(documentID)) && mode == TZTKSelectionAddMode::Normal) {
    // An outline without area in Normal mode drops the existing selection; in the other modes the
    // selection stays.
    tool.ExecuteDeselect(documentID, done(false, true), fallback);
  } else {
    // No work is started here, so the gesture is closed directly.
    done(false, true)();
  }
}
