#pragma once
// The overlays that show a painting tool's tip under the pointer, by inverting the view's back
// buffer so that they show on any picture: a plain ellipse of the brush size (Basic) or the
// edge pixels of the dab mask the engine would paint, scaled and turned like the view
// (Precise). Both are built lazily for the view's scale (and turn) at the next Draw.
// Positions are viewport pixels. Main thread only.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "tools/view/Velmira.Tools.Base.Overlay.h"
#include "tools/Velmira.Tools.Painting.Overlays.h"

#include <cstdint>
#include <vector>

class TZTKBackBufferHelper;

class TPaintingToolOutlineOverlay : public TBaseToolOverlay {
public:
  // The position while nothing is shown.
  static constexpr TPoint NotShown{2147483647, 2147483647};

  // paintCore is not owned and must outlive the overlay.
  void Initialize(TPaintCore& paintCore, TPaintingToolOutlineSettings settings);
  void Draw(int32_t x, int32_t y, bool doRepaint);
  void Clear(bool doRepaint);
  // Hides the outline; the next Draw rebuilds it.
  void Invalidate();
  void Paint(TZTKCustomImage& image, const TRect& clipRect) override;

  TPoint Position() const { return FPosition; }
  float BuiltScale() const { return FScale; }
  // The outline's box at a position; empty for a tip that shows nothing or no position.
  virtual TRect GetOutlineRect(TPoint at) const = 0;

protected:
  // Builds the tip again when the view changed since it was built.
  virtual void CheckRebuild() = 0;
  virtual void PaintOutline(TZTKBackBufferHelper& helper, const TRect& rect) = 0;

  TPaintCore* FPaintCore = nullptr;
  TPaintingToolOutlineSettings FSettings;
  float FScale = -1.0f;

private:
  void RepaintOutline();

  TPoint FPosition = NotShown;
  TRect FLastUpdateRect;
};

class TPaintingToolOutlineBasicOverlay
    : public TZTKOverlayOf<TPaintingToolOutlineBasicOverlay, TPaintingToolOutlineOverlay> {
public:
  // (X - r, Y - r, X + r, Y + r) with r = Round(size / 2 * scale).
  TRect GetOutlineRect(TPoint at) const override;

protected:
  void CheckRebuild() override;
  void PaintOutline(TZTKBackBufferHelper& helper, const TRect& rect) override;

private:
  uint16_t FBrushSize = 0;
};

class TPaintingToolOutlinePreciseOverlay
    : public TZTKOverlayOf<TPaintingToolOutlinePreciseOverlay, TPaintingToolOutlineOverlay> {
public:
  // Mask values above this are inside the tip.
  static constexpr uint16_t EdgeThreshold = 4112;

  // The pixels of a Gray16 mask above the threshold with a left, right, upper or lower
  // neighbour at or below it; neighbours outside the mask count as 0. Row by row.
  static std::vector<TPoint> OutlinePoints(const TPaintCoreBufferView& mask);

  TRect GetOutlineRect(TPoint at) const override;
  const std::vector<TPoint>& Points() const { return FPoints; }
  TSize BrushSize() const { return FBrushSize; }
  int32_t BuiltAngle() const { return FAngle; }

protected:
  void CheckRebuild() override;
  void PaintOutline(TZTKBackBufferHelper& helper, const TRect& rect) override;

private:
  void BuildOutlinePoints();
  // The tip's mask at the view's scale and turn; empty without a brush type or a tip.
  TPaintCoreBuffer BuildScaledBrush(float scale, int32_t angle) const;

  int32_t FAngle = 0;
  std::vector<TPoint> FPoints;
  TSize FBrushSize{0, 0};
};
