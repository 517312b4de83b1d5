#pragma once
// How much canvas colour each dab picks up, from the pen: writes the working bleed.

#include "paintcore/expressions/Core.PaintCore.Expression.Setting.h"

class TPaintCoreExpressionBleed : public TPaintCoreExpressionSetting {
public:
  TPaintCoreExpressionBleed();
};
