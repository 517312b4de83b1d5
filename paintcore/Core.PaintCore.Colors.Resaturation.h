#pragma once
// Resaturation: the brush starts loaded with the colour it picks up where the stroke begins
// and returns to its own colour dab by dab, along a gamma curve.

#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.GammaTable.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/Core.PaintCore.PaintSession.h"

#include <cstdint>
#include <memory>

struct TPaintCoreColorsResaturation {
  TPaintCorePaintSession FPaintSession;
  bool FEnabled = false;
  int32_t FResaturationCounter = 0;
  // 64 KiB: shared by copies of the record.
  std::shared_ptr<const TPaintCoreGammaTable> FResaturationGammaTable;
  int32_t FResaturationStartValue = 32768;
  TColorRGBA16 FResaturationColor{0, 0, 0, 0};

  static TPaintCoreColorsResaturation Create();
  void Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint& startPoint);
  // Whether this dab's colour still moves towards the brush's own: the counter only falls, so
  // once it is spent every later dab is skipped without a call.
  bool Pending(const TPaintCoreBrushSettings& brush) const {
    return FEnabled && brush.Well_Resat < 100 && FResaturationCounter > 0;
  }
  // Does nothing unless Pending.
  void Update(TColorRGB16& color, const TPaintCorePaintPoint& point);
};
