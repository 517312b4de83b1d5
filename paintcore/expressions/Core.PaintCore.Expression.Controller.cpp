/*
 * Computes a setting's value for each dab from the selected input source. Setup resets the
 * per-stroke state, SetSelected binds one handler, and Apply then runs it for each dab. By default
 * a handler turns its input into a fraction, scales Base by it and passes the result to Store, so
 * a derived class can change just those two.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.Controller.h"

#include "engine/base/ZTK.Rounding.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"

#include <array>

TPaintCoreExpressionController::TPaintCoreExpressionController() = default;

// Source and invert flag survive from the previous stroke, so the derived Setup has to set both
// again.
void TPaintCoreExpressionController::Setup(TPaintCorePaintData& paintData) {
  FPaintData = &paintData;
  FSequentialCounter = 0;
  FGrowCounter = 0;
  FShrinkCounter = 1.0f;
}

void TPaintCoreExpressionController::SetSelected(TPaintCoreInputController value) {
  if (value == FSelected) return;
  // The order must match the enumeration, whose value is the index. The entries name base members,
  // but calls through them are virtual, so a derived override still runs.
  static constexpr std::array<TApplyFunction, 8> handlers{
      &TPaintCoreExpressionController::ApplyNone,       &TPaintCoreExpressionController::ApplyPressure,
      &TPaintCoreExpressionController::ApplyRandom,     &TPaintCoreExpressionController::ApplyDirection,
      &TPaintCoreExpressionController::ApplySequential, &TPaintCoreExpressionController::ApplySpeed,
      &TPaintCoreExpressionController::ApplyGrow,       &TPaintCoreExpressionController::ApplyShrink};
  const auto index = static_cast<std::size_t>(value);
  if (index >= handlers.size())
    throw EPaintCoreNotSupported(QStringLiteral("Expression controller %1 not supported").arg(index));
  // Reached only for a valid index, so a refused value leaves the earlier source and handler in
  // place.
  FSelected = value;
  FApplyFunction = handlers[index];
}

TPaintCoreInputController TPaintCoreExpressionController::FeatureController(TPaintCoreFeature feature,
                                                                            TPaintCoreInputController controller) const {
  // Before Setup there is no feature set to ask, and the answer is None.
  if (FPaintData == nullptr || static_cast<unsigned>(feature) >= 64) return TPaintCoreInputController::None;
  return FPaintData->Features().Contains(feature) ? controller : TPaintCoreInputController::None;
}

float TPaintCoreExpressionController::DirectionFraction(const TPaintCorePaintPoint& point) const {
  // The factor is 364 / 65536, so 90 degrees in 16.16 gives 32760, or 32776 when inverted.
  int64_t c = RoundToInt64(double(point.FoldedDirection()) * 0.00555419921875);
  if (FInvert) c = 65536 - c;
  return static_cast<float>(double(c) / 65536.0);
}

float TPaintCoreExpressionController::NextSequential() {
  const float value = FSequentialCounter;
  FSequentialCounter = static_cast<float>(double(FSequentialCounter) + 0.05);
  // The value is returned before the step, so a stroke starts at 0 and climbs by 0.05 a dab until
  // it passes 1 and starts over.
  if (FSequentialCounter > 1) FSequentialCounter = 0;
  return value;
}

float TPaintCoreExpressionController::NextGrow() {
  const float value = FGrowCounter;
  if (FGrowCounter < 1) {
    FGrowCounter = static_cast<float>(double(FGrowCounter) + 0.05);
    // Growth stops at 1 and stays there for the rest of the stroke; NextShrink does the same
    // downwards to 0.
    if (FGrowCounter > 1) FGrowCounter = 1;
  }
  return value;
}

float TPaintCoreExpressionController::NextShrink() {
  const float value = FShrinkCounter;
  if (FShrinkCounter > 0) {
    FShrinkCounter = static_cast<float>(double(FShrinkCounter) - 0.05);
    if (FShrinkCounter < 0) FShrinkCounter = 0;
  }
  return value;
}

void TPaintCoreExpressionController::ApplyNone(TPaintCorePaintPoint&) { Store(Base()); }

void TPaintCoreExpressionController::ApplyPressure(TPaintCorePaintPoint& point) {
  Store(Scale(Base(), InputFraction(PenFraction(point.Pressure))));
}

void TPaintCoreExpressionController::ApplyRandom(TPaintCorePaintPoint&) {
  Store(Scale(Base(), InputFraction(FPaintData->Random().Fraction())));
}

void TPaintCoreExpressionController::ApplyDirection(TPaintCorePaintPoint& point) {
  Store(Scale(Base(), DirectionFraction(point)));
}

void TPaintCoreExpressionController::ApplySequential(TPaintCorePaintPoint&) {
  const uint32_t base = Base();
  const uint32_t v = Scale(base, NextSequential());
  // Inversion comes after the floor here: base 255 at 0.05 gives 12, inverted 243, where flipping
  // the fraction first would give 242. The counter never exceeds 1, which keeps the subtraction
  // from wrapping.
  Store(FInvert ? base - v : v);
}

void TPaintCoreExpressionController::ApplySpeed(TPaintCorePaintPoint& point) {
  Store(Scale(Base(), InputFraction(PenFraction(point.Speed))));
}

// Grow and Shrink ignore the invert flag, as each is already the other's reverse.
void TPaintCoreExpressionController::ApplyGrow(TPaintCorePaintPoint&) { Store(Scale(Base(), NextGrow())); }

void TPaintCoreExpressionController::ApplyShrink(TPaintCorePaintPoint&) { Store(Scale(Base(), NextShrink())); }
