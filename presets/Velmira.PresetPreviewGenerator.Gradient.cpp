/*
 * Turns the grid preferences into a checkerboard and mixes a gradient over it. The gradient is
 * computed for one row only, and at most two rows are mixed; the rest are copies.
 */
#include "presets/Velmira.PresetPreviewGenerator.Gradient.h"

#include "document/gradient/Core.Gradient.Renderer.h"
#include "engine/base/ZTK.Rounding.h"

#include <cstring>
#include <vector>

namespace {

// The preferences' names of the checkerboard's colours and sizes, as they store them.
TPreviewCheckerboard CheckerboardOf(const QString& color, const QString& size) {
  TPreviewCheckerboard checkerboard;
  // A colour choice replaces the whole struct, Shift included, so the size must be applied after
  // it. Names that match nothing leave the defaults.
  if (color.compare(u"Medium", Qt::CaseInsensitive) == 0)
    checkerboard = {{102, 102, 102}, {153, 153, 153}, 2};
  else if (color.compare(u"Dark", Qt::CaseInsensitive) == 0)
    checkerboard = {{0, 0, 0}, {102, 102, 102}, 2};
  // The position in this list is the shift: Small is 1, squares of 2 pixels, and Large is 3,
  // squares of 8.
  const char* const sizes[] = {"None", "Small", "Default", "Large"};
  for (int32_t shift = 0; shift < 4; ++shift)
    if (size.compare(QLatin1String(sizes[shift]), Qt::CaseInsensitive) == 0)
      checkerboard.Shift = shift;
  return checkerboard;
}

QString TextOf(const IPreferences& preferences, TPreferencesEntry entry) {
  const TVariantValue value = preferences.GetValue(entry);
  return value.IsText() ? value.AsText() : QString();
}

// Components outside 0 to 1 are clamped before the cast, which would otherwise wrap: 1.2 gives 306
// and becomes 255.
uint8_t Byte(float component) { return uint8_t(std::clamp(RoundToInt32(double(component) * 255.0), 0, 255)); }

} // namespace

TPreviewCheckerboard TPreviewCheckerboard::FromPreferences(const IPreferences* preferences) {
  if (!preferences)
    return {};
  return CheckerboardOf(TextOf(*preferences, TPreferencesEntry::TransparencyGridColor),
                        TextOf(*preferences, TPreferencesEntry::TransparencyGridSize));
}

TPreviewSurface TGradientPreviewGenerator::GetRenderedPreview(const TGradientData& gradient,
                                                              const TPreviewSettings& settings,
                                                              const TPreviewCheckerboard& checkerboard) {
  TPreviewSurface surface = TPreviewSurface::Create(settings.Size.width(), settings.Size.height());
  if (surface.IsEmpty())
    return surface;
  const int32_t k = checkerboard.Shift;
  TGradientRenderer renderer(gradient, TGradientColor::FromAlphaColor(settings.Color),
                             TGradientColor::FromAlphaColor(settings.Fill), 0, 0, surface.Width, 0, 0, false,
                             TGradientType::Linear);
  // Left to right at angle 0, the colours depend on the column alone: one row of them serves
  // every row, which differ only in the checkerboard under them.
  std::vector<TGradientColor> row(size_t(surface.Width));
  renderer.GetColorRow(0, 0, surface.Width, row.data());
  struct TColumn {
    uint8_t B, G, R, Weight;
  };
  std::vector<TColumn> columns(size_t(surface.Width));
  for (size_t x = 0; x < columns.size(); ++x)
    columns[x] = {Byte(row[x].B), Byte(row[x].G), Byte(row[x].R), Byte(row[x].A)};
  // Two kinds of rows, by the checkerboard's square they start in: each is mixed once.
  const size_t rowBytes = size_t(surface.Width) * 4;
  // Holds the first row mixed for each parity, -1 for none yet. With a shift of 2, row 0 is copied
  // to rows 1 to 3, row 4 to rows 5 to 7, and row 8 is a copy of row 0 again.
  int32_t mixed[2] = {-1, -1};
  for (int32_t y = 0; y < surface.Height; ++y) {
    const int32_t parity = k == 0 ? 0 : (y >> k) & 1;
    if (mixed[parity] >= 0) {
      std::memcpy(surface.Pixel(0, y), surface.Pixel(0, mixed[parity]), rowBytes);
      continue;
    }
    mixed[parity] = y;
    for (int32_t x = 0; x < surface.Width; ++x) {
      // Equal parities of column and row give the first colour, so the square at the origin has
      // it.
      const TColorRGB8& back =
          k == 0 || ((x >> k) & 1) == parity ? checkerboard.First : checkerboard.Second;
      const TColumn& color = columns[size_t(x)];
      uint8_t* pixel = surface.Pixel(x, y);
      // The gradient's alpha is the weight: 204 under a colour of 0 at weight 128 gives 102.
      pixel[0] = PreviewMix8(back.B, color.B, color.Weight);
      pixel[1] = PreviewMix8(back.G, color.G, color.Weight);
      pixel[2] = PreviewMix8(back.R, color.R, color.Weight);
      pixel[3] = 255;
    }
  }
  return surface;
}
