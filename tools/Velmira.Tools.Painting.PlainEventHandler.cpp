/*
 * Turns the mouse events of a drag into stroke points or into a new brush size. Painting hands
 * position and pen pressure to the tool's point queue, which has to see the begin before any point
 * and the end last. Resizing keeps a start position and a distance between press and release, and
 * changes the brush only at the release.
 */
#include "tools/Velmira.Tools.Painting.PlainEventHandler.h"

#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Painting.Resize.h"

// Paint

void TPaintingToolPlainPaintHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  // With OutlinePainting off the outline goes at the press, and MouseMove does not draw it again
  // during the drag.
  if (!FTool.ToolPreferences().OutlinePainting())
    FTool.Outline().Hide();
  const float pressure = FTool.PenTablet().GetPressure();
  const TPoint at = data.DocumentPos;
  FTool.Points().BeginStroke(FindDocumentData(documentID), at.X, at.Y, pressure);
  if (!FTool.ToolPreferences().IgnoreFirst())
    FTool.Points().AddPoint(at.X, at.Y, pressure);
}

void TPaintingToolPlainPaintHandler::MouseMove(int32_t documentID, const TToolMouseEventData& data) {
  FTool.Points().AddPoint(data.DocumentPos.X, data.DocumentPos.Y, FTool.PenTablet().GetPressure());
  if (FTool.ToolPreferences().OutlinePainting())
    FTool.Outline().Draw(documentID, data.ViewportPos);
}

void TPaintingToolPlainPaintHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  FTool.Points().EndStroke(data.DocumentPos.X, data.DocumentPos.Y, FTool.PenTablet().GetPressure());
  // The stroke has been ended above even if the document can no longer be found; only marking and
  // updating it are skipped then.
  if (TDocumentData* document = FindDocumentData(documentID)) {
    document->SetModified(true);
    FTool.Documents().Update(documentID);
  }
}

// Resize

void TPaintingToolPlainResizeHandler::DrawEllipse(const TToolMouseEventData& data) {
  if (!FOverlay)
    return;
  FOverlay->Clear();
  FOverlay->AddEllipse(PaintingToolResizeEllipse(FResizeStartPos, data.ViewportPos));
  FOverlay->Repaint();
}

void TPaintingToolPlainResizeHandler::MouseDown(int32_t documentID, const TToolMouseEventData& data) {
  FTool.Outline().Hide();
  FTool.DisableMarchingAnts(documentID);
  CreateOverlay(documentID);
  const int32_t size = GetSize();
  // The start position is worked out in viewport pixels, so the size is scaled first: size 20 at
  // scale 2.0 gives 40. Without an overlay the size is used unscaled.
  const int32_t viewportSize = FOverlay ? RoundToInt32(size * double(FOverlay->Scale())) : size;
  FResizeStartPos = PaintingToolResizeCentre(data.ViewportPos, viewportSize, FTool.ToolPreferences().LegacyResize());
  FDistance = PaintingToolResizeDistance(FResizeStartPos, data.ViewportPos, Scale());
  DrawEllipse(data);
  // The callback reads FDistance when it is called, not now, which is why MouseMove stores the new
  // distance before it calls Update.
  FTool.QuickInfo().Show(TQuickInfoStyle::StayOnTop,
                         [this] { return PaintingToolResizeText(FTool.Localization(), FDistance); });
}

void TPaintingToolPlainResizeHandler::MouseMove(int32_t, const TToolMouseEventData& data) {
  FDistance = PaintingToolResizeDistance(FResizeStartPos, data.ViewportPos, Scale());
  DrawEllipse(data);
  FTool.QuickInfo().Update();
}

void TPaintingToolPlainResizeHandler::MouseUp(int32_t documentID, const TToolMouseEventData& data) {
  FTool.QuickInfo().Hide();
  // Measured again from the release position, which may differ from the last move, and before
  // RemoveOverlay, because Scale() returns 0 once there is no overlay.
  const int32_t distance = PaintingToolResizeDistance(FResizeStartPos, data.ViewportPos, Scale());
  RemoveOverlay();
  const auto size = uint16_t(PaintingToolResizeSize(distance));
  // An unchanged size sends no message and leaves the outline as it is.
  if (size != GetSize()) {
    SetSize(size);
    FTool.Messenger().SendMessage(this, SettingsChangedMessage());
    FTool.Outline().Rebuild(documentID);
  }
  FResizeStartPos = {};
  FTool.EnableMarchingAnts(documentID);
}
