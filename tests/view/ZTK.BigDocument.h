#pragma once
// A large document for the projection's test and benchmark: ten full-size RGBA8 layers of
// 4000 x 3000 pixels in mixed blend modes and opacities, one of them hidden, and the plain
// whole-row composite of it to compare the projection with.

#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.BitmapLayer.h"
#include "engine/ZTK.Document.h"
#include "engine/tiles/ZTK.Tile.h"
#include "engine/composite/ZTK.Composite.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <vector>

inline constexpr int32_t BigDocumentWidth = 4000;

struct TBigDocumentLayer {
  TZTKBlendMode Mode;
  uint8_t MasterAlpha;
  bool Visible;
};

inline constexpr TBigDocumentLayer BigDocumentLayers[] = {
    {TZTKBlendMode::Blend, 255, true},      {TZTKBlendMode::Multiply, 255, true},   {TZTKBlendMode::Screen, 200, true},    {TZTKBlendMode::Overlay, 255, true},
    {TZTKBlendMode::Darken, 128, true},     {TZTKBlendMode::Difference, 255, true}, {TZTKBlendMode::HardLight, 255, true}, {TZTKBlendMode::BlendPreMult, 255, true},
    {TZTKBlendMode::LinearDodge, 90, true}, {TZTKBlendMode::Lighten, 255, false},
};

// Row y of layer k: one long pattern row rotated by a row-dependent amount, so that no two
// tiles of a layer look alike and alphas of 0, 255 and between all occur.
class TBigDocumentPattern {
public:
  explicit TBigDocumentPattern(int k) : FBase(2 * BigDocumentWidth) {
    for (int32_t x = 0; x < 2 * BigDocumentWidth; ++x) {
      const int32_t v = x * (k + 3) + x / 7;
      const uint8_t alphas[4] = {0, 255, uint8_t(40 + k * 20), uint8_t(v)};
      FBase[std::size_t(x)] = {uint8_t(v), uint8_t(v >> 3), uint8_t(x ^ (k * 29)), alphas[(x / 5 + k) % 4]};
    }
  }
  const TColorRGBA8* Row(int32_t y) const { return FBase.data() + (y * 37 + y / 3) % BigDocumentWidth; }

private:
  std::vector<TColorRGBA8> FBase;
};

class TBigDocument {
public:
  static constexpr int32_t Width = BigDocumentWidth, Height = 3000;

  TZTKDocument Document{nullptr, Width, Height, 72, TZTKColorMode::RGB8};
  std::vector<TZTKBitmapLayer*> Layers;

  TBigDocument() {
    for (int k = 0; k < int(std::size(BigDocumentLayers)); ++k) {
      auto* layer = Document.Layers().Add<TZTKBitmapLayer>();
      layer->SetSize(Width, Height, TZTKColorFormat::RGBA8, {});
      layer->Pixel().SetBlendMode(BigDocumentLayers[k].Mode);
      layer->Pixel().SetMasterAlpha(BigDocumentLayers[k].MasterAlpha);
      layer->SetVisible(BigDocumentLayers[k].Visible);
      Fill(*layer, TBigDocumentPattern(k));
      Layers.push_back(layer);
    }
  }

  // The rows top .. top + rows composited the plain way: every visible layer's whole rows,
  // bottom to top, through the line routine of its mode onto transparent black.
  std::vector<TColorRGBA8> Reference(int32_t top, int32_t rows) const {
    std::vector<TColorRGBA8> result(std::size_t(Width) * rows, TColorRGBA8{0, 0, 0, 0});
    std::vector<TColorRGBA8> source(result.size());
    for (const TZTKBitmapLayer* layer : Layers) {
      if (!layer->Visible()) continue;
      TZTKBitmapHelper(layer->Pixel()).ReadRect(0, top, Width, top + rows, source.data());
      const TLineCombineEvent combine =
          LineCombineTable[CompositeIndex(TZTKColorFormat::RGBA8, TZTKColorFormat::RGBA8, layer->Pixel().BlendMode())];
      for (int32_t r = 0; r < rows; ++r) {
        const std::size_t at = std::size_t(r) * Width;
        combine(&source[at], &result[at], Width, layer->Pixel().RealAlpha(), nullptr);
      }
    }
    return result;
  }

private:
  static void Fill(TZTKBitmapLayer& layer, const TBigDocumentPattern& pattern) {
    std::vector<TColorRGBA8> strip(std::size_t(Width) * ZTKTileSize);
    for (int32_t top = 0; top < Height; top += ZTKTileSize) {
      const int32_t rows = std::min(ZTKTileSize, Height - top);
      for (int32_t r = 0; r < rows; ++r) {
        std::memcpy(&strip[std::size_t(r) * Width], pattern.Row(top + r), Width * sizeof(TColorRGBA8));
      }
      TZTKBitmapHelper(layer.Pixel()).WriteRect(0, top, Width, top + rows, strip.data());
    }
  }
};
