#pragma once
// The source point of a clone, shown on the source document's view as a small cross and a
// circle of the brush size, drawn by inverting the back buffer. Main thread only.

#include "tools/view/Velmira.Tools.Base.Overlay.h"

#include <cstdint>

class TPaintingToolCrosshairOverlay : public TZTKOverlayOf<TPaintingToolCrosshairOverlay, TBaseToolOverlay> {
public:
  // The position while no point is shown.
  static constexpr TPoint NotShown{2147483647, 2147483647};
  // The smallest circle, document pixels.
  static constexpr int32_t MinSize = 14;

  // p in viewport pixels; size: the circle's diameter in document pixels, at least MinSize.
  void Draw(TPoint p, int32_t size, bool doRepaint);
  void Clear(bool doRepaint);
  void Invalidate() { Clear(true); }
  // A document point in viewport pixels; p itself without a view.
  TPoint ConvertPos(TPoint p) const;
  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;

  TPoint Position() const { return FPosition; }
  int32_t Size() const { return FSize; }
  // The circle's box in viewport pixels; empty while nothing is shown.
  TRect CircleBox() const;

private:
  void UpdateView();

  TPoint FPosition = NotShown;
  int32_t FSize = 0;
  TRect FLastUpdateRect;
};
