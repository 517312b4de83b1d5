/*
 * Reads single pixels out of tiled bitmaps and composites them into one colour record.
 * PickBitmapColor fetches the raw pixel, CompositeLayerPixel moves a document point into the layer
 * and combines that pixel onto the running colour, and the layer and document pickers supply the
 * starting colour. The mode of that starting colour fixes the depth, and a layer of another depth
 * adds nothing.
 */
#include "document/Velmira.DocumentColorPicker.h"

#include "document/Core.DocumentData.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/base/ZTK.Rounding.h"

#include <cstdint>
#include <cstring>

namespace {

template <class P>
P PixelIn(const TZTKTile& tile, int32_t x, int32_t y) {
  P pixel;
  // The remainders give the column and row inside the tile, and the row step is the tile's own
  // Width. P must be as large as the tile's pixel; copying bytes asks for no alignment of Data.
  std::memcpy(&pixel, tile.Data + (size_t(y % ZTKTileSize) * tile.Width + x % ZTKTileSize) * tile.Bpp, sizeof(P));
  return pixel;
}

// A layer that shows pixels of its own.
bool Pickable(const TPixelLayer* layer) {
  return layer != nullptr && layer->Visible() && layer->Style() != TLayerStyle::Group && !layer->Pixel().Empty();
}

// Composites the layer's pixel at the document point onto color, which has the depth mode.
bool CompositeLayerPixel(const TPixelLayer& layer, int32_t x, int32_t y, TZTKColorMode mode,
                         TDocumentColorPickerColor& color) {
  const TRect bounds = RoundRect(layer.Location());
  TDocumentColorPickerColor pixel;
  // In 64 bits: a point far outside a layer far from the origin would wrap into it.
  const int64_t lx = int64_t(x) - bounds.Left, ly = int64_t(y) - bounds.Top;
  // With x = -2147483648 and Left = 2147483647 the difference is -4294967295, which 32 bits would
  // turn into 1. The upper bound keeps the casts below lossless.
  if (lx < 0 || lx > INT32_MAX || ly < 0 || ly > INT32_MAX) return false;
  if (!PickBitmapColor(layer.Pixel(), int32_t(lx), int32_t(ly), pixel)) return false;
  TZTKColorFormat format;
  switch (mode) {
    case TZTKColorMode::RGB8: format = TZTKColorFormat::RGBA8; break;
    case TZTKColorMode::RGB16: format = TZTKColorFormat::RGBA16; break;
    default: return false;
  }
  // A layer of the other depth than the record cannot be composited into it.
  if (pixel.Mode != mode) return false;
  LineCombineTable[CompositeIndex(format, format, layer.BlendMode())](pixel.Data.data(), color.Data.data(), 1,
                                                                      layer.Pixel().RealAlpha(), nullptr);
  return true;
}

}  // namespace

bool PickBitmapColor(const TZTKBitmap& bitmap, int32_t x, int32_t y, TDocumentColorPickerColor& color) {
  TZTKTileManager* manager = bitmap.TileManager();
  if (manager == nullptr) {
    color.Clear();
    return false;
  }
  // The lock lives until the function returns, because PixelIn reads the tile's data in the switch
  // below.
  const TZTKTileLock lock(*manager, manager->GetTileNum(x, y), {TZTKGetTileOption::Read});
  const TZTKTile* tile = lock.Tile();
  if (tile == nullptr || tile->Data == nullptr) {
    color.Clear();
    return false;
  }
  // Create has to come before Assign, which raises when the mode is not the value's depth. For a
  // format not handled below, the colour stays transparent in the bitmap's mode.
  color = TDocumentColorPickerColor::Create(bitmap.ColorMode());
  switch (bitmap.ColorFormat()) {
    case TZTKColorFormat::RGB8: {
      const auto rgb = PixelIn<TColorRGB8>(*tile, x, y);
      // The format has no alpha, so the pixel counts as opaque: 255 here, 32768 on the 16-bit
      // scale.
      color.Assign(TColorRGBA8{rgb.B, rgb.G, rgb.R, 255});
      return true;
    }
    case TZTKColorFormat::RGBA8: color.Assign(PixelIn<TColorRGBA8>(*tile, x, y)); return true;
    case TZTKColorFormat::RGB16: {
      const auto rgb = PixelIn<TColorRGB16>(*tile, x, y);
      color.Assign(TColorRGBA16{rgb.B, rgb.G, rgb.R, 32768});
      return true;
    }
    case TZTKColorFormat::RGBA16: color.Assign(PixelIn<TColorRGBA16>(*tile, x, y)); return true;
    default: return false;
  }
}

bool PickLayerColor(const TPixelLayer* layer, int32_t x, int32_t y, TDocumentColorPickerColor& color) {
  if (!Pickable(layer)) {
    color.Clear();
    return false;
  }
  // Starting from the layer's own depth means the depth check in CompositeLayerPixel compares the
  // layer with itself.
  color = TDocumentColorPickerColor::Create(layer->Pixel().ColorMode());
  return CompositeLayerPixel(*layer, x, y, color.Mode, color);
}

bool PickDocumentColor(const TDocumentData& document, int32_t x, int32_t y, TDocumentColorPickerColor& color) {
  color = TDocumentColorPickerColor::Create(document.Mode());
  for (int32_t i = 0; i < document.Layer().Count(); ++i) {
    const TPixelLayer* layer = document.Layer().GetLayer(i);
    // The result is ignored on purpose: a layer that does not cover the point leaves the colour
    // from the layers below it unchanged.
    if (Pickable(layer)) CompositeLayerPixel(*layer, x, y, color.Mode, color);
  }
  return true;
}
