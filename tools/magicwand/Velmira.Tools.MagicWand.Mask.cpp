/*
 * Builds the wand's mask in three steps: a bitmap of what is sampled is made together with its
 * place in the document, the reference colours are read from it around the click, and both go to
 * the colour mask builder. From the second step on everything is in source pixels, so the click
 * and the search region are shifted by the corner of the source area. The area goes back with the
 * mask, so the caller can place it in the document.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.Mask.h"

#include "core/bitmap/Core.Bitmap.Extender.h"
#include "core/bitmap/Core.Bitmap.Mask.h"
#include "document/Core.DocumentData.Renderer.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Extender.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/base/ZTK.Rounding.h"
#include "tools/Velmira.Tools.Helpers.h"

namespace {

// Half the side of a sampled block.
int32_t SampleReach(TMagicWandToolSampleSize sampleSize) {
  switch (sampleSize) {
    case TMagicWandToolSampleSize::One:
      return 0;
    case TMagicWandToolSampleSize::Three:
      return 1;
    case TMagicWandToolSampleSize::Five:
      break;
  }
  return 3;
}

TWandSource CompositeSource(TDocumentData& data) {
  TWandSource source{std::make_unique<TZTKBitmap>(), data.Bounds()};
  TZTKBitmap& bitmap = *source.Bitmap;
  bitmap.SetSize(data.Width(), data.Height(), data.ToColorFormat(TZTKColorFormat::RGBA8));
  TZTKBitmapHelper helper(bitmap);
  // The clear colour has to match the bitmap's pixel record, four 16-bit channels or four 8-bit
  // ones, and has to be in place before the layers are rendered over it.
  if (bitmap.ColorMode() == TZTKColorMode::RGB16)
    helper.Clear(TColorRGBA16{ZTKChannel16Full, ZTKChannel16Full, ZTKChannel16Full, ZTKChannel16Full});
  else
    helper.Clear(TColorRGBA8{255, 255, 255, 255});
  TDocumentDataRenderer(data).RenderTo(bitmap, TRenderOptions::NoImpasto, 255);
  return source;
}

TWandSource LayerSource(const TDocumentData& data, const TPixelLayer& layer) {
  TWandSource source{std::make_unique<TZTKBitmap>(), layer.Bounds()};
  TZTKBitmap& bitmap = *source.Bitmap;
  if (layer.Pixel().Empty()) {
    // Nothing painted yet: transparent over the document.
    bitmap.SetSize(data.Width(), data.Height(), data.ToColorFormat(TZTKColorFormat::RGBA8));
    // The new bitmap has the document's size, so the layer's own bounds no longer describe it.
    source.Area = data.Bounds();
    return source;
  }
  bitmap.Assign(&layer.Pixel());
  const TRect& area = source.Area;
  // area refers to source.Area: while GetLocation's arguments are evaluated it still holds the
  // layer's old corner, whereas the bitmap already has its extended size. The assignment then
  // changes what area shows too.
  if (TLayerExtender::IsExtensionNeeded(data, {area.Left, area.Top}, {bitmap.Width(), bitmap.Height()})) {
    const TPoint offset = TBitmapExtender::Extend(bitmap, TLayerExtender::GetExpansion(data, area));
    source.Area = TLayerExtender::GetLocation(offset, {area.Left, area.Top}, {bitmap.Width(), bitmap.Height()});
  }
  return source;
}

}  // namespace

// An active layer is required even with allLayer on, where its pixels are not read by themselves.
// GetWandSource makes the same test, so a click accepted here finds a source as long as the
// document stays the same.
bool HasWandSource(const TDocumentData& data, bool allLayer) {
  const TPixelLayer* layer = data.Layer().Active();
  return layer && (allLayer || layer->Style() != TLayerStyle::Group);
}

TWandSource GetWandSource(TDocumentData& data, bool allLayer) {
  if (!HasWandSource(data, allLayer))
    return {};
  return allLayer ? CompositeSource(data) : LayerSource(data, *data.Layer().Active());
}

std::vector<TWandColor> SampleWandColors(TZTKBitmap& source, TPoint p, TMagicWandToolSampleSize sampleSize) {
  const int32_t reach = SampleReach(sampleSize);
  const TZTKBitmapHelper helper(source);
  std::vector<TWandColor> colors;
  // The loops count in 64 bits because p may be saturated at the end of the int32 range, where
  // adding reach would overflow. Three at (0, 0) visits -1..1 on both axes and keeps the four
  // pixels that lie in the source.
  for (int64_t y = int64_t(p.Y) - reach; y <= int64_t(p.Y) + reach; ++y)
    for (int64_t x = int64_t(p.X) - reach; x <= int64_t(p.X) + reach; ++x) {
      if (x < 0 || y < 0 || x >= source.Width() || y >= source.Height())
        continue;
      TWandColor color{};
      helper.GetPixel(int32_t(x), int32_t(y), color.data());
      colors.push_back(color);
    }
  // The result thus holds at least one reference, even for a click wholly outside the source.
  if (colors.empty())
    colors.push_back(TWandColor{});
  return colors;
}

TWandMask BuildWandMask(TDocumentData& data, const TWandMaskRequest& request) {
  TWandSource source = GetWandSource(data, request.AllLayer);
  if (!source.Bitmap)
    return {};
  TZTKBitmap& bitmap = *source.Bitmap;
  const TRect& area = source.Area;
  TRect region = request.Trim ? IntersectRect(area, data.Bounds()) : area;
  // From document to source pixels. A layer area of -10..200 across, trimmed to a document of
  // 0..100, gives 0..100 and then 10..110 in the source; a click at X = 5 becomes 15.
  region = {region.Left - area.Left, region.Top - area.Top, region.Right - area.Left, region.Bottom - area.Top};
  const TPoint p{Saturated(int64_t(request.Point.X) - area.Left), Saturated(int64_t(request.Point.Y) - area.Top)};
  const std::vector<TWandColor> colors = SampleWandColors(bitmap, p, request.SampleSize);
  // These are pointers into colors, which has to stay alive and unchanged until the mask has been
  // created.
  TBitmapMaskColors references;
  for (const TWandColor& color : colors)
    references.push_back(color.data());
  // Transparency on: transparent pixels are selected only from transparent references.
  return {TBitmapMask::CreateFromColors(bitmap, references, p, region, request.Tolerance, request.AntiAlias, true,
                                        request.Contiguous),
          area};
}
