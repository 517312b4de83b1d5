#pragma once
// Image effects under the brush instead of paint: darken, lighten, sharpen, blur, paper
// grain, difference with the foreground colour, desaturation and contrast, one per category.
// Every effect but the grain is computed from the layer as it was when the stroke began, so
// overlapping dabs of one stroke do not compound it.

#include "paintcore/methods/Core.PaintCore.BrushMethod.Base.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

class TPaintCoreBrushMethodOther : public TPaintCoreBrushMethodBase {
public:
  static constexpr TPaintCoreMethod MethodID = 8;
  enum TCategory : TPaintCoreCategory {
    Darken,
    Lighten,
    Sharpen,
    Blur,
    AddGrain,
    Difference,
    ReduceSaturation,
    AddContrast
  };

  explicit TPaintCoreBrushMethodOther(TPaintCoreRegistry& registry);
  TPaintCoreMethod ID() const override { return MethodID; }
  // Without the colour features; Add Grain brings the grain and the stroke attribute.
  TPaintCoreFeatures GetFeatures(TPaintCoreFeatures defaults, TPaintCoreCategory category) const override;

  // Multiplies the colour channels of an RGBA8 or RGBA16 buffer by their alpha in place;
  // other formats are left alone.
  static void PremultiplyAlpha(TPaintCoreBuffer& buffer);
  // The effect of a tonal category (Darken, Lighten, Difference, Reduce Saturation, Add
  // Contrast) on a stroke-start colour s with the opacity o; foreground for Difference,
  // power for Darken and Lighten (PowerTable of the category and opacity).
  static TColorRGB16 Tonal(TPaintCoreCategory category, const TColorRGB16& s, uint32_t o, const TColorRGB16& foreground,
                           const std::vector<uint16_t>& power);
  // Entry s: Round((s / 32768) ^ gamma x 32768), gamma from the category and the opacity.
  static std::vector<uint16_t> PowerTable(TPaintCoreCategory category, uint32_t o);

private:
  void PaintTonal(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category);
  void PaintConvolve(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category);
  // The same for the rows first .. last - 1 of the dab alone, beside the other bands.
  void PaintConvolveBand(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category,
                         int32_t first, int32_t last);
  // Filters and merges the span's rows from before, the premultiplied stroke-start pixels of
  // the dab's rows (DabBounds) from beforeTop on: every row of the span and the one above and
  // below it inside the dab.
  void ConvolveRows(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context, TPaintCoreCategory category,
                    const TPaintCoreBuffer& before, int32_t beforeTop, PaintCoreDabWalk::TRowSpan span);
  void PaintAddGrain(TPaintCoreBuffer& mask, TPaintCoreRendererContext& context);
  // The power table of the opacity, rebuilt only when the opacity or category changes.
  const std::vector<uint16_t>& Power(TPaintCoreCategory category, uint32_t o);

  std::vector<uint16_t> FPower;
  // The stroke-start pixels of the current dab, kept between dabs for their memory.
  TPaintCoreBuffer FBefore;
  std::optional<std::pair<TPaintCoreCategory, uint32_t>> FPowerKey;
};

// The Add Contrast curve: T[i] = Round((i - 16384) x 1.39215087 + 16384) clamped to 0..32768.
extern const std::array<uint16_t, 32769> AddContrastTable;
