#pragma once
// The dab size from the pen: writes the working brush size, never below the brush's minimum
// size (at least 1).

#include "paintcore/expressions/Core.PaintCore.Expression.Controller.h"

class TPaintCoreExpressionSize : public TPaintCoreExpressionController {
public:
  void Setup(TPaintCorePaintData& paintData) override;
  uint16_t MinSize() const { return FMinSize; }
  bool Plain(TPaintCoreExpressionPlain& plain) const override;

protected:
  uint32_t Base() const override;
  void Store(uint32_t value) override;

private:
  uint16_t FMinSize = 0;
};
