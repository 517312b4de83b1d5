#pragma once
// The paper grain of each dab from the pen: writes the paint data's grain amount (32768 the
// full grain), the user's percentage taken through the percent table.

#include "paintcore/expressions/Core.PaintCore.Expression.Opacity.h"

class TPaintCoreExpressionGrain : public TPaintCoreExpressionController {
public:
  void Setup(TPaintCorePaintData& paintData) override;

protected:
  uint32_t Base() const override;
  void Store(uint32_t value) override;
};
