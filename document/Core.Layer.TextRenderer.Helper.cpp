/*
 * Turns a text layer's settings into the font record the renderer compares and uses, and paints a
 * finished coverage mask into the layer's bitmap. ApplyTextMask checks the formats, picks the
 * pixel and mask types, and lets the bitmap iterator run Colour on each block. The layer's colour
 * enters only there, so it is not part of the font record.
 */
#include "document/Core.Layer.TextRenderer.Helper.h"

#include "core/bitmap/Core.Bitmap.Errors.h"
#include "core/bitmap/Core.Bitmap.Iterator.h"
#include "engine/composite/ZTK.ColorConversion.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.Buffer.h"

#include <QLocale>

namespace {

TAggTextAlignmentHorizontal AlignmentOf(TLayerTextAlignment alignment) {
  switch (alignment) {
    case TLayerTextAlignment::Center: return TAggTextAlignmentHorizontal::tahCenter;
    case TLayerTextAlignment::Right: return TAggTextAlignmentHorizontal::tahRight;
    case TLayerTextAlignment::Left: break;
  }
  return TAggTextAlignmentHorizontal::tahLeft;
}

// Output and mask are addressed differently: out starts at the block's own first pixel, while the
// mask is read at absolute bitmap coordinates. For a block at left 10, top 20 and 64 wide, row 22
// is written from offset 128 and read from mask position (10, 22).
template <class Pixel, class Mask, class Paint>
void Colour(const TRect& block, TZTKBuffer& buffer, const TZTKBuffer& mask, Paint colour) {
  for (int32_t y = block.Top; y < block.Bottom; ++y) {
    // The block's rows are packed at the block's width, not the buffer's.
    auto* out = reinterpret_cast<Pixel*>(buffer.Bits()) + std::size_t(y - block.Top) * std::size_t(block.Width());
    const auto* in = reinterpret_cast<const Mask*>(mask.GetPixelPtr(block.Left, y));
    // Where the mask is 0 the colour channels are cleared too, so nothing of earlier text remains
    // in transparent pixels.
    for (int32_t x = 0; x < int32_t(block.Width()); ++x)
      out[x] = in[x] != 0 ? colour(in[x]) : Pixel{};
  }
}

}  // namespace

ETextRendererFormat::ETextRendererFormat(TZTKColorFormat format)
    : EVelmiraError(QStringLiteral("Unsupported text renderer format %1").arg(ColorFormatName(format))) {}

// RefreshFont compares this record with the last one to decide whether to set up the font again,
// so a setting missing here would change on the layer without reaching the renderer. Leading is
// left out because RefreshFont reads it on every call.
TTextRendererFont TextRendererFontOf(const TTextLayer& layer) {
  const TLayerFontStyle style = layer.FontStyle();
  const TLayerFontOptions options = layer.FontOptions();
  TTextRendererFont font;
  font.Name = layer.FontName();
  font.Height = float(layer.FontSize());
  font.Bold = style == TLayerFontStyle::Bold || style == TLayerFontStyle::BoldItalic;
  font.Italic = style == TLayerFontStyle::Italic || style == TLayerFontStyle::BoldItalic;
  font.AntiAlias = options.Contains(TLayerFontOption::AntiAlias);
  font.StrikeOut = options.Contains(TLayerFontOption::StrikeOut);
  font.Underline = options.Contains(TLayerFontOption::Underline);
  font.Kerning = options.Contains(TLayerFontOption::Kerning);
  font.UpperCase = options.Contains(TLayerFontOption::AllCaps);
  font.Tracking = layer.FontTracking();
  font.Alignment = AlignmentOf(layer.TextAlignment());
  return font;
}

// The result can be longer than the text, as "ß" becomes "SS", so positions in one need not match
// positions in the other.
QString TextRendererCase(const QString& text, bool upperCase) { return upperCase ? QLocale().toUpper(text) : text; }

void ApplyTextMask(TZTKBitmap& bitmap, const TZTKBuffer& mask, TColorRGB8 color) {
  const TZTKColorFormat format = bitmap.ColorFormat();
  // Tested before the bitmap's size, so an empty bitmap of another format raises as well. A mask
  // of the wrong format or size, by contrast, leaves the bitmap unchanged without an error.
  if (format != TZTKColorFormat::RGBA8 && format != TZTKColorFormat::RGBA16)
    throw ETextRendererFormat(format);
  const TZTKColorFormat maskFormat = format == TZTKColorFormat::RGBA8 ? TZTKColorFormat::Gray8 : TZTKColorFormat::Gray16;
  if (bitmap.Empty() || mask.ColorFormat() != maskFormat || mask.Width() != bitmap.Width() ||
      mask.Height() != bitmap.Height())
    return;
  TBitmapIteratorProcedure proc;
  if (format == TZTKColorFormat::RGBA8)
    proc = [&mask, color](const TRect& block, TZTKBuffer& buffer) {
      Colour<TColorRGBA8, uint8_t>(block, buffer, mask,
                                   [color](uint8_t m) { return TColorRGBA8{color.B, color.G, color.R, m}; });
    };
  else
    proc = [&mask, color](const TRect& block, TZTKBuffer& buffer) {
      // The 8-bit channels are widened once per block through the table; per pixel only the alpha
      // is then filled in from the mask.
      const TColorRGBA16 wide{Channel8To16[color.B], Channel8To16[color.G], Channel8To16[color.R], 0};
      Colour<TColorRGBA16, uint16_t>(block, buffer, mask, [wide](uint16_t m) {
        TColorRGBA16 c = wide;
        c.A = m;
        return c;
      });
    };
  // Write mode is enough because each pixel follows from the mask and the colour alone; the old
  // content plays no part.
  TBitmapIterator::Process(bitmap, bitmap, bitmap.BoundsRect(), TZTKParallelMode::MultiThreaded,
                           {TBitmapIteratorProcessMode::Write}, proc);
}
