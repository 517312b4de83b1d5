#pragma once
// The stroke attribute's merge opacity from the pen: writes the paint data's stroke opacity
// (0..32768), which the stroke-attribute procedures read for every pixel.

#include "paintcore/expressions/Core.PaintCore.Expression.Controller.h"

class TPaintCoreExpressionStrokeOpacity : public TPaintCoreExpressionController {
public:
  void Setup(TPaintCorePaintData& paintData) override;

protected:
  uint32_t Base() const override;
  void Store(uint32_t value) override;
};
