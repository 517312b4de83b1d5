/*
 * Limits a stroke's paint by measuring each dab against the layer as it was when the stroke began.
 * PaintStart must run before any dab, because it sets the ceiling and the division table that the
 * later steps read. For each dab PaintCategory fetches the earlier pixels into FBefore, then
 * PaintMild walks the mask, asks Amount how far each pixel moves and merges it.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.MildCover.h"

#include "paintcore/methods/Core.PaintCore.MildBlend.h"
#include "paintcore/Core.PaintCore.Undo.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Cover.h"

TPaintCoreBrushMethodMildCover::TPaintCoreBrushMethodMildCover(TPaintCoreRegistry& registry)
    : TPaintCoreBrushMethodMildCover(registry, 6) {}

TPaintCoreBrushMethodMildCover::TPaintCoreBrushMethodMildCover(TPaintCoreRegistry& registry,
                                                               TPaintCoreCategory categoryCount)
    : TPaintCoreBrushMethodBase(registry) {
  for (TPaintCoreCategory category = 0; category < categoryCount; ++category) {
    // The call is virtual and made when a dab is painted, so a derived class's PaintCategory takes
    // effect although the base constructor registers it.
    AddCategory(category, [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
      PaintCategory(mask, context, category);
    });
  }
}

TPaintCoreFeatures TPaintCoreBrushMethodMildCover::GetFeatures(TPaintCoreFeatures defaults,
                                                               TPaintCoreCategory category) const {
  // With false the stroke attribute features are left as the defaults have them; they are not
  // removed.
  return CoveringFeatures(defaults, category, false);
}

void TPaintCoreBrushMethodMildCover::PaintStart(TPaintCorePaintData& paintData) {
  TPaintCoreBrushMethodBase::PaintStart(paintData);
  FMaxOpacity = PercentTo16(paintData.OriginalBrushSettings().Opacity_Opacity);
  // The table is built from the ceiling, so it has to be rebuilt whenever FMaxOpacity changes.
  FDivisionTable.Build(FMaxOpacity);
}

uint32_t TPaintCoreBrushMethodMildCover::Amount(TPaintCoreCategory category, uint32_t v, int32_t x, int32_t y) const {
  const uint32_t o = FPaintData->Opacity(), g = FPaintData->Grain();
  // A lambda, so that categories which ignore the paper never read it.
  const auto paper = [&] { return uint32_t(Channel8To16[PaperByte(x, y)]); };
  const TPaintCoreDivisionTable& d = FDivisionTable;
  // Categories 2 and 3 differ in where the opacity enters: with v and o both 0x4000, category 2
  // looks up 0x2000 in the table and category 3 looks up 0x4000. Category 4 is all or nothing,
  // giving the full opacity where the edge test passes.
  switch (category) {
    case 2:
      return (GrainFactor(g, paper()) * d[int32_t((v * o) >> 15)]) >> 15;
    case 3:
      return (((GrainFactor(g, paper()) * v) >> 15) * d[int32_t(o)]) >> 15;
    case 4:
      return EdgePasses(g, paper(), v) ? o : 0;
    case 5:
      return (HardValue(g, PaperByte(x, y), v) * o) >> 15;
    default:
      return (v * d[int32_t(o)]) >> 15;
  }
}

void TPaintCoreBrushMethodMildCover::PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                                   TPaintCoreCategory category) {
  // The target is made from the layer as it was before the stroke.
  PaintCoreMildBlend::StrokeStartPixels(mask, context, FUndo, FBefore);
  PaintMild(mask, context, category, FBefore, nullptr);
}

void TPaintCoreBrushMethodMildCover::PaintMild(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                               TPaintCoreCategory category, const TPaintCoreBuffer& before,
                                               const TPaintCoreBuffer* fill) {
  const TRect bounds = context.Bounds();
  // The pixels of before are read below as the layer's own pixel type, so another format would be
  // misread; in that case, or with no earlier pixels, the dab paints nothing.
  if (before.IsEmpty() || before.Format() != context.Pixel().Format()) return;
  const TColorRGB16 paint = FColors->Color();
  const uint32_t m = FMaxOpacity;
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported MildBlend", [&]<class P>() {
    PaintCoreDabWalk::Walk<P>(mask, context, category == 0 || category == 2,
                              [&, memo = PaintCoreMildBlend::TMergeMemo<P>(procs, paint, m)](
                                  P& pixel, uint32_t v, int32_t x, int32_t y) mutable {
      // Both fill and before start at the corner of the dab's bounds, while x and y are layer
      // coordinates, hence the subtraction.
      if (fill != nullptr && *fill->Pixel(x - bounds.Left, y - bounds.Top) == 0) return;
      const uint32_t amount = Amount(category, v, x, y);
      if (amount == 0) return;
      const P& o = *reinterpret_cast<const P*>(before.Pixel(x - bounds.Left, y - bounds.Top));
      memo.Merge(o, pixel, uint16_t(amount));
    });
  });
}
