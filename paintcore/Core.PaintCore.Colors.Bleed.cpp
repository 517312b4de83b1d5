/*
 * Mixes the colour found under the brush into the paint colour and carries a colour over from one
 * Update to the next. Create must come first, because it makes the gamma table that Update
 * dereferences; Setup then starts each stroke without a carried colour.
 */
#include "paintcore/Core.PaintCore.Colors.Bleed.h"

#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.Colors.Helper.h"
#include "paintcore/Core.PaintCore.PaintData.h"

#include <utility>

TPaintCoreColorsBleed TPaintCoreColorsBleed::Create() {
  TPaintCoreColorsBleed record;
  record.FBleedGammaTable = std::make_shared<const TPaintCoreGammaTable>(TPaintCoreGammaTable::Create(0.7f));
  return record;
}

void TPaintCoreColorsBleed::Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint&) {
  FPaintSession = session;
  const TPaintCorePaintData* paintData = session.PaintData;
  FEnabled = paintData != nullptr && paintData->Features().Contains(TPaintCoreFeature::Bleed);
  FBleedColorValid = false;
  if (paintData == nullptr) return;
  const TColorRGB8 foreground = paintData->ForegroundColor();
  FBleedColor = {Channel8To16[foreground.B], Channel8To16[foreground.G], Channel8To16[foreground.R]};
}

void TPaintCoreColorsBleed::Update(TColorRGB16& color, const TPaintCorePaintPoint& point) {
  if (!FEnabled) return;
  const TPaintCorePaintData& paintData = *FPaintSession.PaintData;
  if (!Pending(paintData.BrushSettings())) return;
  const uint8_t bleed = paintData.BrushSettings().Well_Bleed;
  const TColorRGBA16 picked = PaintCorePickupColor(paintData, point.XPos, point.YPos);
  // 326.39, so that 100 reads entry 32639 and never the table's end.
  const uint16_t weight = (*FBleedGammaTable)[RoundToInt32(bleed * 326.39)];
  // The first active dab has no trail yet, so the picked colour goes straight onto the paint and
  // the result is carried on.
  if (!FBleedColorValid) {
    BlendRGBA16OnRGB16(picked, color, weight);
    FBleedColor = color;
    FBleedColorValid = true;
  } else if (picked.A > 0) {
    // The picked colour is laid over a copy of the trail before that tints the paint. The bare
    // picked colour is stored, not the mix, so the trail reaches back one dab.
    TColorRGB16 trail = FBleedColor;
    BlendRGBA16OnRGB16(picked, trail, 0x4040);
    BlendRGB16OnRGB16(trail, color, weight);
    FBleedColor = {picked.B, picked.G, picked.R};
  } else {
    // Over fully transparent ground the dab takes the carried colour, and its own waits for the
    // next dab.
    std::swap(color, FBleedColor);
  }
}
