#pragma once
// The impasto smoothing of each dab from the pen: writes the working smoothing.

#include "paintcore/expressions/Core.PaintCore.Expression.Setting.h"

class TPaintCoreExpressionImpastoSmooth : public TPaintCoreExpressionSetting {
public:
  TPaintCoreExpressionImpastoSmooth();
};
