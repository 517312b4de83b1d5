#include "paintcore/methods/Core.PaintCore.BrushMethod.Clone.h"

#include "paintcore/Core.PaintCore.Clone.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Registry.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.Clone.Run.h"

#include <type_traits>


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
  // An RGBA8 source over an RGBA8 layer, the common case, is merged straight from the window.
  const bool rgba8Source = clone.WindowFormat() == TZTKColorFormat::RGBA8;
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  const bool harden = category == 0 || category == 2;
  // The walk of the span's rows for a layer of pixel type P.
  const auto walk = [&]<class P>(PaintCoreDabWalk::TRowSpan span) {
    constexpr bool rgba = PaintCoreMerge::HasAlpha<P>;
    const auto runs = [&](auto weight) {
      // The source of each covered stretch is fetched at once; stretches never pass the
      // walk's chunk of a row.
      PaintCoreDabWalk::WalkRunsAt<P>(mask, context, harden, weight,
                                      [&](P* pixels, const uint16_t* amounts, int32_t count, int32_t x, int32_t y) {
        if constexpr (std::is_same_v<P, TColorRGBA8>) {
          if (rgba8Source) {
            if (const uint8_t* sources = clone.WindowRow(rgba, x, y, count)) {
              PaintCoreCloneRun::RunFromRGBA8(procs, reinterpret_cast<const TColorRGBA8*>(sources), pixels, amounts,
                                              count);
              return;
            }
          }
        }
        TColorRGBA16 colors[PaintCoreDabWalk::RunChunk];
        PaintCoreCloneRun::TRowPixel kinds[PaintCoreDabWalk::RunChunk];
        clone.ReadRow(rgba, x, y, count, colors, kinds);
        PaintCoreCloneRun::Run<P>(procs, colors, kinds, pixels, amounts, count);
      }, span);
    };
    // Without grain the weight is the same for categories 0 and 1, and the walk's loop need
    // not ask for the category at every pixel.
    if (grainy)
      runs([&](uint32_t v, int32_t x, int32_t y) {
        return Weight(category, v, o, GrainFactor(grain, Channel8To16[PaperByte(x, y)]));
      });
    else
      runs([o](uint32_t v, int32_t, int32_t) { return Weight(0, v, o, 0x8000); });
  };
  // The common case, an RGBA8 source over an RGBA8 layer without selection or grain: a row
  // whose whole source lies in the window goes through one routine that finds its amounts on
  // the way, without storing them and looking for covered stretches first.
  const PaintCoreCloneRun::TRowFromRGBA8 row = PaintCoreCloneRun::RowVectorFromRGBA8();
  if (row != nullptr && rgba8Source && !grainy && context.Pixel().Format() == TZTKColorFormat::RGBA8 &&
      PaintCoreDabWalk::SelectionDepthFor(context) == TPaintCoreSelectionDepth::None) {
    PaintCoreDabWalk::CheckMask(mask, context);
    TPaintCoreBuffer& target = context.Pixel();
    const TRect bounds = context.Bounds();
    const TPoint offset = context.Offset();
    const auto width = static_cast<int32_t>(bounds.Width());
    PaintCoreDabWalk::ForEachRowBand(width, static_cast<int32_t>(bounds.Height()), [&](int32_t first, int32_t last) {
      for (int32_t r = first; r < last; ++r) {
        if (const uint8_t* sources = clone.WindowRow(true, bounds.Left, bounds.Top + r, width))
          row(procs, reinterpret_cast<const TColorRGBA8*>(sources), reinterpret_cast<TColorRGBA8*>(target.Pixel(0, r)),
              reinterpret_cast<uint16_t*>(mask.Pixel(offset.X, offset.Y + r)), o, harden, width);
        else
          walk.template operator()<TColorRGBA8>({r, r + 1});
      }
    });
    return;
  }
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported CloneBlendEx",
                                   [&]<class P>() { walk.template operator()<P>({}); });
}
