#pragma once
// The expression controllers of the engine, created once in a fixed order and applied in that
// order to every dab.

#include "paintcore/Core.PaintCore.Expression.Controller.h"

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
  void CheckInitialized() const;

  bool FInitialized = false;
  std::vector<std::unique_ptr<TPaintCoreExpressionController>> FControllers;
};
