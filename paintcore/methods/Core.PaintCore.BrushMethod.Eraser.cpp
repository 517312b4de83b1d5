/*
 * Erases in one of three ways, with one procedure per category registered by the constructor.
 * Category 0 lowers the alpha through the two Erase functions or merges white, while 1 and 2 hand
 * the dab and a colour to the base class's painting. Opacity, colours and merge procedures are
 * read afresh for each dab, so nothing is kept here between dabs.
 */
#include "paintcore/methods/Core.PaintCore.BrushMethod.Eraser.h"

#include "engine/composite/ZTK.ChannelOperations8.h"
#include "paintcore/methods/Core.PaintCore.BrushMethod.DefaultContrastTable.h"

#include <type_traits>

namespace {

constexpr TColorRGB16 White{0x8000, 0x8000, 0x8000};

}  // namespace

TPaintCoreBrushMethodEraser::TPaintCoreBrushMethodEraser(TPaintCoreRegistry& registry)
    : TPaintCoreBrushMethodBase(registry) {
  AddCategory(0, [this](TPaintCoreBuffer& m, TPaintCoreRendererContext& c) { PaintRemover(m, c); });
  AddCategory(1, [this](TPaintCoreBuffer& m, TPaintCoreRendererContext& c) { PaintBackground(m, c); });
  AddCategory(2, [this](TPaintCoreBuffer& m, TPaintCoreRendererContext& c) { PaintGrainy(m, c); });
}

TPaintCoreFeatures TPaintCoreBrushMethodEraser::GetFeatures(TPaintCoreFeatures defaults,
                                                            TPaintCoreCategory category) const {
  using enum TPaintCoreFeature;
  // The whole list goes first, so category 0 ends with none of these, and the branches below give
  // back just the pair their category needs. Features not listed pass through unchanged.
  for (TPaintCoreFeature f : {Grain, Resat, Bleed, ColorVariation, StrokeAttribute, PickupUnderlaying, GrainExpression,
                              StrokeAttributeExpression, BleedExpression, ResatExpression, CloneColor})
    defaults.Exclude(f);
  if (category == 1) {
    defaults.Include(StrokeAttribute);
    defaults.Include(StrokeAttributeExpression);
  } else if (category == 2) {
    defaults.Include(Grain);
    defaults.Include(GrainExpression);
  }
  return defaults;
}

void TPaintCoreBrushMethodEraser::EraseRGBA8(TColorRGBA8& pixel, uint32_t amount) {
  // The amount is narrowed to 8 bits first, so a very small one becomes 0 and leaves the pixel
  // alone. An amount of 0x4000 becomes 128, which keeps 127/255 of the alpha.
  const uint32_t a = Channel16To8[amount];
  if (a == 0) return;
  pixel.A = a == 255 ? 0 : MulDiv255Table[(255 - a) * pixel.A];
  if (pixel.A == 0) pixel = {0, 0, 0, 0};
}

void TPaintCoreBrushMethodEraser::EraseRGBA16(TColorRGBA16& pixel, uint32_t amount) {
  // The amount must not exceed 0x8000, or the unsigned subtraction wraps. The shift rounds down:
  // amount 0x4000 takes alpha 0x8000 to 0x4000, and alpha 1 drops to 0 at any amount above 0.
  pixel.A = amount == 0x8000 ? 0 : static_cast<uint16_t>(((0x8000 - amount) * pixel.A) >> 15);
  if (pixel.A == 0) pixel = {0, 0, 0, 0};
}

void TPaintCoreBrushMethodEraser::PaintRemover(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  const uint32_t o = FPaintData->Opacity();
  const TPaintCoreMergeProcs& procs = *FMergeProcs;
  PaintCoreDabWalk::ForLayerFormat(context, "Unsupported EraseBlend", [&]<class P>() {
    PaintCoreDabWalk::Walk<P>(mask, context, false, [&](P& pixel, uint32_t v, int32_t, int32_t) {
      const uint32_t amount = (v * o) >> 15;
      if (amount == 0) return;
      if constexpr (std::is_same_v<P, TColorRGBA8>) EraseRGBA8(pixel, amount);
      else if constexpr (std::is_same_v<P, TColorRGBA16>) EraseRGBA16(pixel, amount);
      else procs.Merge(PaintCoreDabWalk::MergeBlendExSlot<P>(procs), White, pixel, uint16_t(amount));
    });
  });
}

void TPaintCoreBrushMethodEraser::PaintBackground(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  const TColorRGB16 background = FColors->BackgroundColor();
  PaintCovering(mask, context, 1, "Unsupported MergeBlendEx", background);
}

void TPaintCoreBrushMethodEraser::PaintGrainy(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context) {
  const uint32_t o = FPaintData->Opacity();
  const TColorRGB16 paint = FColors->Color(), background = FColors->BackgroundColor();
  // Dark paper keeps the paint colour, light paper gives the background colour.
  MergeDab(mask, context, false, "Unsupported MergeBlendEx",
           [o](uint32_t v, int32_t, int32_t) { return (v * o) >> 15; },
           [&](const auto&, int32_t x, int32_t y) {
             // Each pixel needs its own copy, since the blend writes into it. The paper changes
             // the colour and not the amount: a widened paper value of 16384 mixes the two colours
             // half and half.
             TColorRGB16 k = paint;
             BlendRGB16OnRGB16(background, k, DefaultContrastTable[Channel8To16[PaperByte(x, y)]]);
             return k;
           });
}
