#pragma once
// The dab angle from the pen, in whole degrees up to the brush's angle range; the direction
// source turns the dab with the stroke.

#include "paintcore/expressions/Core.PaintCore.Expression.Controller.h"

class TPaintCoreExpressionAngle : public TPaintCoreExpressionController {
public:
  void Setup(TPaintCorePaintData& paintData) override;
  uint16_t MaxAngle() const { return FMaxAngle; }

protected:
  void ApplyNone(TPaintCorePaintPoint& point) override;
  void ApplyDirection(TPaintCorePaintPoint& point) override;
  uint32_t Base() const override { return FMaxAngle; }
  void Store(uint32_t value) override;

private:
  uint16_t FMaxAngle = 360;
};
