/*
 * Repeats points at the resting pointer during a freehand stroke. Start reads the brush settings
 * and arms the timer, Update moves the position the ticks paint at, and Stop disarms the timer and
 * clears the stroke's state. Each tick adds one point to FPoints and then, for brush types 3 and
 * 4, retunes the timer from the brush's pressure setting.
 */
#include "tools/Velmira.Tools.Brush.Continous.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Brush.BrushVariant.h"
#include "tools/Velmira.Tools.Brush.Points.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int32_t MinInterval = 20;
constexpr int32_t MaxInterval = 180;

}  // namespace

bool IsContinousInputBrushType(TPaintCoreType type) {
  return (type >= 0 && type <= 4) || type == 7;
}

TBrushToolContinous::TBrushToolContinous(std::shared_ptr<IPenTablet> penTablet, TPaintCore& paintCore,
                                         const TBrushToolBrushVariant& variant, TBrushToolPoints& points)
    : FPenTablet(std::move(penTablet)), FPaintCore(paintCore), FBrushVariant(variant), FPoints(points) {
  QObject::connect(&FTimer, &QTimer::timeout, [this] { OnContinousTimer(); });
}

uint32_t TBrushToolContinous::GetContinousInterval(int32_t rate) {
  return uint32_t(std::clamp(200 - rate, MinInterval, MaxInterval));
}

bool TBrushToolContinous::CanStartContinous(TBrushToolPaintMode paintMode) {
  // More than a test: FApplyPressure and FPressure are refreshed here even when the answer is
  // false.
  const TPaintCoreBrushSettings settings = FBrushVariant.GetSettings();
  FApplyPressure = settings.General_BrushType == 3 || settings.General_BrushType == 4;
  FPressure = settings.Airbrush_Pressure;
  return paintMode == TBrushToolPaintMode::Freehand && FBrushVariant.GetInput().Continous &&
         IsContinousInputBrushType(settings.General_BrushType);
}

void TBrushToolContinous::Start(TBrushToolPaintMode paintMode) {
  if (!CanStartContinous(paintMode))
    return;
  const TBrushVariantInput input = FBrushVariant.GetInput();
  // Ticks paint nothing until the first Update supplies a position.
  FLastPos = NoPosition;
  FInterval = GetContinousInterval(input.ContinousRate);
  FDrift = input.ContinousDrift;
  FTimer.setInterval(int(FInterval));
  FTimer.start();
}

void TBrushToolContinous::Update(TPoint at) { FLastPos = at; }

void TBrushToolContinous::Stop() {
  if (!FTimer.isActive())
    return;
  FTimer.stop();
  FLastPos = NoPosition;
  FDrift = false;
  FApplyPressure = false;
  FPressure = 0;
}

void TBrushToolContinous::OnContinousTimer() {
  if (!FTimer.isActive() || FLastPos == NoPosition)
    return;
  TPoint at = FLastPos;
  const TPaintCoreJitter& jitter = FPaintCore.Jitter();
  if (FDrift && FPaintCore.IsPainting() && jitter.Enabled()) {
    const TPaintCoreFloatPoint offset = jitter.Offset();
    // Truncates toward zero: 10 with an offset of -0.5 becomes 9, and -10 with 0.5 becomes -9.
    at.X = int32_t(std::trunc(double(at.X) + double(offset.X)));
    at.Y = int32_t(std::trunc(double(at.Y) + double(offset.Y)));
  }
  FPoints.AddContinousPoint(at.X, at.Y, FPenTablet->GetPressure());
  AdjustContinousInterval();
}

void TBrushToolContinous::AdjustContinousInterval() {
  if (!FApplyPressure)
    return;
  const uint32_t a = std::min<uint32_t>(FInterval, MaxInterval);
  const uint32_t b = uint32_t(RoundToInt32(FPressure * 2.55));
  // FInterval stays the base, so adjustments do not build up from tick to tick. With a base of
  // 100, pressure 100 gives b = 255, m = 100 and a 50 ms timer; pressure 0 gives m = 0 and 150 ms.
  const uint32_t m = a * b / 255;
  FTimer.setInterval(int(FInterval + FInterval / 2 - m));
}
