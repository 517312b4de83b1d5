#pragma once
// Paints a dab's relief into the layer's impasto plane: the dab (or a height derived from the
// plane) is a height field whose Sobel slope gives a normal, merged into the impasto pixels
// under the dab by mask, opacity and the brush's depth.

#include "paintcore/Core.PaintCore.Buffer.h"
#include "paintcore/Core.PaintCore.BrushMaskValue.h"
#include "paintcore/Core.PaintCore.Impasto.Mask.Setup.h"
#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/Core.PaintCore.PaintSession.h"

#include <cstdint>

class TPaintCorePaintData;
class TPaintCoreRendererContext;

class TPaintCoreImpasto {
public:
  TPaintCoreImpasto() = default;
  TPaintCoreImpasto(const TPaintCoreImpasto&) = delete;
  TPaintCoreImpasto& operator=(const TPaintCoreImpasto&) = delete;

  // At stroke start, after the colours: whether the stroke paints depth and with which
  // height field.
  void Setup(const TPaintCorePaintSession& session, const TPaintCorePaintPoint& startPoint);
  // One dab. The mask is Gray16; another format raises EPaintCoreArgumentError.
  void Paint(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);
  // At stroke end: frees the height field.
  void Clear();

  bool Enabled() const { return FEnabled; }
  // The height field of the last dab.
  const TPaintCoreBuffer& NormalMapSource() const { return FNormalMapSource; }

  // The built-in height fields: the mask itself; the mask raising the depth M of the plane;
  // the mask wiping the depth, whose rest is the height.
  static bool CopySetup(TPaintCoreBuffer& mask, TPaintCoreBuffer& normalMap, TPaintCoreRendererContext& context);
  static bool UniformSetup(TPaintCoreBuffer& mask, TPaintCoreBuffer& normalMap, TPaintCoreRendererContext& context);
  static bool DeleteSetup(TPaintCoreBuffer& mask, TPaintCoreBuffer& normalMap, TPaintCoreRendererContext& context);

private:
  template <class TImp>
  void PaintPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, uint32_t depth);

  TPaintCorePaintData* FPaintData = nullptr;
  bool FEnabled = false;
  TPaintCoreBuffer FNormalMapSource;
  TPaintCoreImpastoMaskSetupProc FSetupBrushMask;
  int32_t FInvertValue = 1;
  TPoint FLayerOffset;
  uint16_t FSmoothValue = 0;
  TPaintCoreBrushMaskValue FBrushMaskValue = TPaintCoreBrushMaskValue::Create();
};
