/*
 * Registers one handler for each category 0 to 5, which passes PaintCovering a function that works
 * out the merge colour pixel by pixel.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.BuildUp.h"

#include "paintcore/methods/Core.PaintCore.BrushMethod.Cover.h"

TPaintCoreBrushMethodBuildUp::TPaintCoreBrushMethodBuildUp(TPaintCoreRegistry& registry)
    : TPaintCoreBrushMethodBase(registry) {
  for (TPaintCoreCategory category = 0; category <= 5; ++category) {
    AddCategory(category, [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
      // Read on each call, not at registration, so the handler uses the current colour.
      const TColorRGB16 paint = FColors->Color();
      // Paint 16384 over an opaque channel of 16384 merges 8192.
      PaintCovering(mask, context, category, "Unsupported BuildUpBlend",
                    [paint](const auto& pixel, auto...) { return MultipliedColor(paint, pixel); });
    });
  }
}

TPaintCoreFeatures TPaintCoreBrushMethodBuildUp::GetFeatures(TPaintCoreFeatures defaults,
                                                             TPaintCoreCategory category) const {
  return CoveringFeatures(defaults, category, true);
}
