#pragma once
// The position jitter of each dab from the pen: writes the working jitter rate.

#include "paintcore/expressions/Core.PaintCore.Expression.Setting.h"

class TPaintCoreExpressionJitter : public TPaintCoreExpressionSetting {
public:
  TPaintCoreExpressionJitter();
};
