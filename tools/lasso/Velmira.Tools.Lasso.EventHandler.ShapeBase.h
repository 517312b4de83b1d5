#pragma once
// What the freehand and polygon lassos share: the outline drawn over the canvas while the
// points are collected, the start of a gesture, and its end, which hands a copy of the points
// to the work on a worker of the command factory (or clears the selection for a click in
// Normal mode) and afterwards, on every path, gives the ants and the interface back and tells
// the user of an empty or faint selection.

#include "tools/lasso/Velmira.Tools.Lasso.Base.h"
#include "tools/lasso/Velmira.Tools.Lasso.Create.h"
#include "tools/selection/Velmira.Tools.Selection.CreateOverlayHandle.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.Base.h"
#include "tools/selection/Velmira.Tools.Selection.Warning.h"

#include <memory>
#include <vector>

using TLassoToolEventHandlerBase = TSelectionToolEventHandlerBase;

class TLassoToolEventHandlerShapeBase : public TLassoToolEventHandlerBase {
public:
  explicit TLassoToolEventHandlerShapeBase(TLassoToolBase& lassoTool);
  ~TLassoToolEventHandlerShapeBase() override;

  // The outline's points so far, document pixels.
  const std::vector<TPoint>& Points() const { return FPoints; }
  // The mode of the gesture in progress; Normal when idle.
  TZTKSelectionAddMode Mode() const { return FMode; }

protected:
  // The combination mode a press with shift would start: Normal without a selection.
  TZTKSelectionAddMode CombinationMode(int32_t documentID, TShiftState shift) const;
  // Forgets the points, takes the mode of the press, blocks the interface, stops the ants,
  // hides the outline that will be replaced and puts up a new overlay.
  void BeginOutline(int32_t documentID, const TToolMouseEventData& data);
  // Appends p unless it repeats the last point; answers whether it did.
  bool AddPoint(TPoint p);
  // Clears and repaints the overlay, then lets it go.
  void RemoveOverlay();
  // Ends the gesture: the overlay goes, the tool is free, and the points are handed to the work;
  // then the gesture's state is cleared, so the next gesture may start while the work runs.
  void Finish(int32_t documentID, TMouseButton button);
  // Ends the gesture without a change: the overlay goes, the outline, ants and interface come
  // back and nothing is told.
  void Cancel(int32_t documentID);

  TLassoToolBase& FTool;
  std::unique_ptr<ISelectionToolCreateOverlay> FOverlay;
  std::vector<TPoint> FPoints;
  TZTKSelectionAddMode FMode = TZTKSelectionAddMode::Normal;

private:
  void CheckAndSelect(int32_t documentID, TMouseButton button, std::vector<TPoint> points, TZTKSelectionAddMode mode);

  std::shared_ptr<TLassoToolCreate> FCreator;
  TSelectionToolWarning FWarning;
};
