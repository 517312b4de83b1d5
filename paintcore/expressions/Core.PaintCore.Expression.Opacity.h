#pragma once
// The dab opacity from the pen: writes the paint data's opacity (32768 opaque), never below
// the brush's minimum opacity.

#include "paintcore/expressions/Core.PaintCore.Expression.Controller.h"

#include <array>

// Percent to the 0..32768 scale: entry i is i x 327.68 rounded halves to even.
using TPaintCoreOpacityTable = std::array<uint16_t, 101>;
const TPaintCoreOpacityTable& PaintCoreOpacityTable();
// The entry of a percentage; stored brushes may hold more than 100, which reads entry 100.
uint16_t PaintCoreOpacityTableValue(uint32_t percent);

class TPaintCoreExpressionOpacity : public TPaintCoreExpressionController {
public:
  void Setup(TPaintCorePaintData& paintData) override;
  uint16_t MinOpacity() const { return FMinOpacity; }
  bool Plain(TPaintCoreExpressionPlain& plain) const override;
  // The colours scale the stored opacity, dab after dab.
  bool KeepsNoneValue() const override { return false; }

protected:
  uint32_t Base() const override;
  void Store(uint32_t value) override;

private:
  uint16_t FMinOpacity = 0;
  // The user's opacity on the 0..32768 scale, read once a stroke: the working settings the
  // dabs change are not where it comes from.
  uint16_t FBase = 0;
};
