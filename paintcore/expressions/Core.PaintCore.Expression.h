#pragma once
// The expression controllers of the engine, created once in a fixed order and applied in that
// order to every dab. A controller without a source stores the same value for every dab of a
// stroke: it is applied again only after the paint data reset the working values, and not at
// all once its values turned out to be the ones the reset leaves. What a plain controller
// does for a dab (TPaintCoreExpressionPlain) is done here without calling it. Each
// controller's source and invert flag are taken at Setup, for the whole stroke.

#include "paintcore/expressions/Core.PaintCore.Expression.Controller.h"

#include <memory>
#include <span>
#include <vector>

class TPaintCoreExpression {
public:
  TPaintCoreExpression() = default;
  TPaintCoreExpression(const TPaintCoreExpression&) = delete;
  TPaintCoreExpression& operator=(const TPaintCoreExpression&) = delete;

  // Creates one controller of each class in order. The container counts as initialised
  // afterwards also when a constructor raised; a second call raises EInvalidOperation
  // ("Controllers already initialized").
  void Initialize(std::span<const TPaintCoreExpressionControllerClass> controllers);
  // These raise EInvalidOperation ("Controllers not initialized") before Initialize.
  void Setup(TPaintCorePaintData& paintData);
  void Apply(TPaintCorePaintPoint& point);
  TPaintCoreExpressionController& Controllers(int32_t index) const;

  int32_t ControllersCount() const { return static_cast<int32_t>(FControllers.size()); }
  bool Initialized() const { return FInitialized; }

private:
  void CheckInitialized() const {
    if (!FInitialized) NotInitialized();
  }
  [[noreturn]] static void NotInitialized();
  void ApplySteady(TPaintCorePaintPoint& point);

  enum class TSteadyEffect : uint8_t { Unknown, None, Some };
  // A controller run for every dab: through its handler, or plain when IsPlain.
  struct TDabStep {
    TPaintCoreExpressionController* Controller;
    bool IsPlain;
    bool Invert;
    TPaintCoreInputController Source;
    TPaintCoreExpressionPlain Plain;
  };
  void ApplyPlain(const TDabStep& step, const TPaintCorePaintPoint& point);

  bool FInitialized = false;
  std::vector<std::unique_ptr<TPaintCoreExpressionController>> FControllers;
  // Sorted by Setup, each in the order of FControllers.
  std::vector<TDabStep> FPerDab;
  std::vector<TPaintCoreExpressionController*> FSteady;
  // What the plain steps store into, set before any controller is set up; FPaintData only
  // once all are.
  TPaintCorePaintData* FDabPaintData = nullptr;
  const TPaintCorePaintData* FPaintData = nullptr;
  bool FSteadyDue = false;
  // The paint data's painting steps at Setup and when the steady values were last stored.
  uint32_t FSetupSteps = 0;
  uint32_t FSteadySteps = 0;
  // What storing the steady values right after a painting step's reset changes.
  TSteadyEffect FSteadyEffect = TSteadyEffect::Unknown;
};
