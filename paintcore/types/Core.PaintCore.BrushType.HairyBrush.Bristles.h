#pragma once
// The hairy brush's bristles with their paint: each carries its own colour, runs dry as it
// paints and picks up colour from the canvas. The layout comes from the tip parameters; the
// paint is loaded at the first dab of every stroke.

#include "paintcore/Core.PaintCore.PaintPoint.h"
#include "paintcore/types/Core.PaintCore.Bristles.h"

#include <cstdint>
#include <vector>

class TPaintCorePaintData;
class TPaintCoreRandom;
class TPaintCoreRegistry;

struct TPaintCoreHairyBrushBristleItem {
  TPaintCoreBristleItem SetData;
  TColorGray16 OutputAlpha = 0;
  TColorRGBA16 StartColor{0, 0, 0, 0};
  TColorRGB16 Color{0, 0, 0};
  TColorRGB16 OutputColor{0, 0, 0};
  // The paint left, 0x8000 = full.
  int32_t ResaturationCounter = 0;
  int32_t ResaturationStartValue = 0;
  float ResaturationDecFactor = 0;
  bool BleedColorValid = false;
  TColorRGB16 BleedColor{0, 0, 0};
};

class TPaintCoreHairyBrushBristles {
public:
  explicit TPaintCoreHairyBrushBristles(TPaintCoreRegistry& registry) : FRegistry(registry) {}
  virtual ~TPaintCoreHairyBrushBristles() = default;
  TPaintCoreHairyBrushBristles(const TPaintCoreHairyBrushBristles&) = delete;
  TPaintCoreHairyBrushBristles& operator=(const TPaintCoreHairyBrushBristles&) = delete;

  // A new layout with empty paint.
  virtual void Build(const TPaintCoreBristleParameters& parameters, TPaintCoreRandom& random);
  // Loads every bristle's paint at the first dab of a stroke, at point.
  void Initialize(TPaintCorePaintData& paintData, const TPaintCorePaintPoint& point);
  void Clear() { FBristles.clear(); }

  int32_t GetCount() const { return static_cast<int32_t>(FBristles.size()); }
  TPaintCoreHairyBrushBristleItem& GetBristles(int32_t index) { return FBristles[std::size_t(index)]; }

private:
  TPaintCoreRegistry& FRegistry;
  std::vector<TPaintCoreHairyBrushBristleItem> FBristles;
};

// Keeps the layout while the tip parameters stay the same, so it outlives strokes.
class TPaintCoreHairyBrushCachedBristles : public TPaintCoreHairyBrushBristles {
public:
  using TPaintCoreHairyBrushBristles::TPaintCoreHairyBrushBristles;

  void Build(const TPaintCoreBristleParameters& parameters, TPaintCoreRandom& random) override;
  // How many layouts were built: a reused layout builds none.
  int32_t BuildCount() const { return FBuildCount; }

private:
  TPaintCoreBristleParameters FLast;
  int32_t FBuildCount = 0;
};

// The layer's colour at document position (x, y) as 16-bit RGBA; transparent off the layer.
TColorRGBA16 PaintCoreLayerColor(const TPaintCorePaintData& paintData, int32_t x, int32_t y);
// A pixel of a colour format as 16-bit RGBA: 8-bit channels widened, RGB formats opaque,
// other formats transparent black.
TColorRGBA16 PaintCoreColorRGBA16(const uint8_t* pixel, TZTKColorFormat format);
