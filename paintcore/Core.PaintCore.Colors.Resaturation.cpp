/*
 * Lets a stroke start in the colour found under it and drift to the brush's own. Setup stores that
 * colour and a starting counter; each Update turns the counter into a weight through the gamma
 * table, mixes, and lowers it until Pending turns false. Create must come first, because Update
 * reads the table it builds.
 */
#include "paintcore/Core.PaintCore.Colors.Resaturation.h"

#include "engine/base/ZTK.Rounding.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.BrushMethod.Helper.h"
#include "paintcore/Core.PaintCore.Colors.Helper.h"
#include "paintcore/Core.PaintCore.PaintData.h"

#include <algorithm>
#include <cmath>

TPaintCoreColorsResaturation TPaintCoreColorsResaturation::Create() {
  TPaintCoreColorsResaturation record;
  record.FResaturationGammaTable = std::make_shared<const TPaintCoreGammaTable>(TPaintCoreGammaTable::Create(1.5f));
  return record;
}

void TPaintCoreColorsResaturation::Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint& startPoint) {
  FPaintSession = session;
  TPaintCorePaintData* paintData = session.PaintData;
  FEnabled = paintData != nullptr && paintData->Features().Contains(TPaintCoreFeature::Resat);
  if (!FEnabled) return;
  const TPaintCoreBrushSettings& brush = paintData->BrushSettings();
  // A controller starts the counter full whatever Well_Resat holds. Without one it starts at the
  // share left over: Well_Resat 25 gives 24576, 100 gives 0.
  if (brush.Well_ResatController != TPaintCoreInputController::None) FResaturationCounter = 32768;
  else
    FResaturationCounter =
        static_cast<int32_t>(std::floor(static_cast<float>(32768 - brush.Well_Resat / 100.0 * 32768)));
  FResaturationStartValue = 32768;
  // At full resaturation with no controller to lower it, Update never reaches the picked-up
  // colour: skip the pick-up, an average over up to 201 x 201 pixels of every visible layer.
  const TPaintCoreBrushSettings& original = paintData->OriginalBrushSettings();
  if (brush.Well_ResatController == TPaintCoreInputController::None &&
      original.Well_ResatController == TPaintCoreInputController::None && brush.Well_Resat >= 100 &&
      original.Well_Resat >= 100) {
    // Cleared so that no colour of an earlier stroke stays behind.
    FResaturationColor = {0, 0, 0, 0};
    return;
  }
  FResaturationColor = PaintCorePickupColor(*paintData, startPoint.XPos, startPoint.YPos);
}

void TPaintCoreColorsResaturation::Update(TColorRGB16& color, const TPaintCorePaintPoint&) {
  if (!FEnabled) return;
  TPaintCoreBrushSettings& brush = FPaintSession.PaintData->BrushSettings();
  if (!Pending(brush)) return;
  const uint16_t value = (*FResaturationGammaTable)[std::min(FResaturationCounter, 32768)];
  // With nothing picked up there is no colour to mix, so the dab fades in instead: weight 16384 of
  // 32768 turns opacity 200 into 100.
  if (FResaturationColor.A == 0)
    brush.Opacity_Opacity = static_cast<uint8_t>(
        RoundToInt32(brush.Opacity_Opacity * (1.0 - double(value) / FResaturationStartValue)));
  else
    BlendRGBA16OnRGB16(FResaturationColor, color, value);
  // A higher Well_Resat takes a later table entry, 60 taking entry 30; 0 and 1 both take entry 1.
  // The counter may end below zero, which Pending treats as spent.
  FResaturationCounter -= Channel8To16[std::max(brush.Well_Resat / 2, 1)];
}
