#include "paintcore/types/Core.PaintCore.BrushType.HairyBrush.Bristles.h"

#include "document/Core.Layer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/tiles/ZTK.TileManager.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "paintcore/Core.PaintCore.Colors.h"
#include "paintcore/Core.PaintCore.PaintData.h"
#include "paintcore/Core.PaintCore.Random.h"
#include "paintcore/Core.PaintCore.Registry.h"

#include <algorithm>
#include <cmath>
#include <cstring>

TColorRGBA16 PaintCoreColorRGBA16(const uint8_t* p, TZTKColorFormat format) {
  uint16_t wide[4] = {};
  std::memcpy(wide, p, std::min(sizeof(wide), std::size_t(BytesPerPixel(format))));
  switch (format) {
    case TZTKColorFormat::RGB8:
      return {Channel8To16[p[0]], Channel8To16[p[1]], Channel8To16[p[2]], 0x8000};
    case TZTKColorFormat::RGBA8:
      return {Channel8To16[p[0]], Channel8To16[p[1]], Channel8To16[p[2]], Channel8To16[p[3]]};
    case TZTKColorFormat::RGB16:
      return {wide[0], wide[1], wide[2], 0x8000};
    case TZTKColorFormat::RGBA16:
      return {wide[0], wide[1], wide[2], wide[3]};
    default:
      return {0, 0, 0, 0};
  }
}

TColorRGBA16 PaintCoreLayerColor(const TPaintCorePaintData& paintData, int32_t x, int32_t y) {
  TPixelLayer* layer = paintData.Layer();
  if (layer == nullptr || layer->Pixel().TileManager() == nullptr) return {0, 0, 0, 0};
  const int64_t lx = int64_t(x) - paintData.LayerLocation().Left, ly = int64_t(y) - paintData.LayerLocation().Top;
  TZTKBitmap& bitmap = layer->Pixel();
  if (lx < 0 || ly < 0 || lx >= bitmap.Width() || ly >= bitmap.Height()) return {0, 0, 0, 0};
  uint8_t data[8] = {};
  bitmap.TileManager()->ReadTileData(int32_t(lx), int32_t(ly), int32_t(lx), int32_t(ly), data, bitmap.Bpp());
  return PaintCoreColorRGBA16(data, bitmap.ColorFormat());
}

void TPaintCoreHairyBrushBristles::Build(const TPaintCoreBristleParameters& parameters, TPaintCoreRandom& random) {
  FBristles.clear();
  for (TPaintCoreBristleItem& item : TPaintCoreBristles::Generate(parameters, random)) {
    TPaintCoreHairyBrushBristleItem bristle;
    bristle.SetData = std::move(item);
    FBristles.push_back(std::move(bristle));
  }
}

void TPaintCoreHairyBrushBristles::Initialize(TPaintCorePaintData& paintData, const TPaintCorePaintPoint& point) {
  TPaintCoreColors* colors = FRegistry.Find<TPaintCoreColors>();
  TPaintCoreRandom& random = paintData.Random();
  const TPaintCoreBrushSettings& brush = paintData.BrushSettings();
  const TColorRGB8 foreground8 = paintData.ForegroundColor();
  const TColorRGB16 foreground = colors != nullptr
                                     ? colors->ForegroundColor()
                                     : TColorRGB16{Channel8To16[foreground8.B], Channel8To16[foreground8.G],
                                                   Channel8To16[foreground8.R]};
  const TColorRGBA16 start = PaintCoreLayerColor(paintData, point.XPos, point.YPos);
  const int32_t count = GetCount();
  for (int32_t i = 0; i < count; ++i) {
    TPaintCoreHairyBrushBristleItem& b = FBristles[std::size_t(i)];
    b.OutputAlpha = b.SetData.Alpha;
    b.Color = foreground;
    if (random.Value(0, 99) % 4 == 0 && colors != nullptr) {
      const TPaintCoreColorTable& table = colors->ColorTable();
      // A table of one colour leaves no other entry to vary with: that colour is used.
      if (table.GetCount() > 1) b.Color = table.GetItem(i % (table.GetCount() - 1));
      else if (table.GetCount() == 1) b.Color = table.GetItem(0);
    }
    if (brush.Color_Clone != 0 && colors != nullptr) b.Color = colors->Color();
    if (brush.Well_ResatController != TPaintCoreInputController::None) b.ResaturationCounter = 0x8000;
    else
      b.ResaturationCounter = static_cast<int32_t>(
          std::floor(32768.0 - double(random.Value(0, int32_t(brush.Well_Resat))) / 100.0 * 32768.0));
    b.ResaturationDecFactor = random.Value(0.0f, 1.0f);
    b.ResaturationStartValue = 0x8000;
    b.StartColor = start;
    b.BleedColorValid = false;
    b.BleedColor = b.Color;
    b.OutputColor = b.Color;
  }
}

void TPaintCoreHairyBrushCachedBristles::Build(const TPaintCoreBristleParameters& parameters,
                                               TPaintCoreRandom& random) {
  if (FBuildCount > 0 && parameters == FLast) return;
  TPaintCoreHairyBrushBristles::Build(parameters, random);
  FLast = parameters;
  ++FBuildCount;
}
