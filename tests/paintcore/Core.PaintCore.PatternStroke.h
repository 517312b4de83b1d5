#pragma once
// Strokes over a busy layer whose whole result is reduced to one hash, for tables that pin
// the exact pixels of the image-effect brush methods: any change of rounding, edge handling,
// alpha treatment or banding shows as another hash.

#include "document/Core.DocumentData.SelectionAccess.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "tests/paintcore/Core.PaintCore.Stroke.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

// The brush of a case: the category, the layer's format, size, opacity and edge.
struct TPaintCorePatternBrush {
  TPaintCoreCategory Category;
  TZTKColorFormat Format;
  uint16_t Size;
  uint8_t Opacity;
  TPaintCoreBrushProfile Profile;
};

class TPaintCorePatternStrokeTest : public TPaintCoreStrokeTest {
protected:
  static constexpr int32_t PatternSide = 160;

  TPaintCorePaintSettings PatternBrush(TPaintCoreMethod method, const TPaintCorePatternBrush& brush) {
    TPaintCorePaintSettings settings = Brush(method, brush.Category, brush.Size);
    settings.BrushSettings.Opacity_Opacity = brush.Opacity;
    settings.BrushSettings.General_Profile = brush.Profile;
    return settings;
  }

  // A layer of the format with varied colours, black lines every 23 pixels and, where the
  // format has alpha, an alpha that runs from 0 through partial values to 255.
  TPixelLayer* PatternLayer(TZTKColorFormat format) {
    NewDocument(PatternSide, PatternSide, ColorModeOf(format));
    TPixelLayer* layer = AddLayer(PatternSide, PatternSide, format);
    const bool alpha = format == TZTKColorFormat::RGBA8 || format == TZTKColorFormat::RGBA16;
    const bool wide = format == TZTKColorFormat::RGB16 || format == TZTKColorFormat::RGBA16;
    const int32_t channels = alpha ? 4 : 3;
    std::vector<uint8_t> data;
    for (int32_t y = 0; y < PatternSide; ++y)
      for (int32_t x = 0; x < PatternSide; ++x) {
        const bool line = x % 23 == 5 || y % 23 == 7;
        const int32_t patch = (x / 9 + y / 13) % 5;
        const uint32_t c[4] = {line ? 0u : uint32_t(40 + (x * 7 + y * 3) % 200),
                               line ? 0u : uint32_t(30 + (x * 5 + y * 11) % 220),
                               line ? 0u : uint32_t(20 + (x * 13 + y) % 230),
                               patch == 0 ? 0u : patch == 1 ? uint32_t((x * 3 + y) % 256) : 255u};
        for (int32_t ch = 0; ch < channels; ++ch) {
          if (wide) {
            const auto v = static_cast<uint16_t>(c[ch] == 255 ? 0x8000 : c[ch] * 128 + (x + y) % 97);
            data.push_back(uint8_t(v & 0xFF));
            data.push_back(uint8_t(v >> 8));
          } else {
            data.push_back(uint8_t(c[ch]));
          }
        }
      }
    const int32_t bpp = channels * (wide ? 2 : 1);
    layer->Pixel().TileManager()->WriteTileData(0, 0, PatternSide - 1, PatternSide - 1, data.data(),
                                                PatternSide * bpp);
    return layer;
  }

  // A selection over the whole pattern document whose depth follows the document's: bands of
  // unselected, partly and fully selected pixels, crossing the stroke.
  void PatternSelection() {
    Doc->Selection().CreateMask(TRect{0, 0, PatternSide, PatternSide}, 32768);
    TZTKBitmap& mask = Doc->Selection().Mask();
    const int32_t bpp = mask.Bpp();
    std::vector<uint8_t> data;
    for (int32_t y = 0; y < PatternSide; ++y)
      for (int32_t x = 0; x < PatternSide; ++x) {
        const int32_t band = (x + 2 * y) / 11 % 4;
        const uint32_t value = band == 0 ? 0u : band == 1 ? uint32_t(x * 97 + y * 31) % 32769 : 32768u;
        const uint32_t stored = bpp == 1 ? Channel16To8[value] : value;
        for (int32_t b = 0; b < bpp; ++b) data.push_back(uint8_t(stored >> (8 * b)));
      }
    mask.TileManager()->WriteTileData(0, 0, PatternSide - 1, PatternSide - 1, data.data(), PatternSide * bpp);
  }

  // A bending stroke across the layer, pressure varying, that ends past its right edge.
  static std::vector<TPaintCorePaintInput> PatternPoints() {
    std::vector<TPaintCorePaintInput> points;
    for (int32_t i = 0; i <= 12; ++i) {
      const double t = i / 12.0;
      points.push_back(At(20 + t * 150, 30 + t * 90 + 25 * std::sin(t * 5), 0.6 + 0.4 * std::cos(t * 3)));
    }
    return points;
  }

  // FNV-1a of the bytes.
  static uint64_t Hash(const std::vector<uint8_t>& bytes) {
    uint64_t h = 1469598103934665603ull;
    for (const uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h;
  }

  // The hash of the whole layer after the stroke; the stroke must succeed without errors.
  uint64_t PatternStrokeHash(TPixelLayer* layer, const TPaintCorePaintSettings& settings) {
    const std::vector<uint8_t> before = ReadAll(layer->Pixel());
    EXPECT_TRUE(Stroke(settings, PatternPoints()));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'\n').toStdString();
    const std::vector<uint8_t> after = ReadAll(layer->Pixel());
    EXPECT_TRUE(after != before) << "the stroke changed nothing";
    return Hash(after);
  }
};
