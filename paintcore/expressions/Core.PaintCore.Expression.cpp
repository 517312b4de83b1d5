/*
 * Runs the expression controllers of a stroke. Setup sorts them into steady ones, whose value
 * holds for the whole stroke, and per-dab ones. Apply stores the steady values when they are due
 * or the painting step count has moved, then runs the per-dab steps in order. One comparison of
 * the working values around the steady stores decides whether later steps can skip them.
 * Initialize has to come before Setup, and Setup before the dabs of a stroke.
 */
#include "paintcore/expressions/Core.PaintCore.Expression.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.TypesRegistry.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"

#include <algorithm>

namespace {

// Everything a controller may store into.
struct TWorkingValues {
  TPaintCoreBrushSettings Brush;
  // A new target for a steady controller has to be added here as well; otherwise ApplySteady could
  // find no difference and stop storing it.
  uint16_t Opacity, Grain, Angle, StrokeOpacity, ImageStampIndex;
  friend bool operator==(const TWorkingValues&, const TWorkingValues&) = default;
};

TWorkingValues WorkingValues(const TPaintCorePaintData& paintData) {
  return {paintData.BrushSettings(), paintData.Opacity(),       paintData.Grain(),
          paintData.Angle(),         paintData.StrokeOpacity(), paintData.ImageStampIndex()};
}

}  // namespace

void TPaintCoreExpression::Initialize(std::span<const TPaintCoreExpressionControllerClass> controllers) {
  if (FInitialized) throw EInvalidOperation("Controllers already initialized");
  struct TMarkInitialized {
    bool& Flag;
    // Runs on an exception too, so controllers created before the failure stay in the list and a
    // retry is refused.
    ~TMarkInitialized() { Flag = true; }
  } mark{FInitialized};
  for (const TPaintCoreExpressionControllerClass& create : controllers) FControllers.push_back(create());
}

void TPaintCoreExpression::NotInitialized() { throw EInvalidOperation("Controllers not initialized"); }

void TPaintCoreExpression::Setup(TPaintCorePaintData& paintData) {
  CheckInitialized();
  FPerDab.clear();
  FSteady.clear();
  // Stays null if a controller's Setup throws, and Apply then skips the steady stores.
  FPaintData = nullptr;
  FDabPaintData = &paintData;
  for (const auto& controller : FControllers) {
    controller->Setup(paintData);
    const TPaintCoreInputController source = controller->Selected();
    // Having no source is not enough: opacity, for one, is scaled after it is stored, so it must
    // be stored afresh for each dab.
    if (source == TPaintCoreInputController::None && controller->KeepsNoneValue()) {
      FSteady.push_back(controller.get());
      continue;
    }
    TDabStep step{controller.get(), false, controller->Invert(), source, {}};
    // ApplyPlain treats whatever is neither None nor Pressure as Random, so this comparison relies
    // on no other source being ordered up to Random. For later sources Plain is not even asked.
    step.IsPlain = source <= TPaintCoreInputController::Random && controller->Plain(step.Plain);
    FPerDab.push_back(step);
  }
  FPaintData = &paintData;
  FSteadyDue = true;
  FSetupSteps = FSteadySteps = paintData.PaintingSteps();
  FSteadyEffect = TSteadyEffect::Unknown;
}

void TPaintCoreExpression::Apply(TPaintCorePaintPoint& point) {
  CheckInitialized();
  if (FPaintData != nullptr && (FSteadyDue || FPaintData->PaintingSteps() != FSteadySteps)) ApplySteady(point);
  for (const TDabStep& step : FPerDab) {
    if (step.IsPlain) ApplyPlain(step, point);
    else step.Controller->Apply(point);
  }
}

// As the controller's handlers and Store compute it, formula for formula.
void TPaintCoreExpression::ApplyPlain(const TDabStep& step, const TPaintCorePaintPoint& point) {
  using TTarget = TPaintCoreExpressionPlain::TTarget;
  const TPaintCoreExpressionPlain& plain = step.Plain;
  // The target also tells how wide the base is: one byte for Byte, two for Word and Opacity.
  const uint32_t base = plain.Target == TTarget::Byte ? *static_cast<const uint8_t*>(plain.Base)
                                                      : *static_cast<const uint16_t*>(plain.Base);
  uint32_t value = base;
  if (step.Source != TPaintCoreInputController::None) {
    using TController = TPaintCoreExpressionController;
    // A plain Random step draws one number per dab, so the order of the steps decides which
    // controller gets which number.
    const float fraction = step.Source == TPaintCoreInputController::Pressure ? TController::PenFraction(point.Pressure)
                                                                               : FDabPaintData->Random().Fraction();
    value = TController::Scale(base, TController::Flipped(fraction, step.Invert));
  }
  value = std::max(value, plain.Min);
  switch (plain.Target) {
    case TTarget::Byte: FDabPaintData->BrushSettings().*plain.ByteField = static_cast<uint8_t>(value); break;
    case TTarget::Word: FDabPaintData->BrushSettings().*plain.WordField = static_cast<uint16_t>(value); break;
    case TTarget::Opacity: FDabPaintData->SetOpacity(static_cast<uint16_t>(value)); break;
  }
}

// The steady controllers read only the stroke's original settings, and no two controllers
// share a target, so storing them ahead of the others changes nothing. Every painting step
// resets the working values to the same ones, so stores that change nothing after one reset
// change nothing after any.
void TPaintCoreExpression::ApplySteady(TPaintCorePaintPoint& point) {
  const uint32_t steps = FPaintData->PaintingSteps();
  // With a count of 7 at Setup, dabs at 7 store without a comparison. At 8 the values are compared
  // around the stores; if they are equal, 9 and later return at once, otherwise each new step
  // stores again.
  const bool afterStep = steps != FSetupSteps;
  FSteadyDue = false;
  // Noted before the early return, so the remaining dabs of this step do not come here again.
  FSteadySteps = steps;
  if (afterStep && FSteadyEffect == TSteadyEffect::None) return;
  const bool probe = afterStep && FSteadyEffect == TSteadyEffect::Unknown;
  const TWorkingValues before = probe ? WorkingValues(*FPaintData) : TWorkingValues{};
  for (TPaintCoreExpressionController* controller : FSteady) controller->Apply(point);
  if (probe) FSteadyEffect = before == WorkingValues(*FPaintData) ? TSteadyEffect::None : TSteadyEffect::Some;
}

TPaintCoreExpressionController& TPaintCoreExpression::Controllers(int32_t index) const {
  CheckInitialized();
  if (index < 0 || index >= ControllersCount())
    throw EArgumentOutOfRange(QStringLiteral("Invalid expression controller index %1").arg(index));
  return *FControllers[std::size_t(index)];
}
