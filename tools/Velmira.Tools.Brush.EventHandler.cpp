/*
 * Turns a mouse drag of the brush tool into painting, brush resizing or moving the mirror axes.
 * The dispatcher at the end picks a handler at the press, keeps it in FActiveMode and passes it
 * the moves and the release, which sets the mode back to None. The handlers keep their own drag
 * state between those calls, so each relies on the press having come first. They share the brush
 * tool, through which they reach its settings, outline, points and the other parts they drive.
 */
#include "tools/Velmira.Tools.Brush.EventHandler.h"

#include "document/Core.DocumentData.h"
#include "document/Core.Layer.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Painting.Resize.h"

#include <algorithm>
#include <cmath>

namespace {

// The brush types that paint one dab per millisecond while the pointer rests.
constexpr TPaintCoreType AirbrushTypes[] = {3, 4};

}  // namespace

// Paint

TBrushToolPointMode TBrushToolEventHandlerPaint::GetPointMode() const {
  // Line mode is tested first, so an airbrush type that draws a line gets Line and not Airbrush.
  if (FBrushTool.Settings().GetPaintMode() == TBrushToolPaintMode::Line)
    return TBrushToolPointMode::Line;
  const TPaintCoreType type = FBrushTool.BrushVariant().GetSettings().General_BrushType;
  return std::ranges::find(AirbrushTypes, type) != std::end(AirbrushTypes) ? TBrushToolPointMode::Airbrush
                                                                            : TBrushToolPointMode::Freehand;
}

bool TBrushToolEventHandlerPaint::IsCloneSourceValid(int32_t documentID) const {
  // The order matters: IsValid may make the active document the clone source, so a brush that does
  // not clone must not reach it.
  return !BrushToolUsesCloneSource(FBrushTool.PaintCore(), FBrushTool.BrushVariant().GetSettings()) ||
         FBrushTool.CloneSource().IsValid(documentID);
}

void TBrushToolEventHandlerPaint::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FLineStartPos = data.ViewportPos;
  // Decided once per drag. MouseMove and MouseUp use the stored answer, so choosing another source
  // halfway neither starts nor breaks off a stroke.
  FIsCloneSourceValid = IsCloneSourceValid(documentID);
  if (!FIsCloneSourceValid) {
    FBrushTool.Outline().Hide();
    return;
  }
  const TBrushToolPaintMode paintMode = FBrushTool.Settings().GetPaintMode();
  // The outline survives the press only when MouseMove will go on redrawing it, which takes the
  // same two conditions.
  if (!(FBrushTool.ToolPreferences().OutlinePainting() && paintMode == TBrushToolPaintMode::Freehand))
    FBrushTool.Outline().Hide();
  // Comes after the source check, so a refused press leaves no entry in the brush history.
  if (const auto library = FBrushTool.Presets().Brushes())
    FBrushTool.BrushHistory().AddItem(library->GetActiveVariant());
  FBrushTool.Crosshair().Show(FBrushTool.CloneSource().GetDocument());
  if (paintMode == TBrushToolPaintMode::Line)
    CreateOverlay(documentID);
  const float pressure = FBrushTool.PenTablet().GetPressure();
  const TPoint at = data.DocumentPos;
  FBrushTool.Points().BeginStroke(GetPointMode(), FindDocumentData(documentID), data.Source, at.X, at.Y, pressure);
  // Only a freehand press adds this extra point at the press position; with IgnoreFirst on, the
  // press just begins the stroke.
  if (!FBrushTool.ToolPreferences().IgnoreFirst() && paintMode == TBrushToolPaintMode::Freehand)
    FBrushTool.Points().AddLoosePoint(at.X, at.Y, pressure);
  // Start comes before Update because it resets the last position to unknown. In the other order a
  // pointer that never moves would get no continuous points.
  FBrushTool.Continous().Start(paintMode);
  FBrushTool.Continous().Update(at);
}

void TBrushToolEventHandlerPaint::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (!FIsCloneSourceValid)
    return;
  const TPoint at = data.DocumentPos;
  FBrushTool.Points().AddPoint(at.X, at.Y, FBrushTool.PenTablet().GetPressure());
  FBrushTool.Continous().Update(at);
  const TBrushToolPaintMode paintMode = FBrushTool.Settings().GetPaintMode();
  if (paintMode == TBrushToolPaintMode::Freehand && FBrushTool.ToolPreferences().OutlinePainting())
    FBrushTool.Outline().Draw(documentID, data.ViewportPos);
  FBrushTool.Crosshair().Draw(at);
  if (paintMode == TBrushToolPaintMode::Line && FOverlay) {
    // The preview is rebuilt at each move, so only the line from the press to the pointer shows.
    // It uses viewport positions, while the stroke's points use document positions.
    FOverlay->Clear();
    FOverlay->AddLine(FLineStartPos, data.ViewportPos);
    FOverlay->Repaint();
  }
}

void TBrushToolEventHandlerPaint::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FIsCloneSourceValid) {
    RemoveOverlay();
    FBrushTool.Crosshair().Remove();
    // The timer stops before the stroke ends, so no tick can add a point after the last one.
    FBrushTool.Continous().Stop();
    FBrushTool.Points().EndStroke(data.DocumentPos.X, data.DocumentPos.Y, FBrushTool.PenTablet().GetPressure());
    // The document may no longer be found at the release; the stroke is still ended, and only the
    // modified mark and the update are skipped.
    if (TDocumentData* document = FindDocumentData(documentID)) {
      document->SetModified(true);
      FBrushTool.Documents().Update(documentID);
    }
  } else {
    // A refused press is reported here, at the release, and not at the press.
    FBrushTool.Messenger().SendMessage(&FBrushTool, std::make_unique<TBrushToolCloneSourceInvalidMessage>());
  }
  FLineStartPos = {};
  // Moves that arrive before the next press are ignored from here on.
  FIsCloneSourceValid = false;
}

void TBrushToolEventHandlerPaint::MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor& cursor) {
  cursor = PaintCursor(FBrushTool.ToolPreferences().Cursor(), TCustomCursor::BrushToolBrush);
}

// Resize

int32_t TBrushToolEventHandlerResize::GetViewportBrushSize() const {
  const int32_t size = FBrushTool.BrushVariant().GetSettings().Size_Size;
  // Size 40 at an overlay scale of 1.5 covers 60 viewport pixels. Without an overlay the size is
  // used unscaled.
  return FOverlay ? RoundToInt32(size * double(FOverlay->Scale())) : size;
}

int32_t TBrushToolEventHandlerResize::GetResizeDistance(const TToolMouseEventData& data, bool inDocument) const {
  // The overlay supplies the scale for a distance in document pixels; 0 is passed when there is no
  // overlay or the caller wants no conversion.
  return PaintingToolResizeDistance(FResizeStartPos, data.ViewportPos, inDocument && FOverlay ? FOverlay->Scale() : 0);
}

TRect TBrushToolEventHandlerResize::GetResizeEllipse(const TToolMouseEventData& data) const {
  return PaintingToolResizeEllipse(FResizeStartPos, data.ViewportPos);
}

void TBrushToolEventHandlerResize::DrawEllipse(const TToolMouseEventData& data) {
  if (!FOverlay)
    return;
  FOverlay->Clear();
  FOverlay->AddEllipse(GetResizeEllipse(data));
  FOverlay->Repaint();
}

QString TBrushToolEventHandlerResize::GetResizeText() const {
  return PaintingToolResizeText(FBrushTool.Localization(), FDistance);
}

void TBrushToolEventHandlerResize::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FBrushTool.Outline().Hide();
  FBrushTool.DisableMarchingAnts(documentID);
  // The overlay has to exist before the next steps, since both the viewport brush size and the
  // distance read its scale.
  CreateOverlay(documentID);
  // The centre stays fixed for the whole drag; the moves only change the distance from it.
  FResizeStartPos = PaintingToolResizeCentre(data.ViewportPos, GetViewportBrushSize(),
                                             FBrushTool.ToolPreferences().LegacyResize());
  FDistance = GetResizeDistance(data, true);
  DrawEllipse(data);
  FBrushTool.QuickInfo().Show(TQuickInfoStyle::StayOnTop, [this] { return GetResizeText(); });
}

void TBrushToolEventHandlerResize::MouseMove(int32_t, const TToolMouseEventData& data) {
  FDistance = GetResizeDistance(data, true);
  DrawEllipse(data);
  FBrushTool.QuickInfo().Update();
}

void TBrushToolEventHandlerResize::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  FBrushTool.QuickInfo().Hide();
  // Measured before RemoveOverlay, because the conversion to document pixels needs the overlay's
  // scale.
  const int32_t distance = GetResizeDistance(data, true);
  RemoveOverlay();
  // The distance is a radius: 30 gives size 60, while 600 gives 1200, which SetBrushSize limits to
  // 999.
  SetBrushSize(2 * distance);
  FResizeStartPos = {};
  FBrushTool.EnableMarchingAnts(documentID);
}

void TBrushToolEventHandlerResize::SetBrushSize(int32_t value) {
  // The clamp also guarantees that the cast to uint16_t below loses nothing.
  value = std::clamp(value, PaintingToolMinSize, PaintingToolMaxSize);
  auto settings = FBrushTool.BrushVariant().GetSettings();
  if (settings.Size_Size == value)
    return;
  settings.Size_Size = uint16_t(value);
  FBrushTool.BrushVariant().SetSettings(settings);
}

// Mirror axis

TPoint TBrushToolEventHandlerMirrorAxis::GetMirrorCenter(TDocumentData& document, bool initialize) {
  return BrushToolMirrorCenter(document, initialize);
}

void TBrushToolEventHandlerMirrorAxis::SetMirrorCenter(TDocumentData& document, TPoint point) {
  // A width of 800 limits X to 0..799. The inner max keeps the upper bound at 0 for an empty
  // document, since std::clamp needs bounds in order.
  point.X = std::clamp(point.X, 0, std::max(0, document.Width() - 1));
  point.Y = std::clamp(point.Y, 0, std::max(0, document.Height() - 1));
  document.ToolSettings().SetBrushMirrorCenter(point);
}

TBrushToolMirrorMode TBrushToolEventHandlerMirrorAxis::HitTestMirrorAxis(int32_t documentID,
                                                                         const TToolMouseEventData& data) const {
  const TBrushToolMirrorMode mode = FBrushTool.Settings().GetMirrorMode();
  if (mode == TBrushToolMirrorMode::Off)
    return TBrushToolMirrorMode::Off;
  TDocumentData* document = FindDocumentData(documentID);
  // Without document data there is no centre to measure from, so the mode itself is returned; a
  // drag that starts this way changes nothing while MouseMove finds no document either.
  if (!document)
    return mode;
  // This can write to the document: a first hit test, even one made only for the cursor, gives it
  // a centre.
  const TPoint centre = GetMirrorCenter(*document, true);
  const TPoint at = data.DocumentPos;
  // Widened to 64 bits so that the subtraction cannot overflow. A centre at X = 100 is grabbed
  // from 90 to 110.
  const bool nearX = std::abs(int64_t(at.X) - centre.X) <= GrabDistance;
  const bool nearY = std::abs(int64_t(at.Y) - centre.Y) <= GrabDistance;
  // The centre is tested before the mode's own axes, so it can be dragged in both directions even
  // with a single axis shown. With the centre at (400, 300), a press at (405, 295) gives DualAxis
  // in Vertical mode too.
  if (nearX && nearY)
    return TBrushToolMirrorMode::DualAxis;
  const bool vertical = mode == TBrushToolMirrorMode::Vertical || mode == TBrushToolMirrorMode::DualAxis;
  const bool horizontal = mode == TBrushToolMirrorMode::Horizontal || mode == TBrushToolMirrorMode::DualAxis;
  // An axis can be grabbed only along the document's extent, both ends included.
  if (vertical && nearX && at.Y >= 0 && at.Y <= document->Height())
    return TBrushToolMirrorMode::Vertical;
  if (horizontal && nearY && at.X >= 0 && at.X <= document->Width())
    return TBrushToolMirrorMode::Horizontal;
  return TBrushToolMirrorMode::Off;
}

bool TBrushToolEventHandlerMirrorAxis::CanHandle(int32_t documentID, const TToolMouseEventData& data) {
  // Stores the axis that the drag will move. MouseDown does not test again, so CanHandle must have
  // run for the same press.
  FDragMode = HitTestMirrorAxis(documentID, data);
  return FDragMode != TBrushToolMirrorMode::Off;
}

void TBrushToolEventHandlerMirrorAxis::MouseDown(int32_t documentID, const TToolMouseEventData&) {
  FBrushTool.Outline().Hide();
  FBrushTool.DisableMarchingAnts(documentID);
}

void TBrushToolEventHandlerMirrorAxis::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  TDocumentData* document = FindDocumentData(documentID);
  if (!document)
    return;
  // No initialising here: the hit test at the press has already done it.
  TPoint centre = GetMirrorCenter(*document, false);
  // A horizontal axis moves up and down, so it changes Y only; a vertical one changes X only, and
  // DualAxis takes both branches.
  if (FDragMode == TBrushToolMirrorMode::Horizontal || FDragMode == TBrushToolMirrorMode::DualAxis)
    centre.Y = data.DocumentPos.Y;
  if (FDragMode == TBrushToolMirrorMode::Vertical || FDragMode == TBrushToolMirrorMode::DualAxis)
    centre.X = data.DocumentPos.X;
  SetMirrorCenter(*document, centre);
  // Reads the centre back because SetMirrorCenter may have clamped it; the mirror display must
  // match the stored value.
  FBrushTool.Mirror().Update(document->ToolSettings().BrushMirrorCenter());
}

void TBrushToolEventHandlerMirrorAxis::MouseUp(int32_t documentID, const TToolMouseEventData&) {
  FDragMode = TBrushToolMirrorMode::Off;
  FBrushTool.EnableMarchingAnts(documentID);
}

void TBrushToolEventHandlerMirrorAxis::MouseCursor(int32_t documentID, const TToolMouseEventData& data,
                                                   TCustomCursor& cursor) {
  switch (HitTestMirrorAxis(documentID, data)) {
  case TBrushToolMirrorMode::Horizontal:
    cursor = TCustomCursor::MoveToolHorizontal;
    break;
  case TBrushToolMirrorMode::Vertical:
    cursor = TCustomCursor::MoveToolVertical;
    break;
  case TBrushToolMirrorMode::DualAxis:
    cursor = TCustomCursor::Cross;
    break;
  // The cursor stays untouched off the axes, which the dispatcher uses to tell that no axis was
  // hit.
  case TBrushToolMirrorMode::Off:
    break;
  }
}

// Dispatcher

TBrushToolEventHandler::TBrushToolEventHandler(TBrushToolBase& brushTool, const TBrushToolEventOverlayFactory& overlays)
    : TBrushToolEventHandlerBase(brushTool, overlays) {
  // The slot for None stays null, so Handler must not be called with it; the callers test
  // FActiveMode first.
  FHandlers[std::size_t(TBrushToolEventHandlerMode::Paint)] =
      std::make_unique<TBrushToolEventHandlerPaint>(brushTool, overlays);
  FHandlers[std::size_t(TBrushToolEventHandlerMode::Resize)] =
      std::make_unique<TBrushToolEventHandlerResize>(brushTool, overlays);
  FHandlers[std::size_t(TBrushToolEventHandlerMode::MirrorAxis)] =
      std::make_unique<TBrushToolEventHandlerMirrorAxis>(brushTool, overlays);
}

bool TBrushToolEventHandler::CanHandle(int32_t documentID, const TToolMouseEventData&) { return CanPaint(documentID); }

TBrushToolEventHandlerMode TBrushToolEventHandler::ChooseHandler(int32_t documentID, const TToolMouseEventData& data) {
  // Resize is asked first, so Shift pressed over a mirror axis resizes the brush. Paint needs no
  // question, being the fallback.
  for (const auto mode : {TBrushToolEventHandlerMode::Resize, TBrushToolEventHandlerMode::MirrorAxis}) {
    if (Handler(mode).CanHandle(documentID, data))
      return mode;
  }
  return TBrushToolEventHandlerMode::Paint;
}

void TBrushToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // Fixed until the release: letting go of Shift during a resize does not turn it into painting.
  FActiveMode = ChooseHandler(documentID, data);
  Handler(FActiveMode).MouseDown(documentID, data);
}

void TBrushToolEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FActiveMode != TBrushToolEventHandlerMode::None)
    Handler(FActiveMode).MouseMove(documentID, data);
}

void TBrushToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  if (FActiveMode != TBrushToolEventHandlerMode::None)
    Handler(FActiveMode).MouseUp(documentID, data);
  FActiveMode = TBrushToolEventHandlerMode::None;
}

void TBrushToolEventHandler::MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) {
  // During a drag the active handler alone sets the cursor, wherever the pointer is.
  if (FActiveMode != TBrushToolEventHandlerMode::None) {
    Handler(FActiveMode).MouseCursor(documentID, data, cursor);
    return;
  }
  if (!CanHandle(documentID, data)) {
    cursor = TCustomCursor::No;
    return;
  }
  Handler(TBrushToolEventHandlerMode::MirrorAxis).MouseCursor(documentID, data, cursor);
  // The paint cursor applies only while the value is still No, so an axis cursor set just above is
  // kept.
  if (cursor == TCustomCursor::No)
    Handler(TBrushToolEventHandlerMode::Paint).MouseCursor(documentID, data, cursor);
}
