/*
 * Owns the expression controllers and runs them in the order of the list given to Initialize. That
 * call must come once, before the others, which throw without it.
 */
#include "paintcore/Core.PaintCore.Expression.h"

#include "core/Core.InvalidOperation.h"
#include "core/Core.TypesRegistry.h"

void TPaintCoreExpression::Initialize(std::span<const TPaintCoreExpressionControllerClass> controllers) {
  if (FInitialized) throw EInvalidOperation("Controllers already initialized");
  struct TMarkInitialized {
    bool& Flag;
    // Runs on the way out even if a create call throws, so a second Initialize is refused and the
    // controllers made until then stay.
    ~TMarkInitialized() { Flag = true; }
  } mark{FInitialized};
  for (const TPaintCoreExpressionControllerClass& create : controllers) FControllers.push_back(create());
}

void TPaintCoreExpression::CheckInitialized() const {
  if (!FInitialized) throw EInvalidOperation("Controllers not initialized");
}

void TPaintCoreExpression::Setup(TPaintCorePaintData& paintData) {
  CheckInitialized();
  for (const auto& controller : FControllers) controller->Setup(paintData);
}

void TPaintCoreExpression::Apply(TPaintCorePaintPoint& point) {
  CheckInitialized();
  for (const auto& controller : FControllers) controller->Apply(point);
}

TPaintCoreExpressionController& TPaintCoreExpression::Controllers(int32_t index) const {
  // Checked before the range, so an early call reports the missing Initialize rather than a bad
  // index.
  CheckInitialized();
  if (index < 0 || index >= ControllersCount())
    throw EArgumentOutOfRange(QStringLiteral("Invalid expression controller index %1").arg(index));
  return *FControllers[std::size_t(index)];
}
