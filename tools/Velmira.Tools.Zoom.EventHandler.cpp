/*
 * Turns press, move and release into a step zoom or an area zoom. The press records the starting
 * point, scroll target and direction that the later events use, and a move in the zoom-in
 * direction decides anew whether the drag counts as an area. The release clears the display,
 * zooms, scrolls and then lifts the block set by the press, so a press must be followed by its
 * release.
 */
#include "tools/Velmira.Tools.Zoom.EventHandler.h"

#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Base.Helper.h"
#include "tools/Velmira.Tools.Base.Text.h"

#include <cmath>
#include <cstdlib>

void TZoomToolEventHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FStartPos = data.ViewportPos;
  FSize = {};
  FAreaZooming = false;
  // Fixed here for the whole gesture, so modifier keys changed during the drag have no effect.
  FDirection = FHelper.GetZoomDirection(data);
  FScrollPos = data.DocumentPos;
  FZoomTool.UserInteraction().Block(BlockedInteractions);
  FZoomTool.SetMarchingAntsEnabled(documentID, false);
}

void TZoomToolEventHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  if (FDirection == TZoomToolDirection::ZoomOut)
    return;
  const double dx = double(FStartPos.X) - data.ViewportPos.X;
  const double dy = double(FStartPos.Y) - data.ViewportPos.Y;
  // The rounded distance must exceed 10: an offset of (6, 8) gives 10 and stays a click, while (8,
  // 7) gives 10.6, rounded to 11, and starts an area.
  FAreaZooming = RoundToInt64(std::sqrt(dx * dx + dy * dy)) > AreaDistance;
  if (!FAreaZooming) {
    RemoveOverlay();
    return;
  }
  if (!FShowsArea) {
    CreateOverlay(documentID);
    FShowsArea = true;
    FZoomTool.QuickInfo().Show(TQuickInfoStyle::StayOnTop, [this] { return AreaText(); });
  }
  FSize = {data.ViewportPos.X - FStartPos.X, data.ViewportPos.Y - FStartPos.Y};
  if (FOverlay) {
    FOverlay->Clear();
    FOverlay->AddRectangle(FStartPos.X, FStartPos.Y, FStartPos.X + FSize.cx, FStartPos.Y + FSize.cy);
    FOverlay->Repaint();
  }
  FZoomTool.QuickInfo().Update();
}

void TZoomToolEventHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  RemoveOverlay();
  // Must precede the zoom, whose own scale text would otherwise be hidden at once.
  FZoomTool.QuickInfo().Hide();
  // A drag without extent along the side that decides has no area scale: it zooms a step.
  const std::optional<float> areaScale = FAreaZooming ? FHelper.GetAreaZoomValue(documentID, FSize) : std::nullopt;
  FAreaZooming = areaScale.has_value();
  if (FAreaZooming) {
    FHelper.ZoomDocument(documentID, *areaScale);
    // Halfway along the drag, towards zero.
    FScrollPos.X += int32_t((int64_t(data.DocumentPos.X) - FScrollPos.X) / 2);
    FScrollPos.Y += int32_t((int64_t(data.DocumentPos.Y) - FScrollPos.Y) / 2);
  } else {
    FHelper.ZoomDocument(documentID, FDirection);
  }
  // Runs after the zoom because it compares the document at its new scale with the view.
  FHelper.ScrollDocument(documentID, FScrollPos, FAreaZooming);
  FZoomTool.SetMarchingAntsEnabled(documentID, true);
  FZoomTool.UserInteraction().Unblock(BlockedInteractions);
}

void TZoomToolEventHandler::CreateOverlay(int32_t documentID) {
  FOverlay.reset();
  if (TDocumentData* data = GetDocumentData(FZoomTool.Documents(), documentID))
    FOverlay = TToolShapeOverlays::Create(*data);
}

// Hides the rectangle and the size shown with it; nothing when they are not shown.
void TZoomToolEventHandler::RemoveOverlay() {
  FOverlay.reset();
  // Tracked apart from FOverlay, which can be null while the size text is showing.
  if (FShowsArea) {
    FShowsArea = false;
    FZoomTool.QuickInfo().Hide();
  }
}

QString TZoomToolEventHandler::AreaText() const {
  const ILocalization& localization = FZoomTool.Localization();
  const QString pixels = localization.TranslateText(QStringLiteral("pixels"));
  // Drags to the left or upwards give negative sizes, shown here without the sign.
  return ToolText(localization, QStringLiteral("W: %d %s"), {QString::number(std::abs(int64_t(FSize.cx))), pixels}) +
         QStringLiteral("\r\n") +
         ToolText(localization, QStringLiteral("H: %d %s"), {QString::number(std::abs(int64_t(FSize.cy))), pixels});
}
