#pragma once
// Removes paint: lowers the alpha on layers with transparency and paints white on layers
// without it; two further categories paint the background colour, plain or mixed with the
// paint colour where the paper is light.

#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

class TPaintCoreBrushMethodEraser : public TPaintCoreBrushMethodBase {
public:
  static constexpr TPaintCoreMethod MethodID = 3;

  explicit TPaintCoreBrushMethodEraser(TPaintCoreRegistry& registry);
  TPaintCoreMethod ID() const override { return MethodID; }
  TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory category) const override;

  // The eraser's alpha rules: a pixel that becomes fully transparent becomes all zeros.
  static void EraseRGBA8(TColorRGBA8& pixel, uint32_t amount);
  static void EraseRGBA16(TColorRGBA16& pixel, uint32_t amount);

private:
  void PaintRemover(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);
  void PaintBackground(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);
  void PaintGrainy(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);
};
