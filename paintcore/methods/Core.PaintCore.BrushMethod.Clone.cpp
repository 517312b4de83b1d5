#include "paintcore/methods/Core.PaintCore.BrushMethod.Clone.h"

#include "paintcore/Core.PaintCore.Clone.h"
#include "paintcore/Core.PaintCore.Errors.h"
#include "paintcore/Core.PaintCore.Registry.h"

#include <optional>
#include <type_traits>
#include <vector>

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
  const int32_t left = context.Bounds().Left;
  const auto width = static_cast<int32_t>(context.Bounds().Width());
  using TRowPixel = TPaintCoreClone::TRowPixel;
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported CloneBlendEx", [&]<class P>() {
    constexpr bool rgba = PaintCoreMerge::HasAlpha<P>;
    // The merge kernel of the layer's pixels, called inline where the stroke uses its plain form.
    constexpr auto kernel = [] {
      if constexpr (std::is_same_v<P, TColorRGBA8>) return &BlendRGBA16OnRGBA8;
      else if constexpr (std::is_same_v<P, TColorRGBA16>) return &BlendRGBA16OnRGBA16;
      else if constexpr (std::is_same_v<P, TColorRGB8>) return &BlendRGB16OnRGB8;
      else return &BlendRGB16OnRGB16;
    }();
    const auto& slot = [&]() -> const auto& {
      if constexpr (std::is_same_v<P, TColorRGBA8>) return procs.MergeBlendRGBA16OnRGBA8;
      else if constexpr (std::is_same_v<P, TColorRGBA16>) return procs.MergeBlendRGBA16OnRGBA16;
      else if constexpr (std::is_same_v<P, TColorRGB8>) return procs.MergeBlendRGB16OnRGB8;
      else return procs.MergeBlendRGB16OnRGB16;
    }();
    const bool plain = PaintCoreMerge::IsPlain<kernel>(slot);
    const auto merge = [&](const auto& c, P& pixel, uint16_t w) {
      if (plain) kernel(c, pixel, w);
      else procs.Merge(slot, c, pixel, w);
    };
    // Each band of rows keeps its own copy of the row it is in: the source is fetched a row
    // at a time, when the row's first covered pixel needs it.
    PaintCoreDabWalk::Walk<P>(mask, context, category == 0 || category == 2,
                              [&, colors = std::vector<TColorRGBA16>(), kinds = std::vector<TRowPixel>(),
                               row = std::optional<int32_t>()](P& pixel, uint32_t v, int32_t x, int32_t y) mutable {
      const uint32_t g = grainy ? GrainFactor(grain, Channel8To16[PaperByte(x, y)]) : 0x8000;
      const auto w = static_cast<uint16_t>(Weight(category, v, o, g));
      if (w == 0) return;
      if (row != y) {
        colors.resize(std::size_t(width));
        kinds.resize(std::size_t(width));
        clone.ReadRow(rgba, left, y, width, colors.data(), kinds.data());
        row = y;
      }
      const std::size_t i = std::size_t(x - left);
      const TRowPixel kind = kinds[i];
      if (kind == TRowPixel::None) return;
      if constexpr (rgba) {
        merge(kind == TRowPixel::Keep ? TColorRGBA16{0, 0, 0, 0} : colors[i], pixel, w);
      } else {
        TColorRGB16 c;
        if constexpr (std::is_same_v<P, TColorRGB8>)
          c = {Channel8To16[pixel.B], Channel8To16[pixel.G], Channel8To16[pixel.R]};
        else
          c = pixel;
        if (kind == TRowPixel::Translucent) BlendRGBA16OnRGB16(colors[i], c, 32768);
        else if (kind == TRowPixel::Opaque) c = {colors[i].B, colors[i].G, colors[i].R};
        merge(c, pixel, w);
      }
    });
  });
}
