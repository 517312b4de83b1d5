/*
 * Shows a brush tip under the pointer, as an ellipse or as the edge pixels of the real dab mask.
 * Draw lets the subclass rebuild its shape if the view changed, stores the position and repaints;
 * Paint asks the subclass for the box and the drawing, and records the covered area for the next
 * erase. FScale ties it together: it holds the scale the shape was built for, and a negative value
 * forces a rebuild.
 */
#include "tools/view/Velmira.Tools.Painting.Outline.Overlay.h"

#include "engine/ZTK.UpdateBracket.h"
#include "engine/base/ZTK.Rounding.h"
#include "view/ZTK.BackBufferHelper.h"
#include "view/ZTK.Image.h"
#include "paintcore/facade/Core.PaintCore.h"

#include <utility>

void TPaintingToolOutlineOverlay::Initialize(TPaintCore& paintCore, TPaintingToolOutlineSettings settings) {
  // settings is kept as a function and called at each rebuild, so the outline picks up the values
  // current at that time.
  FPaintCore = &paintCore;
  FSettings = std::move(settings);
}

void TPaintingToolOutlineOverlay::Draw(int32_t x, int32_t y, bool doRepaint) {
  // Must run before the position is set, since a rebuild calls Clear, which resets it.
  CheckRebuild();
  FPosition = {x, y};
  if (doRepaint)
    RepaintOutline();
}

void TPaintingToolOutlineOverlay::Clear(bool doRepaint) {
  const bool shown = FPosition != NotShown;
  FPosition = NotShown;
  if (shown && doRepaint)
    RepaintOutline();
}

void TPaintingToolOutlineOverlay::Invalidate() {
  Clear(true);
  // No view scale is negative, so the next CheckRebuild finds a difference. This is needed after a
  // change of brush settings, which CheckRebuild doesn't look at.
  FScale = -1.0f;
}

void TPaintingToolOutlineOverlay::RepaintOutline() {
  // Empty when called from Clear, leaving just the area painted last.
  TRect area = GetOutlineRect(FPosition);
  if (!FLastUpdateRect.IsEmpty())
    Unite(area, FLastUpdateRect);
  // Emptied before the repaint, in which Paint may fill it again.
  FLastUpdateRect = {};
  if (TZTKCustomImage* viewer = ImageViewer(); viewer && !area.IsEmpty())
    viewer->RepaintOverlays(area);
}

void TPaintingToolOutlineOverlay::Paint(TZTKCustomImage& image, const TRect&) {
  if (!Visible || FPosition == NotShown)
    return;
  TZTKBackBuffer* buffer = image.Buffer();
  if (!buffer || buffer->Empty())
    return;
  const TRect rect = GetOutlineRect(FPosition);
  TZTKBackBufferHelper helper(*buffer);
  {
    const TZTKUpdateBracket bracket(*buffer);
    PaintOutline(helper, rect);
  }
  buffer->Changed();
  Unite(FLastUpdateRect, Inflated(rect, 2));
}

// Basic

void TPaintingToolOutlineBasicOverlay::CheckRebuild() {
  const float scale = ImageViewerScale();
  if (scale == FScale)
    return;
  Clear(false);
  FScale = scale;
  FBrushSize = FSettings ? FSettings().BrushSettings.Size_Size : 0;
}

TRect TPaintingToolOutlineBasicOverlay::GetOutlineRect(TPoint at) const {
  if (FBrushSize == 0 || at == NotShown)
    return {};
  // Size 30 at scale 2 gives r = 30, a box 60 pixels wide.
  const int32_t r = RoundToInt32(FBrushSize / 2.0 * double(FScale));
  return {at.X - r, at.Y - r, at.X + r, at.Y + r};
}

void TPaintingToolOutlineBasicOverlay::PaintOutline(TZTKBackBufferHelper& helper, const TRect& rect) {
  helper.Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom, ToolOverlayColor, TZTKDrawMode::Invert, false);
}

// Precise

std::vector<TPoint> TPaintingToolOutlinePreciseOverlay::OutlinePoints(const TPaintCoreBufferView& mask) {
  std::vector<TPoint> points;
  if (mask.IsEmpty() || mask.Format != TZTKColorFormat::Gray16)
    return points;
  // Counting outside pixels as 0 closes the outline where the tip touches the mask's border.
  const auto value = [&mask](int32_t x, int32_t y) -> uint16_t {
    if (x < 0 || y < 0 || x >= mask.Width || y >= mask.Height)
      return 0;
    return *reinterpret_cast<const uint16_t*>(mask.Pixel(x, y));
  };
  for (int32_t i = 0; i < mask.Height; ++i) {
    for (int32_t j = 0; j < mask.Width; ++j) {
      if (value(j, i) <= EdgeThreshold)
        continue;
      // In a 3 by 3 mask of full values the eight outer pixels qualify and the middle one doesn't.
      if (value(j - 1, i) <= EdgeThreshold || value(j + 1, i) <= EdgeThreshold || value(j, i - 1) <= EdgeThreshold ||
          value(j, i + 1) <= EdgeThreshold)
        points.push_back({j, i});
    }
  }
  return points;
}

void TPaintingToolOutlinePreciseOverlay::CheckRebuild() {
  // The turn counts here as well, because the mask is rotated with the view.
  if (ImageViewerScale() == FScale && ImageViewerAngle() == FAngle)
    return;
  Clear(false);
  BuildOutlinePoints();
}

TPaintCoreBuffer TPaintingToolOutlinePreciseOverlay::BuildScaledBrush(float scale, int32_t angle) const {
  if (!FPaintCore || !FSettings)
    return {};
  const TPaintCorePaintSettings settings = FSettings();
  TPaintCoreBrushType* type = FPaintCore->BrushOperators().GetType(settings.BrushSettings.General_BrushType);
  if (!type)
    return {};
  const std::shared_ptr<TPaintCoreBrushData> data = type->BuildBrushData(settings, true);
  if (!data || data->Mask().IsEmpty())
    return {};
  // A copy, because the caller gets a buffer of its own while the brush data stays shared.
  if (scale == 1.0f && angle == 0)
    return TPaintCoreBuffer::CreateCopy(data->Mask().View());
  // Brings the angle into 0 to 359 before the unsigned cast: -90 becomes 270, and 450 becomes 90.
  const auto turn = uint16_t(((angle % 360) + 360) % 360);
  return TPaintCoreBufferTransformation::RotateScale(data->Mask().View(), scale, turn, TPaintCoreQuality::Nearest);
}

void TPaintingToolOutlinePreciseOverlay::BuildOutlinePoints() {
  FPoints.clear();
  // Scale and angle are recorded even if no mask comes out, so a tip without an outline isn't
  // built again at each Draw.
  FScale = ImageViewerScale();
  FAngle = ImageViewerAngle();
  FBrushSize = {0, 0};
  const TPaintCoreBuffer mask = BuildScaledBrush(FScale, FAngle);
  if (mask.IsEmpty())
    return;
  FBrushSize = {mask.Width(), mask.Height()};
  FPoints = OutlinePoints(mask.View());
}

TRect TPaintingToolOutlinePreciseOverlay::GetOutlineRect(TPoint at) const {
  if (FBrushSize.cx == 0 || FBrushSize.cy == 0 || at == NotShown)
    return {};
  const int32_t w = RoundToInt32(FBrushSize.cx / 2.0), h = RoundToInt32(FBrushSize.cy / 2.0);
  return {at.X - w, at.Y - h, at.X + w, at.Y + h};
}

void TPaintingToolOutlinePreciseOverlay::PaintOutline(TZTKBackBufferHelper& helper, const TRect& rect) {
  // Points count from the mask's top left corner, which lies at the corner of rect. A line with
  // equal ends draws one pixel.
  for (const TPoint& p : FPoints)
    helper.HorzLine(rect.Left + p.X, rect.Top + p.Y, rect.Left + p.X, ToolOverlayColor, TZTKDrawMode::Invert);
}
