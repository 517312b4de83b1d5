#pragma once
// The brush tool's mirror axes: a vertical line through the centre's X, a horizontal one
// through its Y, or both, across the document's part of the view, turned with the view and
// drawn in the mirror colour. The centre is in document pixels. Main thread only.

#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "tools/view/Velmira.Tools.Base.Overlay.h"

class TBrushToolMirrorOverlay : public TZTKOverlayOf<TBrushToolMirrorOverlay, TBaseToolOverlay> {
public:
  // Stands for the far end of the document in the repainted strips.
  static constexpr int32_t FarEnd = 99999;

  TBrushToolMirrorOverlay() { FRotateWithViewer = true; }

  void Initialize(TBrushToolMirrorMode mode, TPoint center, TColorRGBA8 color);
  TPoint Center() const { return FCenter; }
  // Repaints the strips between the old and the new axes; nothing for the same centre.
  void SetCenter(TPoint value);
  // Shows at the next repaint.
  void SetColor(TColorRGBA8 value) { FColor = value; }
  TBrushToolMirrorMode Mode() const { return FMode; }
  // Hides the lines.
  void Clear();
  // Repaints the strips around both axes.
  void Repaint();
  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;

private:
  void RepaintStrip(const TRect& area);

  TBrushToolMirrorMode FMode = TBrushToolMirrorMode::Off;
  TPoint FCenter{0, 0};
  TColorRGBA8 FColor{0, 0, 0, 0};
};
