#pragma once
// Bleed: the colour under the brush bleeds into the paint while it is dragged.

#include "engine/base/ZTK.ColorTypes.h"
#include "paintcore/Core.PaintCore.BrushSettings.h"
#include "paintcore/Core.PaintCore.GammaTable.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/Core.PaintCore.PaintSession.h"

#include <memory>

struct TPaintCoreColorsBleed {
  TPaintCorePaintSession FPaintSession;
  bool FEnabled = false;
  bool FBleedColorValid = false;
  TColorRGB16 FBleedColor{0, 0, 0};
  std::shared_ptr<const TPaintCoreGammaTable> FBleedGammaTable;

  static TPaintCoreColorsBleed Create();
  void Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint& startPoint);
  bool Pending(const TPaintCoreBrushSettings& brush) const { return FEnabled && brush.Well_Bleed != 0; }
  // Does nothing unless Pending.
  void Update(TColorRGB16& color, const TPaintCorePaintPoint& point);
};
