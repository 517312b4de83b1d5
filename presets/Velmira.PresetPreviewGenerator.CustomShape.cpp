/*
 * Draws the figures into a one-channel buffer and then spreads each grey byte over an opaque
 * pixel, so the result is grey even for a coloured request.
 */
#include "presets/Velmira.PresetPreviewGenerator.CustomShape.h"

#include "document/vector/Core.Vector.FigureRenderer.h"
#include "engine/composite/ZTK.Buffer.h"
#include "presets/Velmira.PresetPreviewGenerator.Pixels.h"

namespace {

TColorRGBA8 ShapeColorOf(uint32_t color) {
  return {uint8_t(color), uint8_t(color >> 8), uint8_t(color >> 16), uint8_t(color >> 24)};
}

} // namespace

TPresetPreviewBitmap TCustomShapePreviewGenerator::GetPreview(const TVectorFigureGroup& group,
                                                              const TPreviewSettings& settings) {
  const int32_t width = settings.Size.width(), height = settings.Size.height();
  if (group.IsEmpty() || width <= 0 || height <= 0)
    return {};
  TZTKBuffer buffer;
  buffer.SetSize(width, height, TZTKColorFormat::Gray8);
  const TColorRGBA8 foreground = ShapeColorOf(settings.Color), background = ShapeColorOf(settings.Fill);
  {
    // The renderer is detached and destroyed at the end of this block, before the buffer is read.
    TVectorFigureRenderer renderer(TVectorShapeRendererMode::FillAndStroke);
    renderer.SetAntiAlias(true);
    renderer.SetLineWidth(1);
    renderer.Attach(buffer);
    renderer.Clear(background);
    // The last two coordinates are the far edges: a width of 64 spans 2 to 62.
    renderer.Figure(group, 2, 2, float(width - 2), float(height - 2), foreground, background);
    renderer.Detach();
  }
  TPresetPreviewBitmap preview = PreviewFilled(width, height, 0);
  for (int32_t y = 0; y < height; ++y) {
    const uint8_t* row = buffer.GetPixelPtr(0, y);
    // The multiplication copies the byte into all three colour channels: 0x80 gives 0xFF808080.
    for (int32_t x = 0; x < width; ++x)
      preview.Pixels[size_t(y) * size_t(width) + size_t(x)] = 0xFF000000u | 0x010101u * uint32_t(row[x]);
  }
  return preview;
}
