#pragma once
// How much brush colour each dab takes up again, from the pen: writes the working resaturation.

#include "paintcore/expressions/Core.PaintCore.Expression.Setting.h"

class TPaintCoreExpressionResaturation : public TPaintCoreExpressionSetting {
public:
  TPaintCoreExpressionResaturation();
};
