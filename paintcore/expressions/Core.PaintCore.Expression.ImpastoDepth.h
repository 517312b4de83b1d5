#pragma once
// The impasto depth of each dab from the pen: writes the working impasto depth.

#include "paintcore/expressions/Core.PaintCore.Expression.Setting.h"

class TPaintCoreExpressionImpastoDepth : public TPaintCoreExpressionSetting {
public:
  TPaintCoreExpressionImpastoDepth();
};
