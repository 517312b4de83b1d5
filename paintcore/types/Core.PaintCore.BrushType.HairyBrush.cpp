/*
 * Turns a stroke into a chain of short bristle drags. PaintStart builds the bristle layout from
 * the stroke's original settings, PaintReady fetches the merge kernels and sets up the render
 * context, and PaintDab then runs per dab. The first dab only places the bristles and records a
 * point for each mirror axis. Later dabs ask DabArea for the layer rectangle they touch and let
 * RenderSegment run the colour and depth passes over it. The previous points and scale link one
 * dab to the next, so they move on only after the segment that starts from them.
 */
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.h"

#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/renderer/Core.PaintCore.Renderer.Context.h"
#include "paintcore/types/Core.PaintCore.BrushMask.h"
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Renderer.h"

#include <algorithm>

TPaintCoreBrushTypeHairyBrush::TPaintCoreBrushTypeHairyBrush(TPaintCoreRegistry& registry)
    : TPaintCoreBrushTypeStroke(registry), FBristles(registry),
      FContext(std::make_unique<TPaintCoreRendererContext>(registry)) {}

// Defaulted here because the header only forward-declares TPaintCoreRendererContext, and the
// unique_ptr in FContext needs the complete type to delete it.
TPaintCoreBrushTypeHairyBrush::~TPaintCoreBrushTypeHairyBrush() = default;

TPaintCoreFeatures TPaintCoreBrushTypeHairyBrush::Features() const {
  using enum TPaintCoreFeature;
  return {Size,           MinSize,          Opacity,          Resat,           Bleed,           Profile,
          Shape,          Angle,            Feature,          Spacing,         Impasto,         ColorVariation,
          AntiAlias,      Bristles,         Dryout,           PickupUnderlaying, SizeExpression, OpacityExpression,
          ImpastoExpression, FeatureExpression, BleedExpression, ResatExpression, CloneColor,    ImpastoDepth};
}

TPaintcoreImpastoMaskSetup TPaintCoreBrushTypeHairyBrush::ImpastoMaskSetup() const {
  return TPaintcoreImpastoMaskSetup::Create(
      [](TPaintCoreBuffer&, TPaintCoreBuffer&, TPaintCoreRendererContext&) { return false; });
}

std::shared_ptr<TPaintCoreBrushData> TPaintCoreBrushTypeHairyBrush::BuildBrushData(
    const TPaintCorePaintSettings& settings, bool) {
  const TPaintCoreBrushSettings& b = settings.BrushSettings;
  // Uses the same size, ratio, angle and profile settings as BristleParameters. DabArea takes the
  // reach of the bristles from this mask's width and height.
  return std::make_shared<TPaintCoreBrushData>(
      BuildBrushMask(b.Shape_Shape, b.Size_Size, 0, b.Shape_Ratio, b.Angle_Angle, b.General_Profile));
}

TPaintCoreBristleParameters TPaintCoreBrushTypeHairyBrush::BristleParameters(const TPaintCoreBrushSettings& b) {
  TPaintCoreBristleParameters p;
  p.MainSize = b.Size_Size;
  p.MainProfile = b.General_Profile;
  p.MainRatio = b.Shape_Ratio;
  p.MainAngle = b.Angle_Angle;
  p.BristleCount = 100 + 20 * int32_t(b.General_Feature);
  // The size setting is capped at a tenth of the tip, and the cap itself is at least 2 pixels.
  // With a setting of 8, a tip of 50 gives min(8, 5) = 5 and a tip of 10 gives min(8, max(2, 1)) =
  // 2.
  p.BristleSize = std::min<int32_t>(b.HairyBrush_BristleSize, std::max(2, RoundToInt32(b.Size_Size * 0.1)));
  p.BristleClumpiness = b.HairyBrush_Clumpiness;
  p.BristleProfile = b.HairyBrush_BristleProfile;
  return p;
}

void TPaintCoreBrushTypeHairyBrush::PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint) {
  TPaintCoreBrushTypeStroke::PaintStart(paintData, startPoint);
  FFirstPoint = true;
  FCurrentScale = 1.0f;
  FPreviousScale = 1.0f;
  FCacheHits = FCacheMisses = 0;
  // The layout is built for the stroke's nominal size; size changes during the stroke reach the
  // bristles only through the scales that PaintDab works out.
  FBristles.Build(BristleParameters(paintData.OriginalBrushSettings()), paintData.Random());
}

void TPaintCoreBrushTypeHairyBrush::PaintReady() {
  TPaintCoreBrushTypeStroke::PaintReady();
  // A null result is not reported here: RenderSegment raises the error once there is an area to
  // paint.
  FMergeProcs = FRegistry->Find<TPaintCoreMergeProcs>();
  FContext->Setup(FPaintData);
}

void TPaintCoreBrushTypeHairyBrush::PaintDab() {
  TPaintCoreBrushTypeStroke::PaintDab();
  const uint16_t strokeSize = FPaintData->OriginalBrushSettings().Size_Size;
  // A stroke without a size has no scale to drag the bristles by.
  if (strokeSize == 0) return;
  // Working size over nominal size: 25 in a stroke of 50 gives 0.5, which pulls each bristle's
  // offset to half its distance from the dab's centre.
  FCurrentScale = float(FPaintData->BrushSettings().Size_Size) / float(strokeSize);
  // A drag needs two ends, so the first dab paints nothing and only supplies the start for the
  // second.
  if (FFirstPoint) {
    FBristles.Initialize(*FPaintData, FCurrentPaintPoint);
    ForEachMirrorCopy([this](TPaintCorePaintSettingsRepaintAxis axis) { FPreviousPoints[axis] = FCurrentPaintPoint; });
  } else {
    ForEachMirrorCopy([this](TPaintCorePaintSettingsRepaintAxis axis) {
      // DabArea and RenderSegment both read the axis's previous point, so it may be overwritten
      // only after both have run.
      const TRect area = DabArea(axis);
      RenderSegment(area, axis);
      FPreviousPoints[axis] = FCurrentPaintPoint;
    });
  }
  FFirstPoint = false;
  // Set after the loop over the mirror copies, so that every axis drags from the same old scale to
  // the same new one.
  FPreviousScale = FCurrentScale;
}

TRect TPaintCoreBrushTypeHairyBrush::DabArea(TPaintCorePaintSettingsRepaintAxis axis) const {
  const int32_t b = FPaintData->OriginalBrushSettings().HairyBrush_BristleSize;
  const TPaintCoreBuffer& mask = FPaintData->BrushData()->Mask();
  // Reach from the dab's centre: half the tip plus half a bristle. A bristle size of 5 and a mask
  // 40 wide give 2 + 20 = 22.
  const int64_t g = b / 2 + mask.Width() / 2, h = b / 2 + mask.Height() / 2;
  const TRect& location = FPaintData->LayerLocation();
  const TPaintCorePaintPoint& previous = FPreviousPoints[axis];
  const int64_t px = int64_t(previous.XPos) - location.Left, py = int64_t(previous.YPos) - location.Top;
  const int64_t cx = int64_t(FCurrentPaintPoint.XPos) - location.Left;
  const int64_t cy = int64_t(FCurrentPaintPoint.YPos) - location.Top;
  const TPixelLayer* layer = FPaintData->Layer();
  const int64_t width = layer != nullptr ? layer->Pixel().Width() : 0;
  const int64_t height = layer != nullptr ? layer->Pixel().Height() : 0;
  const auto clamp = [](int64_t v, int64_t limit) { return static_cast<int32_t>(std::clamp<int64_t>(v, 0, limit)); };
  // Bounding box of both dab positions, clipped to the layer. With a reach of 22, px = 100 and cx
  // = 110 the columns run from 78 to 132. A segment wholly outside, or a null layer with its zero
  // limits, collapses to an empty rectangle.
  return {clamp(std::min(px - g, cx - g), width), clamp(std::min(py - h, cy - h), height),
          clamp(std::max(px + g + 1, cx + g), width), clamp(std::max(py + h + 1, cy + h), height)};
}

void TPaintCoreBrushTypeHairyBrush::RenderSegment(const TRect& area, TPaintCorePaintSettingsRepaintAxis axis) {
  TPixelLayer* layer = FPaintData->Layer();
  // Leaves before any update is opened. PaintDab still records the point, so a stroke that comes
  // back onto the layer goes on from its latest position.
  if (area.IsEmpty() || layer == nullptr) return;
  if (FColors == nullptr || FMergeProcs == nullptr)
    throw EPaintCoreArgumentError(QStringLiteral("Hairy brush without the engine's colours or merge kernels"));
  const TRect& location = FPaintData->LayerLocation();
  const TPaintCorePaintPoint& previous = FPreviousPoints[axis];
  // Document position to layer pixels to area pixels: XPos 130 with the layer at 30 and the area
  // starting at 78 gives 22.
  const TPaintCoreHairyBrushPoint start{float(int64_t(previous.XPos) - location.Left - area.Left),
                                        float(int64_t(previous.YPos) - location.Top - area.Top)};
  const TPaintCoreHairyBrushPoint stop{float(int64_t(FCurrentPaintPoint.XPos) - location.Left - area.Left),
                                       float(int64_t(FCurrentPaintPoint.YPos) - location.Top - area.Top)};
  struct TAreaGuard {
    TPixelLayer* Layer;
    TPaintCoreRendererContext& Context;
    bool Open = true;
    // Writes the area back on every path; an error while closing after a failed pass must
    // not replace the pass's own.
    void Close() {
      // Cleared first, so that an exception from Finalize does not make the destructor close the
      // area a second time.
      Open = false;
      struct TUpdates {
        TPixelLayer* Layer;
        ~TUpdates() {
          Layer->Impasto().EndUpdate();
          Layer->Pixel().EndUpdate();
        }
      } updates{Layer};
      // The updates object is destroyed after this call whether it returns or throws, so both
      // layers get their EndUpdate, and only after the context is finalised.
      Context.Finalize();
    }
    ~TAreaGuard() {
      if (!Open) return;
      try {
        Close();
      } catch (...) {
      }
    }
  };
  layer->Pixel().BeginUpdate();
  layer->Impasto().BeginUpdate();
  // From here on an exception, including one from Initialize, still ends both updates.
  TAreaGuard guard{layer, *FContext};
  // The context's centre lands on the area's middle column and row, so it spans the area.
  FContext->Initialize(int32_t(area.Left + location.Left + area.Width() / 2),
                       int32_t(area.Top + location.Top + area.Height() / 2), int32_t(area.Width()),
                       int32_t(area.Height()), axis);
  const TPaintCoreImpastoDrawTo drawTo = FPaintData->BrushSettings().Impasto_DrawTo;
  // Depth skips the colour pass and Color skips the depth pass; any other target runs both, colour
  // first.
  if (drawTo != TPaintCoreImpastoDrawTo::Depth) {
    TPaintCoreHairyBrushRenderer renderer(*FPaintData, *FContext, TPaintCoreHairyBrushBufferSource::Pixel,
                                          *FMergeProcs);
    renderer.SetResaturationBleed(axis == 1);
    renderer.DrawBristles(FBristles, *FColors, start, stop, FPreviousScale, FCurrentScale);
    // The renderer and its cache last for this pass only, so their counts are added to the
    // stroke's totals before they go.
    FCacheHits += renderer.Cache().Hits();
    FCacheMisses += renderer.Cache().Misses();
  }
  if (drawTo != TPaintCoreImpastoDrawTo::Color) {
    TPaintCoreHairyBrushRenderer renderer(*FPaintData, *FContext, TPaintCoreHairyBrushBufferSource::Impasto,
                                          *FMergeProcs);
    renderer.DrawBristles(FBristles, *FColors, start, stop, FPreviousScale, FCurrentScale);
    FCacheHits += renderer.Cache().Hits();
    FCacheMisses += renderer.Cache().Misses();
  }
  const TRect written = FContext->Bounds();
  // Closed by hand rather than left to the destructor, which would swallow an error from Finalize;
  // it also ends the updates before the repaint is requested.
  guard.Close();
  FPaintData->RepaintDocument(axis, {written.Left + location.Left, written.Top + location.Top,
                                     written.Right + location.Left, written.Bottom + location.Top});
}
