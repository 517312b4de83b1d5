#pragma once
// The water flow of each dab from the pen: writes the working water flow.

#include "paintcore/expressions/Core.PaintCore.Expression.Setting.h"

class TPaintCoreExpressionWaterFlow : public TPaintCoreExpressionSetting {
public:
  TPaintCoreExpressionWaterFlow();
};
