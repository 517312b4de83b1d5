#pragma once
// The water rate of each dab from the pen. A driven rate never falls below 1, since the
// watercolour brush divides by it; without a source the user's value is kept as it is.

#include "paintcore/expressions/Core.PaintCore.Expression.Setting.h"

class TPaintCoreExpressionWaterRate : public TPaintCoreExpressionSetting {
public:
  TPaintCoreExpressionWaterRate();
  bool Plain(TPaintCoreExpressionPlain& plain) const override;

protected:
  void ApplyNone(TPaintCorePaintPoint& point) override;
  void Store(uint32_t value) override;
};
