/*
 * Works out one colour per dab and keeps it in FColor. Initialize must run before the first Setup,
 * which stores the session, widens the brush colours and builds the variation table for the
 * stroke. Update then picks a base colour from the clone source, the table or the foreground, and
 * passes it through the well. Both the clone source and the well can also lower the opacity held
 * in the shared paint data.
 */
#include "paintcore/Core.PaintCore.Colors.h"

#include "core/Core.InvalidOperation.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushType.h"
#include "paintcore/Core.PaintCore.Clone.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Registry.h"

namespace {

// The braces fill the channels in the order B, G, R.
TColorRGB16 Widen(const TColorRGB8& c) { return {Channel8To16[c.B], Channel8To16[c.G], Channel8To16[c.R]}; }

}  // namespace

TPaintCoreColors::TPaintCoreColors(TPaintCoreRegistry& registry) : FRegistry(registry) {}

void TPaintCoreColors::Initialize() {
  // May be null; the users of FClone test it and fall back to the table or foreground colour.
  FClone = FRegistry.Find<TPaintCoreClone>();
  FResaturation = TPaintCoreColorsResaturation::Create();
  FBleed = TPaintCoreColorsBleed::Create();
  FDryout = TPaintCoreColorsDryout::Create();
}

void TPaintCoreColors::Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint& startPoint) {
  // Only Initialize sets this table, so its pointer doubles as the mark that Initialize has run.
  if (!FResaturation.FResaturationGammaTable) throw EInvalidOperation("Colors not initialized");
  FPaintSession = session;
  if (session.PaintData != nullptr) {
    FForegroundColor = Widen(session.PaintData->ForegroundColor());
    FBackgroundColor = Widen(session.PaintData->BackgroundColor());
  }
  FResaturation.Setup(session, startPoint);
  FBleed.Setup(session, startPoint);
  FDryout.Setup(session, startPoint);
  // Needs the session and foreground colour stored above.
  BuildColorTable();
  FColor = FForegroundColor;
}

void TPaintCoreColors::BuildColorTable() {
  // Cleared before the early return, so a brush without colour variation has an empty table and
  // UpdateBaseColor uses the foreground colour.
  FColorTable.Clear();
  const TPaintCorePaintData* paintData = FPaintSession.PaintData;
  if (paintData == nullptr || FPaintSession.BrushType == nullptr ||
      !FPaintSession.BrushType->Features().Contains(TPaintCoreFeature::ColorVariation))
    return;
  const TPaintCoreBrushSettings& brush = paintData->BrushSettings();
  // With all three amounts at zero, HSL and RGB leave the table empty. Colour sets and gradients
  // ignore the amounts.
  const bool varies = brush.Color_VariationA != 0 || brush.Color_VariationB != 0 || brush.Color_VariationC != 0;
  switch (brush.Color_Variation) {
    case TPaintCoreColorVariation::HSL:
      if (varies) {
        TColorHSL hsl = RGB16ToHSL(FForegroundColor);
        // BuildHSL gets the hue times 360: 0.5 becomes 180.
        hsl.H *= 360;
        FColorTable.BuildHSL(hsl, brush);
      }
      break;
    case TPaintCoreColorVariation::RGB:
      if (varies) FColorTable.BuildRGB(FForegroundColor, brush);
      break;
    case TPaintCoreColorVariation::ColorSet:
      FColorTable.BuildColors(paintData->ColorSetData().Data());
      break;
    case TPaintCoreColorVariation::Gradient:
      FColorTable.BuildColors(paintData->GradientData().Data());
      break;
  }
  // The upper bound is not drawn: count lets the last entry be drawn too.
  FColorTableRandom.Init(0, FColorTable.GetCount());
}

bool TPaintCoreColors::PicksUpPerDab() const {
  const TPaintCorePaintData* paintData = FPaintSession.PaintData;
  if (paintData == nullptr) return false;
  // Asks the original settings, while Update goes by the working ones that change from dab to dab.
  // Resaturation does not count here, since it picks up only in Setup.
  const TPaintCoreBrushSettings& brush = paintData->OriginalBrushSettings();
  const TPaintCoreFeatures features = paintData->Features();
  return (brush.Color_Clone != 0 && features.Contains(TPaintCoreFeature::CloneColor) && FClone != nullptr) ||
         (brush.Well_Bleed != 0 && features.Contains(TPaintCoreFeature::Bleed));
}

// The caller must have checked that PaintData is not null, as Update does.
void TPaintCoreColors::UpdateBaseColor(const TPaintCorePaintPoint& point) {
  TPaintCorePaintData* paintData = FPaintSession.PaintData;
  TPaintCoreBrushSettings& brush = paintData->BrushSettings();
  if (brush.Color_Clone != 0 && paintData->Features().Contains(TPaintCoreFeature::CloneColor) && FClone != nullptr) {
    const TRect& location = paintData->LayerLocation();
    // From document to layer coordinates.
    const auto x = static_cast<int32_t>(int64_t(point.XPos) - location.Left);
    const auto y = static_cast<int32_t>(int64_t(point.YPos) - location.Top);
    if (brush.Color_CloneMethod == TPaintCoreCloneColorMethod::WithTransparency) {
      TColorRGBA16 source{0, 0, 0, 0};
      FClone->GetPixelRGBA(x, y, source);
      FColor = {source.B, source.G, source.R};
      // The source's alpha moves into the opacity, because FColor has no alpha. At A = 16384 the
      // factor is 0.5, so a brush opacity of 200 becomes 100, and the paint data's own opacity is
      // halved too.
      const double a = source.A / 32768.0;
      brush.Opacity_Opacity = static_cast<uint8_t>(RoundToInt32(brush.Opacity_Opacity * a));
      paintData->SetOpacity(static_cast<uint16_t>(RoundToInt32(paintData->Opacity() * a)));
    } else {
      // Set beforehand, so the background colour stands if GetPixelRGB writes nothing.
      FColor = FBackgroundColor;
      FClone->GetPixelRGB(x, y, FColor);
    }
    return;
  }
  // A random number is drawn only when the table has entries; the clone path above draws none.
  if (FColorTable.GetCount() == 0) FColor = FForegroundColor;
  else FColor = FColorTable.GetItem(FColorTableRandom.Value());
}

void TPaintCoreColors::Update(const TPaintCorePaintPoint& point) {
  if (FPaintSession.PaintData == nullptr) return;
  // Must come first: it overwrites FColor, which resaturation and bleed then change in place.
  // Dry-out is given only the point.
  UpdateBaseColor(point);
  // Most brushes leave the well alone: test each part here rather than call into it per dab.
  const TPaintCoreBrushSettings& brush = FPaintSession.PaintData->BrushSettings();
  if (FResaturation.Pending(brush)) FResaturation.Update(FColor, point);
  if (FBleed.Pending(brush)) FBleed.Update(FColor, point);
  if (FDryout.Pending()) FDryout.Update(point);
}
