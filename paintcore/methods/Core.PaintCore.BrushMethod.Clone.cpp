#include "paintcore/methods/Core.PaintCore.BrushMethod.Clone.h"

#include "paintcore/Core.PaintCore.Clone.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Clone.Run.h"


TPaintCoreBrushMethodClone::TPaintCoreBrushMethodClone(TPaintCoreRegistry& registry)
    : TPaintCoreBrushMethodBase(registry) {
  for (TPaintCoreCategory category = 0; category <= 3; ++category) {
    AddCategory(category, [this, category](TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
      PaintCategory(mask, context, category);
    });
  }
}

TPaintCoreFeatures TPaintCoreBrushMethodClone::GetFeatures(TPaintCoreFeatures defaults,
                                                           TPaintCoreCategory category) const {
  using enum TPaintCoreFeature;
  for (TPaintCoreFeature f : {Grain, Resat, Bleed, ColorVariation, PickupUnderlaying, GrainExpression, BleedExpression,
                              ResatExpression})
    defaults.Exclude(f);
  if (category == 2 || category == 3) {
    defaults.Include(Grain);
    defaults.Include(GrainExpression);
  }
  return defaults;
}

void TPaintCoreBrushMethodClone::PaintReady() {
  TPaintCoreBrushMethodBase::PaintReady();
  FClone = FRegistry->Find<TPaintCoreClone>();
  if (FClone == nullptr) throw EPaintCoreArgumentError(QStringLiteral("Clone method without the engine's clone source"));
}

uint32_t TPaintCoreBrushMethodClone::Weight(TPaintCoreCategory category, uint32_t v, uint32_t o, uint32_t g) {
  switch (category) {
    case 2:
      return (g * ((v * o) >> 15)) >> 15;
    case 3:
      return (((g * v) >> 15) * o) >> 15;
    default:
      return (v * o) >> 15;
  }
}

void TPaintCoreBrushMethodClone::PaintCategory(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context,
                                               TPaintCoreCategory category) {
  const uint32_t o = FPaintData->Opacity(), grain = FPaintData->Grain();
  const bool grainy = category == 2 || category == 3;
  // The window serves this dab only: the source may be the painted layer, which the dab changes.
  FClone->ReadWindow(context.Bounds());
  struct TDropWindow {
    TPaintCoreClone& Clone;
    ~TDropWindow() { Clone.ReadWindow({}); }
  } dropWindow{*FClone};
  const TPaintCoreClone& clone = *FClone;
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  const auto weight = [&](uint32_t v, int32_t x, int32_t y) {
    const uint32_t g = grainy ? GrainFactor(grain, Channel8To16[PaperByte(x, y)]) : 0x8000;
    return Weight(category, v, o, g);
  };
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported CloneBlendEx", [&]<class P>() {
    constexpr bool rgba = PaintCoreMerge::HasAlpha<P>;
    // The source of each covered stretch is fetched at once; stretches never pass the walk's
    // chunk of a row.
    PaintCoreDabWalk::WalkRunsAt<P>(mask, context, category == 0 || category == 2, weight,
                                    [&](P* pixels, const uint16_t* amounts, int32_t count, int32_t x, int32_t y) {
      TColorRGBA16 colors[PaintCoreDabWalk::RunChunk];
      PaintCoreCloneRun::TRowPixel kinds[PaintCoreDabWalk::RunChunk];
      clone.ReadRow(rgba, x, y, count, colors, kinds);
      PaintCoreCloneRun::Run<P>(procs, colors, kinds, pixels, amounts, count);
    });
  });
}
