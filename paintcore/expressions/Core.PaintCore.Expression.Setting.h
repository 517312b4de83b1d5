#pragma once
// A controller that drives one byte setting of the working brush settings: the user's value is
// the maximum, and the value for each dab goes into the same field of the working copy.

#include "paintcore/expressions/Core.PaintCore.Expression.Controller.h"

class TPaintCoreExpressionSetting : public TPaintCoreExpressionController {
public:
  using TSourceField = TPaintCoreInputController TPaintCoreBrushSettings::*;
  using TInvertField = TPaintCoreBoolean TPaintCoreBrushSettings::*;
  using TValueField = uint8_t TPaintCoreBrushSettings::*;

  // Selects the source when the stroke has feature, takes the invert flag beside it.
  void Setup(TPaintCorePaintData& paintData) override;
  bool Plain(TPaintCoreExpressionPlain& plain) const override;

protected:
  TPaintCoreExpressionSetting(TPaintCoreFeature feature, TSourceField source, TInvertField invert, TValueField value);

  uint32_t Base() const override;
  void Store(uint32_t value) override;

private:
  TPaintCoreFeature FFeature;
  TSourceField FSource;
  TInvertField FInvertField;
  TValueField FValue;
};
