#pragma once
// Which image of an image stamp a dab shows, from the pen: writes the paint data's image
// stamp index, 0 up to the stamp's last image.

#include "paintcore/expressions/Core.PaintCore.Expression.Controller.h"

class TPaintCoreExpressionImagestamp : public TPaintCoreExpressionController {
public:
  void Setup(TPaintCorePaintData& paintData) override;
  uint32_t MaxIndex() const { return FMaxIndex; }

protected:
  void ApplyNone(TPaintCorePaintPoint& point) override;
  void ApplySequential(TPaintCorePaintPoint& point) override;
  uint32_t Base() const override { return FMaxIndex; }
  void Store(uint32_t value) override;

private:
  uint32_t FMaxIndex = 0;
  uint32_t FCounter = 0;
};
