/*
 * Turns one press, move and release into a rectangle kept as a start corner and a signed extent.
 * MouseDown fixes the corner, and UpdateSize works the extent out afresh from it on the press and
 * on each move, so a constraint applied to one move leaves no trace in the next. The outline, the
 * quick info and Finish read those same two fields. What MouseDown blocks and hides is not
 * restored here but in the edit handler's Completed.
 */
#include "tools/crop/Velmira.Tools.Crop.EventHandler.Create.h"

#include "document/Core.DocumentData.h"
#include "tools/Velmira.Tools.Base.Text.h"
#include "tools/Velmira.Tools.Helpers.h"
#include "tools/selection/Velmira.Tools.Selection.DragRect.h"

#include <algorithm>
#include <cstdlib>

namespace {

// From the start corner to the end corner of a drag of that extent, within 32 bits.
TRect DragRect(TPoint start, TSize size) {
  // The sums are widened first, as a 32-bit 2147483000 + 1000 would overflow before Saturated saw
  // it.
  return {start.X, start.Y, Saturated(int64_t(start.X) + size.cx), Saturated(int64_t(start.Y) + size.cy)};
}

}  // namespace

TCropToolEventHandlerCreate::~TCropToolEventHandlerCreate() = default;

void TCropToolEventHandlerCreate::UpdateSize(const TToolMouseEventData& data) {
  FSize = {Saturated(int64_t(data.DocumentPos.X) - FStartPos.X), Saturated(int64_t(data.DocumentPos.Y) - FStartPos.Y)};
  TRect r = DragRect(FStartPos, FSize);
  const TCropToolSettings& settings = FCropTool.Settings();
  // A set ratio takes precedence, so Shift has no effect while it is on.
  if (settings.FRatio)
    r = RatioDragRect(r, settings.FSize);
  else if (data.Shift.Contains(TShiftStateFlag::Shift))
    r = SquareDragRect(r);
  // The sign keeps the direction: an unconstrained drag from (50, 40) to (20, 10) stores -30, -30.
  FSize = {Saturated(r.Width()), Saturated(r.Height())};
}

void TCropToolEventHandlerCreate::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FDragging = true;
  FStartPos = data.DocumentPos;
  UpdateSize(data);
  FCropTool.UserInteraction().Block(THandleEditTool::BlockedInteractions, MakeBlockExceptions(THandleEditTool::OptionsPalette));
  SetOutlineVisible(documentID, false);
  RemoveOverlay();
  if (const std::shared_ptr<IDocument> document = GetDocument(documentID); document && document->Data())
    FOverlay = TToolShapeOverlays::Create(*document->Data());
  // The text is built from the fields at each call, so MouseMove only has to ask for an update.
  // The extents are widened before llabs because the magnitude of the lowest 32-bit value does not
  // fit 32 bits.
  FCropTool.QuickInfo().Show(TQuickInfoStyle::StayOnTop, [this] {
    return ToolPlaceSizeText(*FCropTool.Localization(), FStartPos.X, FStartPos.Y, std::llabs(int64_t(FSize.cx)),
                             std::llabs(int64_t(FSize.cy)));
  });
}

void TCropToolEventHandlerCreate::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (!FDragging)
    return;
  // The extent follows the pointer also where no view shows the outline.
  UpdateSize(data);
  if (FOverlay)
    DrawRect(GetViewRect(documentID));
  FCropTool.QuickInfo().Update();
}

void TCropToolEventHandlerCreate::MouseUp(int32_t documentID, const TToolMouseEventData&) {
  if (!FDragging)
    return;
  RemoveOverlay();
  FCropTool.QuickInfo().Hide();
  // The drag is over before Finish calls the tool, so Start or Cancel finds none under way. The
  // corner and extent are cleared only afterwards, since Finish still reads them.
  FDragging = false;
  Finish(documentID);
  FStartPos = {};
  FSize = {};
}

TRect TCropToolEventHandlerCreate::GetViewRect(int32_t documentID) const {
  const std::shared_ptr<IDocument> document = GetDocument(documentID);
  if (!document)
    return {};
  const TRect r = DragRect(FStartPos, FSize);
  const TPoint a = document->Convert({r.Left, r.Top}, TDocumentConvertOption::DocumentToViewport);
  const TPoint b = document->Convert({r.Right, r.Bottom}, TDocumentConvertOption::DocumentToViewport);
  return {a.X, a.Y, b.X, b.Y};
}

void TCropToolEventHandlerCreate::DrawRect(const TRect& viewRect) {
  FOverlay->Clear();
  FOverlay->AddRectangle(viewRect.Left, viewRect.Top, viewRect.Right, viewRect.Bottom);
  FOverlay->Repaint();
}

void TCropToolEventHandlerCreate::RemoveOverlay() {
  if (FOverlay) {
    FOverlay->Clear();
    FOverlay->Repaint();
    FOverlay.reset();
  }
}

void TCropToolEventHandlerCreate::Finish(int32_t documentID) {
  const TRect drag = DragRect(FStartPos, FSize);
  const TRect r{std::min(drag.Left, drag.Right), std::min(drag.Top, drag.Bottom), std::max(drag.Left, drag.Right),
                std::max(drag.Top, drag.Bottom)};
  // A drag from (10, 10) to (11, 30) is 1 wide and cancels, and so does a plain click.
  if (r.Width() < 2 || r.Height() < 2)
    FCropTool.Cancel(documentID);
  else
    FCropTool.Start(documentID, r);
}

void TCropToolEventHandlerCreate::MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor& cursor) {
  if (FCropTool.IsEditing())
    cursor = TCustomCursor::No;
  else
    cursor = FCropTool.DefaultCursor() ? TCustomCursor::CropTool : TCustomCursor::ToolPixel;
}
