#pragma once
// The zoom tool's left-button gesture: a click zooms one step around the clicked point; a drag
// of more than 10 viewport pixels in the zoom-in direction draws a rectangle and zooms to it.
// The menu, the palettes and document switching stay blocked from press to release.

#include "tools/Velmira.Tools.Base.ShapeOverlayHandle.h"
#include "tools/Velmira.Tools.Zoom.Helper.h"

#include <memory>

class TZoomToolEventHandler {
public:
  TZoomToolEventHandler(TZoomToolBase& zoomTool, TZoomToolHelper& helper) : FZoomTool(zoomTool), FHelper(helper) {}

  void MouseDown(int32_t documentID, const TToolMouseEventData& data);
  void MouseMove(int32_t documentID, const TToolMouseEventData& data);
  void MouseUp(int32_t documentID, const TToolMouseEventData& data);

  // A drag farther than this from the press (viewport pixels) zooms to its area.
  static constexpr int32_t AreaDistance = 10;
  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};

private:
  void CreateOverlay(int32_t documentID);
  void RemoveOverlay();
  QString AreaText() const;

  TZoomToolBase& FZoomTool;
  TZoomToolHelper& FHelper;
  std::unique_ptr<IToolShapeOverlay> FOverlay;
  TPoint FStartPos;
  TSize FSize;
  bool FAreaZooming = false;
  bool FShowsArea = false;
  TZoomToolDirection FDirection = TZoomToolDirection::ZoomIn;
  TPoint FScrollPos;
};
