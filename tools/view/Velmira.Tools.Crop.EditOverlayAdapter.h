#pragma once
// The pending crop on the canvas view: the shield that darkens the document image outside the
// rectangle, the eight handles and the frame, inverted, each pass drawn only within its clip.

#include "tools/crop/Velmira.Tools.Crop.EditOverlayHandle.h"
#include "tools/view/Velmira.Tools.Base.Overlay.h"

#include <functional>
#include <memory>

// Black at a quarter of full alpha, blended over the image.
inline constexpr uint32_t CropShieldColor = 0x40000000u;

class TCropToolEditOverlayView : public TZTKOverlayOf<TCropToolEditOverlayView, TBaseToolEditOverlay> {
public:
  void Show(const TRect& location, int32_t handleSize, bool shield);
  // The view's mapping, up to date; the identity outside a view.
  TZTKCoordXForm Mapping() const;

  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;

private:
  TRect FLocation;
  int32_t FHandleSize = 0;
  bool FShield = false;
};

// A handle of a new overlay in view; onDestroy as for TCropToolEditOverlayViews.
std::unique_ptr<ICropToolEditOverlayView> NewCropToolEditOverlayView(TZTKCustomImage& view,
                                                                     std::function<void()> onDestroy);
// Installs the factory of TCropToolEditOverlayViews.
void InstallCropToolEditOverlays();
