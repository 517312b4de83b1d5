#pragma once
// Drags every bristle of the hairy brush along one segment of a dab: the bristle's small mask
// is stamped at every pixel step, its paint runs dry, picks up the canvas (colour pass only)
// or raises ridges (depth pass).

#include "paintcore/Core.PaintCore.BrushMaskValue.h"
#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Buffer.h"

#include <cstdint>

class TPaintCoreColors;
class TPaintCoreHairyBrushBristles;
class TPaintCoreMergeProcs;
struct TPaintCoreHairyBrushBristleItem;

struct TPaintCoreHairyBrushPoint {
  float X = 0;
  float Y = 0;
};

class TPaintCoreHairyBrushRenderer : public TPaintCoreHairyBrushBuffer {
public:
  TPaintCoreHairyBrushRenderer(TPaintCorePaintData& paintData, TPaintCoreRendererContext& context,
                               TPaintCoreHairyBrushBufferSource source, const TPaintCoreMergeProcs& mergeProcs);

  // Whether this pass changes the bristles' paint (only the first mirror axis does).
  void SetResaturationBleed(bool value) { FResaturationBleed = value; }
  // Every bristle from start + offset x startScale to stop + offset x stopScale, in buffer
  // pixels. A colour pass over a format other than RGB8, RGBA8, RGB16 and RGBA16 raises
  // ENotImplementedError "Unsupported MergeBlendEx: %d".
  void DrawBristles(TPaintCoreHairyBrushBristles& bristles, TPaintCoreColors& colors, TPaintCoreHairyBrushPoint start,
                    TPaintCoreHairyBrushPoint stop, float startScale, float stopScale);
  // Makes mask, in its own memory when that is large enough, the bristle's mask shifted to the
  // sub-pixel position (px, py) when the brush is anti-aliased, else a plain copy.
  void GetShiftedMask(const TPaintCoreHairyBrushBristleItem& bristle, float px, float py, TPaintCoreBuffer& mask);

private:
  template <class P>
  void DrawAll(TPaintCoreHairyBrushBristles& bristles, TPaintCoreHairyBrushPoint start, TPaintCoreHairyBrushPoint stop,
               float startScale, float stopScale);
  template <class P, TPaintCoreSelectionDepth D>
  void DrawBristle(TPaintCoreHairyBrushBristleItem& bristle, TPaintCoreHairyBrushPoint start,
                   TPaintCoreHairyBrushPoint stop);
  void UpdateColor(TPaintCoreHairyBrushBristleItem& bristle, int32_t x, int32_t y);
  template <class P, TPaintCoreSelectionDepth D>
  void Stamp(TPaintCoreHairyBrushBristleItem& bristle, TPaintCoreBuffer& mask, int32_t x, int32_t y);

  const TPaintCoreMergeProcs& FMergeProcs;
  TPaintCoreBuffer FStampMask;
  TPaintCoreColors* FColors = nullptr;
  bool FResaturationBleed = true;
  int32_t FImpastoInvertValue = 1;
  uint32_t FOpacity = 0;
  uint32_t FDepth = 0;
};
