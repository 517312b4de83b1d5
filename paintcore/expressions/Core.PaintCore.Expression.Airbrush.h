#pragma once
// The airbrush flow of each dab from the pen, never below the brush's minimum flow (at least
// 1, so the airbrush always sprays something).

#include "paintcore/expressions/Core.PaintCore.Expression.Setting.h"

class TPaintCoreExpressionAirbrush : public TPaintCoreExpressionSetting {
public:
  TPaintCoreExpressionAirbrush();
  void Setup(TPaintCorePaintData& paintData) override;
  uint8_t MinFlow() const { return FMinFlow; }
  bool Plain(TPaintCoreExpressionPlain& plain) const override;

protected:
  void Store(uint32_t value) override;

private:
  uint8_t FMinFlow = 1;
};
