/*
 * Scales the stroke's opacity by a factor that starts at 1 and drops by an equal step with each
 * Update until it stays at 0. Setup must run first and may write to the session's own brush
 * settings.
 */
#include "paintcore/Core.PaintCore.Colors.Dryout.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.BrushType.h"
#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>

void TPaintCoreColorsDryout::Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint&) {
  FPaintSession = session;
  FDryoutApply = false;
  if (session.PaintData == nullptr) return;
  TPaintCoreBrushSettings& brush = session.PaintData->BrushSettings();
  // No paint at all still lasts one dab.
  if (brush.Well_Dryout == 0) brush.Well_Dryout = 1;
  // A setting of 3000 or more means the paint does not run out.
  FDryoutApply = brush.Well_Dryout < 3000 && session.BrushType != nullptr &&
                 session.BrushType->Features().Contains(TPaintCoreFeature::Dryout);
  if (!FDryoutApply) return;
  FDryoutValue = 1.0f;
  FDryoutStep = 1.0f / brush.Well_Dryout;
}

void TPaintCoreColorsDryout::Update(const TPaintCorePaintPoint&) {
  if (!Pending()) return;
  TPaintCorePaintData& paintData = *FPaintSession.PaintData;
  TPaintCoreBrushSettings& brush = paintData.BrushSettings();
  // The factor is lowered after use, so the first dab keeps full opacity: Well_Dryout 4 gives 1,
  // 0.75, 0.5, 0.25, then 0.
  brush.Opacity_Opacity = static_cast<uint8_t>(RoundToInt32(brush.Opacity_Opacity * double(FDryoutValue)));
  paintData.SetOpacity(static_cast<uint16_t>(RoundToInt32(paintData.Opacity() * double(FDryoutValue))));
  FDryoutValue = std::max(FDryoutValue - FDryoutStep, 0.0f);
}
