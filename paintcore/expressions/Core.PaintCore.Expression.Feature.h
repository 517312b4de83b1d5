#pragma once
// The brush type's own feature amount (bristle density, droplet size, ...) from the pen.

#include "paintcore/expressions/Core.PaintCore.Expression.Setting.h"

class TPaintCoreExpressionFeature : public TPaintCoreExpressionSetting {
public:
  TPaintCoreExpressionFeature();
};
