/*
 * Carries a shape drag from the press to the finished rendering. The press stores the start,
 * blocks the interface and creates the outline; moves recompute the signed size and redraw; the
 * release removes the outline and hands a copied request to the renderer through a tool action.
 * Finish undoes what the press changed, both after a rendering and when the shape is rejected.
 * Start and size are the state that the outline, the quick info and the request share.
 */
#include "tools/Velmira.Tools.Shape.EventHandler.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Action.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/Velmira.Tools.Shape.LineConstraint.h"
#include "tools/selection/Velmira.Tools.Selection.DragRect.h"

#include <cstdlib>

namespace {

TCustomCursor ShapeCursor(TShapeToolShape shape) {
  switch (shape) {
    case TShapeToolShape::Line:
      return TCustomCursor::ShapeToolLine;
    case TShapeToolShape::Rect:
      return TCustomCursor::ShapeToolRect;
    case TShapeToolShape::RoundRect:
      return TCustomCursor::ShapeToolRoundRect;
    case TShapeToolShape::Ellipse:
      return TCustomCursor::ShapeToolEllipse;
    case TShapeToolShape::Polygon:
      return TCustomCursor::ShapeToolPolygon;
    case TShapeToolShape::Custom:
      return TCustomCursor::ShapeToolCustom;
  }
  // Reached for a value outside the enumeration, since the switch has no default.
  return TCustomCursor::ToolPixel;
}

}  // namespace

// The renderer is held by a shared pointer so that a running action can keep its own share of it.
TShapeToolEventHandler::TShapeToolEventHandler(TShapeToolBase& shapeTool)
    : FShapeTool(shapeTool),
      FRenderer(std::make_shared<TShapeToolRenderer>(shapeTool.Documents(), shapeTool.Check(), shapeTool.Progress(),
                                                     shapeTool.Localization(), shapeTool.Messenger(),
                                                     shapeTool.CustomShapes())) {}

TShapeToolEventHandler::~TShapeToolEventHandler() = default;

// Asks MouseCursor instead of testing the layer itself, so the cursor shown and the permission to
// drag cannot disagree. The start value differs from No, so a refusal has to come from
// MouseCursor.
bool TShapeToolEventHandler::CanHandle(int32_t documentID, const TToolMouseEventData& data) {
  TCustomCursor cursor = TCustomCursor::ToolPixel;
  MouseCursor(documentID, data, cursor);
  return cursor != TCustomCursor::No;
}

void TShapeToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData&, TCustomCursor& cursor) {
  const TDocumentData* data = GetDocumentData(*FShapeTool.Documents(), documentID);
  const TPixelLayer* layer = data ? data->Layer().Active() : nullptr;
  // Without document data or an active layer the drag is not refused here; the renderer's IsValid
  // is asked at the release.
  if (layer && !FShapeTool.Settings().FNewLayer && layer->Style() != TLayerStyle::Pixel)
    cursor = TCustomCursor::No;
  else
    cursor = FShapeTool.DefaultCursor() ? ShapeCursor(FShapeTool.Settings().FShape) : TCustomCursor::ToolPixel;
}

TRect TShapeToolEventHandler::ShapeRect() const {
  // Keeps the drag's direction: a start of (100, 80) with a size of (-30, 20) gives the corners
  // (100, 80) and (70, 100). The sums are made in 64 bits so that they cannot overflow before
  // Saturated brings them back.
  return {FStartPos.X, FStartPos.Y, Saturated(int64_t(FStartPos.X) + FSize.cx),
          Saturated(int64_t(FStartPos.Y) + FSize.cy)};
}

void TShapeToolEventHandler::UpdateSize(const TToolMouseEventData& data) {
  FSize = {Saturated(int64_t(data.DocumentPos.X) - FStartPos.X), Saturated(int64_t(data.DocumentPos.Y) - FStartPos.Y)};
  // Shift is read from the current event, so pressing or letting go of it takes effect with the
  // next move. The free size is stored first because ShapeRect, which the constraint starts from,
  // is built from it.
  if (!data.Shift.Contains(TShiftStateFlag::Shift))
    return;
  const TRect r = FShapeTool.Settings().FShape == TShapeToolShape::Line ? ConstrainLine(ShapeRect())
                                                                         : SquareDragRect(ShapeRect());
  FSize = {Saturated(r.Width()), Saturated(r.Height())};
}

QString TShapeToolEventHandler::GetQuickInfoText() const {
  // Widened before taking the absolute value, because the smallest 32-bit number has no positive
  // counterpart in 32 bits.
  return ToolPlaceSizeText(*FShapeTool.Localization(), FStartPos.X, FStartPos.Y, std::llabs(int64_t(FSize.cx)),
                           std::llabs(int64_t(FSize.cy)));
}

void TShapeToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // The start must be stored before UpdateSize, which measures from it; without Shift the first
  // size is therefore (0, 0).
  FStartPos = data.DocumentPos;
  UpdateSize(data);
  FShapeTool.UserInteraction().Block(TShapeToolBase::BlockedInteractions);
  FShapeTool.SetMarchingAntsEnabled(documentID, false);
  CreateOverlay(documentID);
  FShapeTool.QuickInfo().Show(TQuickInfoStyle::StayOnTop, [this] { return GetQuickInfoText(); });
}

void TShapeToolEventHandler::MouseMove(int32_t, const TToolMouseEventData& data) {
  // Without an outline, moves are ignored and the size stays as it was last computed.
  if (!FOverlay)
    return;
  UpdateSize(data);
  UpdateOverlay();
  FShapeTool.QuickInfo().Update();
}

void TShapeToolEventHandler::UpdateOverlay() {
  const TShapeToolSettings& settings = FShapeTool.Settings();
  std::shared_ptr<const TVectorFigureGroup> figures;
  // The figures are looked up for a custom shape alone; for other shapes, or without a library,
  // the outline gets a null pointer.
  if (settings.FShape == TShapeToolShape::Custom && FShapeTool.CustomShapes())
    figures = FShapeTool.CustomShapes()->GetActiveItemData();
  FOverlay->Clear();
  FOverlay->AddShape(settings.FShape, ShapeRect(), settings.FRadius, settings.FPoints, figures.get());
  FOverlay->Repaint();
}

void TShapeToolEventHandler::CreateOverlay(int32_t documentID) {
  FreeOverlay();
  TDocumentData* data = GetDocumentData(*FShapeTool.Documents(), documentID);
  if (!data)
    return;
  // The callback lets the view drop the outline on its own. Create may also return no view, and
  // then the drag goes on without an outline.
  if (std::unique_ptr<IShapeToolOverlayView> view = TShapeToolOverlayViews::Create(*data, [this] { FOverlay.reset(); }))
    FOverlay = std::make_unique<TShapeToolOverlay>(std::move(view));
}

void TShapeToolEventHandler::FreeOverlay() { FOverlay.reset(); }

// The release position is not read: the shape gets the size from the last press or move that was
// handled.
void TShapeToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData&) {
  FreeOverlay();
  FShapeTool.QuickInfo().Hide();
  CheckAndCreate(documentID);
}

void TShapeToolEventHandler::Finish(int32_t documentID) {
  FShapeTool.SetMarchingAntsEnabled(documentID, true);
  FShapeTool.UserInteraction().Unblock(TShapeToolBase::BlockedInteractions);
  FStartPos = {};
  FSize = {};
}

void TShapeToolEventHandler::CheckAndCreate(int32_t documentID) {
  const TShapeToolSettings& settings = FShapeTool.Settings();
  const auto done = [this, documentID] { Finish(documentID); };
  // A rejected shape starts no action, so Finish has to run here or the interface would stay
  // blocked.
  if (!FRenderer->IsValid(documentID, settings.FShape, FStartPos, FSize, settings.FNewLayer)) {
    done();
    return;
  }
  // The settings, colour and custom shape as they are now: the option panel may change them
  // once the interface is back.
  const TDocumentData* data = GetDocumentData(*FShapeTool.Documents(), documentID);
  TShapeRenderRequest request;
  // Without document data the index is -1, which is no layer's index.
  request.LayerIndex = data ? data->Layer().ActiveIndex() : -1;
  request.Pos = FStartPos;
  request.Size = FSize;
  request.Shape = settings.FShape;
  request.NewLayer = settings.FNewLayer;
  request.Opacity = settings.FOpacity;
  request.AntiAlias = settings.FAntiAlias;
  request.Fill = settings.FFill;
  request.LineWidth = settings.FWidth;
  request.CornerRadius = settings.FRadius;
  request.PolygonPoints = settings.FPoints;
  request.CustomShape = FShapeTool.CustomShapes() ? FShapeTool.CustomShapes()->GetActiveItem() : QUuid();
  request.Color = FShapeTool.Colors().GetForegroundColor();
  // The first function renders and returns a second one, which reports the result and then runs
  // Finish. It captures the request by value, so later changes to the settings cannot reach a
  // rendering under way.
  ExecuteToolAction(
      FShapeTool.CommandFactory(),
      [this, renderer = FRenderer, documentID, request, done]() -> TToolActionDone {
        const TToolResult result = renderer->Render(documentID, request);
        return [this, result, done] {
          FShapeTool.ShowError(result);
          done();
        };
      },
      done);
}
