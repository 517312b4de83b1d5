#pragma once
// The pixel brush: hard square dabs of whole pixels for pixel art, placed by the whole-pixel
// walk, never turned or shifted. Its mild blend caps every pixel at the stroke's opacity over
// the pixel as the stroke found it, so overlapping dabs never build up.

#include "paintcore/Core.PaintCore.BrushMethod.HardContrastTable.h"
#include "paintcore/types/Core.PaintCore.BrushType.Stroke.h"

#include <cstdint>

class TPaintCoreMergeProcs;
class TPaintCoreRendererContext;
class TPaintCoreUndo;

class TPaintCoreBrushTypePixel : public TPaintCoreBrushTypeStroke {
public:
  static constexpr TPaintCoreType TypeID = 5;

  explicit TPaintCoreBrushTypePixel(TPaintCoreRegistry& registry) : TPaintCoreBrushTypeStroke(registry) {}

  TPaintCoreType ID() const override { return TypeID; }
  TPaintCoreFeatures Features() const override;
  std::shared_ptr<TPaintCoreBrushData> BuildBrushData(const TPaintCorePaintSettings& settings, bool preview) override;
  void PaintReady() override;
  void PaintDab() override;

  // A Max(1, size) square, fully covered.
  static TPaintCoreBuffer BuildPixelMask(int32_t size);
  // Rebuilds mask at Round(width x working / stroke size) when the size expression changed
  // the size; a stroke size of 0 leaves the mask alone.
  static void ScaleToWorkingSize(TPaintCoreBuffer& mask, const TPaintCorePaintData& paintData);

  uint16_t MaxOpacity() const { return FMaxOpacity; }

private:
  void PaintPixels(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);

  // PaintPixels as the renderer takes it, made once rather than for every dab.
  const TPaintCoreRendererPaintProc FPaintPixels = [this](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
    PaintPixels(mask, context);
  };

  uint16_t FMaxOpacity = 0;
  TPaintCoreDivisionTable FDivisionTable;
  TPaintCoreUndo* FUndo = nullptr;
  TPaintCoreMergeProcs* FMergeProcs = nullptr;
  // The dab's mask and the layer under it when the stroke began; their memory stays from dab
  // to dab.
  TPaintCoreBuffer FMask;
  TPaintCoreBuffer FBefore;
};
