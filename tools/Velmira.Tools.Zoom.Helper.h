#pragma once
// The zoom tool's arithmetic and its changes of a document's view: the steps, the direction of
// a pointer event, the scale for a dragged area, and zooming and scrolling with the updates and
// the quick info that follow.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Zoom.Base.h"

#include <array>
#include <optional>

class TZoomToolHelper {
public:
  // The view's scales a step goes through; 0.333 and 0.666 are those decimals in single
  // precision, not thirds.
  static constexpr std::array<float, 17> ZoomSteps = {0.0625f, 0.125f, 0.25f, 0.333f, 0.5f, 0.666f,
                                                      1.0f,    2.0f,   3.0f,  4.0f,   5.0f, 6.0f,
                                                      7.0f,    8.0f,   12.0f, 16.0f,  32.0f};

  explicit TZoomToolHelper(TZoomToolBase& zoomTool) : FZoomTool(zoomTool) {}

  // In: the first step above scale, else 32. Out: the last step below scale, else scale.
  static float GetNextZoomValue(float scale, TZoomToolDirection direction);
  // The settings' direction, turned round by Shift or by Alt with Ctrl.
  TZoomToolDirection GetZoomDirection(const TToolMouseEventData& data) const;
  // Sets the scale (the view clamps it), announces the document, repaints it and shows the
  // scale it now has. Nothing for a document not open.
  void ZoomDocument(int32_t documentID, float scale);
  void ZoomDocument(int32_t documentID, TZoomToolDirection direction);
  // "Zoom: 66.6 %" for 0.666, hiding by itself.
  void ShowQuickInfo(float scale);
  // The scale at which the dragged size (viewport pixels) fills the view along the view's
  // shorter side: 1 without the document, none when the drag has no extent along that side.
  std::optional<float> GetAreaZoomValue(int32_t documentID, TSize size);
  // A document larger than the view brings pos (document pixels) to the view's centre or under
  // the pointer; a smaller one is centred.
  void ScrollDocument(int32_t documentID, TPoint pos, bool toCenter);

private:
  TZoomToolBase& FZoomTool;
};
