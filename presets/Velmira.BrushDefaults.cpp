/*
 * Builds the fallback brush input and captured-brush reference as new values on each call; nothing
 * is shared or kept.
 */
#include "presets/Velmira.BrushDefaults.h"

TBrushVariantInput DefaultBrushInput() {
  TBrushVariantInput input;
  input.Continous = false;
  input.ContinousRate = 100;
  input.ContinousDrift = false;
  input.Smoothing = 50;
  return input;
}

TBrushVariantPresets DefaultCapturedReference() {
  return {QUuid(QStringLiteral("{8A27FBBA-82D8-4DDD-8DE5-144E7B837B0C}")), QString()};
}
