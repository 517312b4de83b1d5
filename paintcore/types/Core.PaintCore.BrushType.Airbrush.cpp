/*
 * Paints each airbrush dab from a newly scattered spray. PaintReady must have fetched the merge
 * kernels before the first dab; PaintDab then builds, turns, flips and shifts the spray in one
 * reused buffer and hands it to the renderer, which gets PaintPixels as its callback. PaintPixels
 * merges the dab colour either through the shared run walk or, for small dabs without a selection,
 * by gathering the covered pixels into one run.
 */
#include "paintcore/types/Core.PaintCore.BrushType.Airbrush.h"

#include "paintcore/Core.PaintCore.BufferSubsample.h"
#include "paintcore/Core.PaintCore.BufferTransformation.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Mirror.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.PaintSettings.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"
#include "paintcore/types/Core.PaintCore.BrushMask.h"

TPaintCoreFeatures TPaintCoreBrushTypeAirbrush::Features() const {
  using enum TPaintCoreFeature;
  return {Size,           MinSize,           Opacity,          Resat,              Bleed,
          Jitter,         Flow,              Profile,          Feature,            Impasto,
          ColorVariation, StrokeAttribute,   Pressure,         PickupUnderlaying,  SizeExpression,
          OpacityExpression, JitterExpression, AirbrushExpression, ImpastoExpression, FeatureExpression,
          StrokeAttributeExpression, BleedExpression, ResatExpression, Smooth,   SmoothExpression,
          ImpastoMethod,  ImpastoDepth};
}

std::shared_ptr<TPaintCoreBrushData> TPaintCoreBrushTypeAirbrush::BuildBrushData(
    const TPaintCorePaintSettings& settings, bool) {
  const TPaintCoreBrushSettings& brush = settings.BrushSettings;
  // The circle is built round and unturned, because PaintDab rotates and scales the finished spray
  // instead.
  return std::make_shared<TPaintCoreBrushData>(
      BuildBrushMask(TPaintCoreBrushShape::Circle, brush.Size_Size, 0, 100, 0, brush.General_Profile));
}

void TPaintCoreBrushTypeAirbrush::PaintStart(TPaintCorePaintData& paintData, const TPaintCorePaintInput& startPoint) {
  TPaintCoreBrushTypeBase::PaintStart(paintData, startPoint);
  FAirbrushMask.Clear();
}

void TPaintCoreBrushTypeAirbrush::PaintReady() {
  TPaintCoreBrushTypeBase::PaintReady();
  // A missing entry is not reported here: PaintPixels throws when it finds the pointer null.
  FMergeProcs = FRegistry->Find<TPaintCoreMergeProcs>();
}

void TPaintCoreBrushTypeAirbrush::PaintStop() {
  TPaintCoreBrushTypeBase::PaintStop();
  FAirbrushMask.Clear();
}

void TPaintCoreBrushTypeAirbrush::PaintDab() {
  TPaintCoreBrushTypeBase::PaintDab();
  ForEachMirrorCopy([this](TPaintCorePaintSettingsRepaintAxis axis) {
    // Built anew for each mirror copy, as the steps below work on FSpray itself. The copies
    // therefore scatter differently instead of repeating one spray.
    BuildMask(FSpray);
    TPaintCoreBufferTransformation::RotateScale(FSpray, *FPaintData);
    // Flipping comes before the sub-pixel shift; the other way round, the shift would be mirrored
    // too.
    if (FMirror != nullptr) TPaintCoreBufferTransformation::Flip(FSpray, FMirror->FlipDirection());
    if (Subsampled()) TPaintCoreBufferSubsample::Subsample(FSpray, *FPaintData, FCurrentPaintPoint);
    RenderWith(axis, FSpray, [this](TPaintCoreBuffer& m, TPaintCoreRendererContext& c) { PaintPixels(m, c); });
  });
}

void TPaintCoreBrushTypeAirbrush::PaintPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  if (FMergeProcs == nullptr || FColors == nullptr)
    throw EPaintCoreArgumentError(QStringLiteral("Airbrush without the engine's colours or merge kernels"));
  const TColorRGB16 paint = FColors->Color();
  const uint32_t opacity = FPaintData->Opacity();
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  // Both factors count 32768 as 1.0: two halves, 16384 * 16384 >> 15, give 8192, a quarter. At
  // full strength the product is 2^30, which fits 32 bits.
  const auto amount = [opacity](uint32_t v, int32_t, int32_t) { return (v * opacity) >> 15; };
  const TRect bounds = context.Bounds();
  const auto width = static_cast<int32_t>(bounds.Width()), height = static_cast<int32_t>(bounds.Height());
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported MergeBlendEx", [&]<class P>() {
    const auto& slot = PaintCoreDabWalk::MergeBlendExSlot<P>(procs);
    // The gathering below never looks at the selection, so a dab with one must take this branch
    // whatever its size.
    if (PaintCoreDabWalk::OnThePool(width, height) ||
        PaintCoreDabWalk::SelectionDepthFor(context) != TPaintCoreSelectionDepth::None) {
      PaintCoreDabWalk::WalkRuns<P>(mask, context, false, amount, [&](P* pixels, const uint16_t* amounts, int32_t n) {
        procs.MergeRun(slot, paint, pixels, amounts, n);
      });
      return;
    }
    // A spray covers a small dab in many short stretches, and the run kernels work a vector
    // of pixels at a time. Every pixel merges on its own, so the covered ones are gathered
    // (without a branch on the mask), merged in one run and put back.
    PaintCoreDabWalk::CheckMask(mask, context);
    // Must precede the resizes: a negative side cast to std::size_t would ask for a huge area.
    if (context.Pixel().IsEmpty() || width <= 0 || height <= 0) return;
    const std::size_t area = std::size_t(width) * std::size_t(height);
    // Room for the whole dab, because every pixel is written down before it is known to count.
    FGatheredPixels.resize(area * sizeof(P));
    FGatheredAmounts.resize(area);
    FGatheredPlaces.resize(area);
    auto* gathered = reinterpret_cast<P*>(FGatheredPixels.data());
    uint16_t* amounts = FGatheredAmounts.data();
    uint32_t* places = FGatheredPlaces.data();
    auto* target = reinterpret_cast<P*>(context.Pixel().Data());
    const TPoint offset = context.Offset();
    std::size_t count = 0;
    for (int32_t r = 0; r < height; ++r) {
      const auto* m = reinterpret_cast<const uint16_t*>(mask.Pixel(offset.X, offset.Y + r));
      const auto place = static_cast<uint32_t>(std::size_t(r) * std::size_t(context.Pixel().Width()));
      for (int32_t c = 0; c < width; ++c) {
        // A faint value can round down to 0 here, as 1 * 16384 >> 15 does, and is then skipped
        // like an uncovered pixel.
        const auto a = static_cast<uint16_t>(amount(m[c], 0, 0));
        gathered[count] = target[place + uint32_t(c)];
        amounts[count] = a;
        places[count] = place + uint32_t(c);
        // Only a covered pixel moves the count on; otherwise the next one overwrites its slot.
        // Amounts 0, 5, 0, 7 leave 5 and 7 in slots 0 and 1 and a count of 2.
        count += a != 0;
      }
    }
    if (count == 0) return;
    procs.MergeRun(slot, paint, gathered, amounts, static_cast<int32_t>(count));
    // Each place was gathered at most once, so no merged pixel overwrites another.
    for (std::size_t i = 0; i < count; ++i) target[places[i]] = gathered[i];
  });
}
