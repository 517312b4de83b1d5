#pragma once
// The gradient line on the canvas view: the line from start to stop and, while it is edited, a
// square handle at each end, inverted, drawn only within the clip, following the view's turn.

#include "tools/Velmira.Tools.Gradient.EditOverlayHandle.h"
#include "tools/view/Velmira.Tools.Base.Overlay.h"

#include <functional>
#include <memory>

class TGradientToolEditOverlayView : public TZTKOverlayOf<TGradientToolEditOverlayView, TBaseToolEditOverlay> {
public:
  void Show(const TRect& line, int32_t handleSize);
  // Through the view's mapping, turn included; unchanged outside a view.
  TPoint DocumentToView(TPoint point) const;
  TPoint ViewToDocument(TPoint point) const;

  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;

private:
  TRect FLine;
  int32_t FHandleSize = 0;
};

// A handle of a new overlay in view; onDestroy as for TGradientToolOverlayViews.
std::unique_ptr<IGradientToolOverlayView> NewGradientToolEditOverlayView(TZTKCustomImage& view,
                                                                         std::function<void()> onDestroy);
// Installs the factory of TGradientToolOverlayViews.
void InstallGradientToolEditOverlays();
