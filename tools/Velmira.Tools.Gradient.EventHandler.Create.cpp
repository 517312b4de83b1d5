/*
 * A press, its moves and its release become one line, kept as a start point and a signed extent.
 * The press blocks the interface and opens the overlay and the quick info; each move recomputes
 * the extent and redraws. The release clears all drag state first and then hands the line to the
 * tool, which cancels, starts an edit or fills at once.
 */
#include "tools/Velmira.Tools.Gradient.EventHandler.Create.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Gradient.Fill.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/selection/Velmira.Tools.Selection.DragRect.h"

#include <cstdlib>

TGradientToolEventHandlerCreate::~TGradientToolEventHandlerCreate() = default;

bool TGradientToolEventHandlerCreate::CanHandleMouse(int32_t documentID, const TToolMouseEventData&) {
  return HasPixelLayer(documentID) && !FGradientTool.IsEditing() && !FDragging;
}

// The extent keeps its sign, so Right may lie left of Left: start (10, 20) with extent (-4, 6)
// gives the line (10, 20) to (6, 26).
TRect TGradientToolEventHandlerCreate::DragLine() const {
  return {FStartPos.X, FStartPos.Y, Saturated(int64_t(FStartPos.X) + FSize.cx),
          Saturated(int64_t(FStartPos.Y) + FSize.cy)};
}

void TGradientToolEventHandlerCreate::UpdateSize(const TToolMouseEventData& data) {
  // The difference is taken in 64 bits, since two far apart 32-bit positions can differ by more
  // than 32 bits hold.
  FSize = {Saturated(int64_t(data.DocumentPos.X) - FStartPos.X), Saturated(int64_t(data.DocumentPos.Y) - FStartPos.Y)};
  if (!data.Shift.Contains(TShiftStateFlag::Shift))
    return;
  // DragLine reads the FSize just set above, so the unconstrained extent has to be stored first.
  const TRect r = SquareDragRect(DragLine());
  FSize = {Saturated(r.Width()), Saturated(r.Height())};
}

void TGradientToolEventHandlerCreate::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FDragging = true;
  FStartPos = data.DocumentPos;
  UpdateSize(data);
  FGradientTool.UserInteraction().Block(TGradientToolBase::BlockedInteractions,
                                        MakeBlockExceptions(TGradientToolBase::OptionsPalette));
  FGradientTool.SetMarchingAntsEnabled(documentID, false);
  RemoveOverlay();
  // The callback empties FOverlay when the view frees the overlay in mid-drag; the drag itself
  // goes on without a line.
  if (TDocumentData* data = GetData(documentID))
    FOverlay = TGradientToolOverlayViews::Create(*data, [this] { FOverlay.reset(); });
  FGradientTool.QuickInfo().Show(TQuickInfoStyle::StayOnTop, [this] {
    return ToolPlaceSizeText(*FGradientTool.Localization(), FStartPos.X, FStartPos.Y, std::llabs(int64_t(FSize.cx)),
                             std::llabs(int64_t(FSize.cy)));
  });
}

void TGradientToolEventHandlerCreate::MouseMove(int32_t, const TToolMouseEventData& data) {
  if (!FDragging)
    return;
  UpdateSize(data);
  if (FOverlay) {
    FOverlay->Show(DragLine(), 0);
    FOverlay->RepaintViewport();
  }
  FGradientTool.QuickInfo().Update();
}

void TGradientToolEventHandlerCreate::RemoveOverlay() {
  if (!FOverlay)
    return;
  FOverlay->Show({}, 0);
  FOverlay->RepaintViewport();
  FOverlay.reset();
}

void TGradientToolEventHandlerCreate::MouseUp(int32_t documentID, const TToolMouseEventData&) {
  if (!FDragging)
    return;
  RemoveOverlay();
  FGradientTool.QuickInfo().Hide();
  FDragging = false;
  // The line is copied before the start and the extent are cleared, as DragLine computes it from
  // both.
  const TRect area = DragLine();
  FStartPos = {};
  FSize = {};
  // Cancel is called here even though no edit has begun, because the press has already blocked the
  // interface and turned the ants off.
  if (!TGradientToolFill::IsValid(GetData(documentID), GetActiveLayerIndex(documentID), area))
    FGradientTool.Cancel(documentID);
  else if (FGradientTool.Settings().FInteractive)
    FGradientTool.Start(documentID, area);
  else
    FGradientTool.Apply(documentID, area);
}

void TGradientToolEventHandlerCreate::MouseCursor(int32_t documentID, const TToolMouseEventData&,
                                                  TCustomCursor& cursor) {
  if (!HasPixelLayer(documentID) || FGradientTool.IsEditing())
    cursor = TCustomCursor::No;
  else
    cursor = FGradientTool.DefaultCursor() ? TCustomCursor::GradientTool : TCustomCursor::ToolPixel;
}
