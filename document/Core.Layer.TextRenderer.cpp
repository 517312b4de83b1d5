/*
 * Measures and draws the lines of a text layer. RenderText runs the steps in a fixed order:
 * RefreshFont sets the font and line metrics, Layout computes the block and its displacement from
 * them, PrepareTarget sizes the mask and the layer, DrawLines fills the mask, and ApplyTextMask
 * colours the pixels. The measuring methods refresh the font themselves, so they can be called at
 * any time and follow changes to the layer.
 */
#include "document/Core.Layer.TextRenderer.h"

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.Document.h"
#include "engine/ZTK.Layers.h"
#include "engine/ZTK.UpdateBracket.h"

#include <algorithm>

namespace {

// A line with more than control characters and spaces.
bool HasInk(const QString& line) {
  // Wider Unicode spaces, such as the no-break space at 160, count as ink.
  return std::any_of(line.begin(), line.end(), [](QChar c) { return c.unicode() > 32; });
}

}  // namespace

ETextBlockTooLarge::ETextBlockTooLarge(int64_t width, int64_t height)
    : EVelmiraError(QStringLiteral("The text block of %1 x %2 pixels is too large").arg(width).arg(height)) {}

TLayerTextRenderer::TLayerTextRenderer(TFontEngine& fontEngine, TZTKBitmapLayer* layer)
    : FFontEngine(fontEngine), FLayer(layer) {}

TLayerTextRenderer::~TLayerTextRenderer() = default;

TTextLayer& TLayerTextRenderer::Layer() const {
  // A null layer gives a null result as well, so it raises the same error as a layer of another
  // type.
  auto* text = dynamic_cast<TTextLayer*>(FLayer);
  if (text == nullptr)
    throw EInvalidCastError("Self is not TTextLayer");
  return *text;
}

// Sets up the font again only when a setting or the cached height differs; on a new renderer FFont
// is empty, so the first call always does. Line spacing lies outside that test, so a change of
// leading alone takes effect: a capital height of 14.3 at 150 percent gives 21.45, cut to 21.
void TLayerTextRenderer::RefreshFont() {
  const TTextLayer& layer = Layer();
  const TTextRendererFont font = TextRendererFontOf(layer);
  // The engine hands one cache per open face to every user: when someone asked for another
  // height since, ask again for ours.
  const bool heightMoved = FRenderer.Font() && FRenderer.Font()->FontHeight() != double(font.Height);
  if (!FFont || *FFont != font || heightMoved) {
    FFont = font;
    // The text is drawn in white because the mask needs full coverage values; the layer's own
    // colour is applied later by ApplyTextMask.
    FRenderer.SetFontColor({255, 255, 255, 255});
    FRenderer.SetFontAntiAlias(font.AntiAlias);
    FRenderer.SetFontStrikeOut(font.StrikeOut);
    FRenderer.SetFontUnderline(font.Underline);
    FRenderer.SetFontKerning(font.Kerning);
    FRenderer.SetFontTracking(font.Tracking);
    FRenderer.SetTextAlignmentHorizontal(font.Alignment);
    FRenderer.SetTextAlignmentVertical(TAggTextAlignmentVertical::tavBottom);
    // A size of 0 or below has no glyphs to draw: the cache would keep them in font units.
    FRenderer.SetFont(font.Height > 0 ? FFontEngine.GetFont(font.Name, font.Height, font.Bold, font.Italic) : nullptr);
    FActualFontHeight = FRenderer.TextHeight(QStringLiteral("H"));
  }
  // Leading is a percentage of the capital height.
  FLineSpacing = TruncToInt32(double(FActualFontHeight) * layer.FontLeading() * 0.01);
}

// Relies on an earlier RefreshFont: while FFont is empty the text passes through unchanged.
QString TLayerTextRenderer::Cased(const QString& text) const { return TextRendererCase(text, FFont && FFont->UpperCase); }

// Rounded up, so a font size of 10 gives 8 rather than 7.5.
float TLayerTextRenderer::BlockOffset() const { return float(CeilToInt32(0.75f * float(Layer().FontSize()))); }

float TLayerTextRenderer::Offset() {
  RefreshFont();
  return BlockOffset();
}

int32_t TLayerTextRenderer::LineSpacing() {
  RefreshFont();
  return FLineSpacing;
}

float TLayerTextRenderer::FontHeight() {
  RefreshFont();
  return float(Layer().FontSize());
}

float TLayerTextRenderer::TextWidth(const QString& text) {
  RefreshFont();
  return FRenderer.TextWidth(Cased(text));
}

std::vector<TTextCharacterWidths> TLayerTextRenderer::CharacterWidths(const QString& text) {
  RefreshFont();
  const QString cased = Cased(text);
  // One walk serves while the case conversion keeps every code unit in its place.
  if (cased.size() == text.size())
    return FRenderer.CharacterWidths(cased);
  // With a changed length the widths must still belong to the original code units, so each prefix
  // and each unit is converted by itself. For "aß" in capitals, the second entry holds the widths
  // of "ASS" and of "SS".
  std::vector<TTextCharacterWidths> widths;
  widths.reserve(std::size_t(text.size()));
  for (qsizetype k = 0; k < text.size(); ++k)
    widths.push_back({FRenderer.TextWidth(Cased(text.left(k + 1))), FRenderer.TextWidth(Cased(text.mid(k, 1)))});
  return widths;
}

float TLayerTextRenderer::TextHeight(const QString& text) {
  RefreshFont();
  return FRenderer.TextHeight(text.isEmpty() ? QStringLiteral("H") : text);
}

float TLayerTextRenderer::AlignmentOffset(float textWidth) {
  RefreshFont();
  switch (Layer().TextAlignment()) {
    case TLayerTextAlignment::Right: return float(FRenderer.Width()) - textWidth;
    case TLayerTextAlignment::Center: return (float(FRenderer.Width()) - textWidth) / 2;
    case TLayerTextAlignment::Left: break;
  }
  return 0;
}

// Needs the metrics set by RefreshFont. At font size 20 the margin is 15; two lines with capital
// height 14 and spacing 14 give a height of 2 * 15 + 2 * 28 = 86, and a widest line of 100 gives a
// width of 115.
void TLayerTextRenderer::Layout(float x, float y) {
  const int32_t left = TruncToInt32(x), top = TruncToInt32(y);
  FRenderRect = {left, top, left, top};
  const TTextLayer& layer = Layer();
  const QStringList& lines = layer.TextData();
  if (lines.isEmpty())
    return;
  int64_t maxW = 0;
  for (const QString& line : lines)
    maxW = std::max<int64_t>(maxW, CeilToInt32(FRenderer.TextWidth(Cased(line))));
  // Lines without any width leave the rectangle empty, and no glyphs are drawn later.
  if (maxW > 0) {
    const float offset = BlockOffset();
    const float blockHeight =
        2 * offset + float(lines.size()) * (FActualFontHeight + float(FLineSpacing));
    const int64_t width = maxW + CeilToInt32(offset);
    const int64_t height = std::max<int64_t>(0, CeilToInt32(blockHeight));
    // Sides, area and far edges are compared in 64 bits, so the sums and the product cannot wrap
    // before the test. The rectangle gets its size only after it.
    if (width > MaxBlockSide || height > MaxBlockSide || width * height > MaxBlockPixels ||
        int64_t(left) + width > INT32_MAX || int64_t(top) + height > INT32_MAX)
      throw ETextBlockTooLarge(width, height);
    FRenderRect.Right = int32_t(left + width);
    FRenderRect.Bottom = int32_t(top + height);
  }
  // The displacement is the distance from the anchor to the block's left edge: for a widest line
  // of 101 it is -101 on the right, -50 in the centre and 0 on the left.
  switch (layer.TextAlignment()) {
    case TLayerTextAlignment::Right: FDisplacement = int32_t(-maxW); break;
    case TLayerTextAlignment::Center: FDisplacement = int32_t(-(maxW / 2)); break;
    case TLayerTextAlignment::Left: FDisplacement = 0; break;
  }
}

void TLayerTextRenderer::PrepareTarget() {
  TTextLayer& layer = Layer();
  TZTKBitmap& bitmap = layer.Pixel();
  TZTKColorFormat format = bitmap.ColorFormat();
  // A layer without pixels has no format to keep, so it takes the one that fits the document's
  // colour mode. Without a document the format is None, which is refused below.
  if (bitmap.Empty() || format == TZTKColorFormat::None) {
    const TZTKDocument* document = layer.LayerCollection() != nullptr ? layer.LayerCollection()->Document() : nullptr;
    format = document != nullptr ? TZTKDocument::AdjustColorFormat(document->ColorMode(), TZTKColorFormat::RGBA8)
                                 : TZTKColorFormat::None;
  }
  // Refused before the layer changes, so that it keeps its pixels.
  if (format != TZTKColorFormat::RGBA8 && format != TZTKColorFormat::RGBA16)
    throw ETextRendererFormat(format);
  const int32_t w = int32_t(FRenderRect.Width()), h = int32_t(FRenderRect.Height());
  // The mask takes the depth of the pixels it colours.
  FMask.SetSize(w, h, format == TZTKColorFormat::RGBA8 ? TZTKColorFormat::Gray8 : TZTKColorFormat::Gray16);
  // The mask is allocated before the bitmap is resized, so running out of memory here leaves the
  // layer's pixels as they were.
  if (w > 0 && h > 0 && FMask.Empty())
    throw EVelmiraError(QStringLiteral("Not enough memory for a text block of %1 x %2 pixels").arg(w).arg(h));
  // A block that keeps its size, format and displacement reuses the bitmap and location. The
  // bitmap needs no clearing, since ApplyTextMask writes every pixel.
  if (w != bitmap.Width() || h != bitmap.Height() || format != bitmap.ColorFormat() ||
      FDisplacement != layer.Displacement()) {
    bitmap.SetSize(w, h, format);
    layer.SetDisplacement(FDisplacement);
    const float left = float(int64_t(FRenderRect.Left) + FDisplacement), top = float(FRenderRect.Top);
    layer.SetLocation({left, top, left + float(w), top + float(h)});
  }
  // Attached only after SetSize, so that the renderer draws into the mask at its new size.
  FRenderer.Attach(FMask);
  if (w >= 1 && h >= 1)
    TZTKBufferHelper(FMask).Clear();
}

void TLayerTextRenderer::DrawLines() {
  const QStringList& lines = Layer().TextData();
  if (lines.isEmpty() || FRenderRect.IsEmpty())
    return;
  const float offset = BlockOffset();
  // Positions are relative to the mask, not the document. At font size 20 the margin is 15, so the
  // first line goes to x 7 and y 35; with capital height and spacing of 14 each the next is at y
  // 63.
  const float x = float(FloorToInt32(offset / 2));
  float y = float(FloorToInt32(offset + float(Layer().FontSize())));
  for (const QString& line : lines) {
    // A blank line is not drawn but still moves y on, so it keeps its height in the block.
    if (HasInk(line))
      FRenderer.RenderText({x, y}, Cased(line));
    y = float(FloorToInt32(y + FActualFontHeight + float(FLineSpacing)));
  }
}

void TLayerTextRenderer::RenderText() {
  TTextLayer& layer = Layer();
  TZTKUpdateBracket update(layer);
  // The destructor runs on an exception too. It detaches the renderer before deleting the mask, so
  // that the renderer does not keep a deleted buffer, and it runs before the update bracket
  // closes.
  struct TRelease {
    TLayerTextRenderer& Self;
    ~TRelease() {
      Self.FRenderer.Detach();
      Self.FMask.Delete();
    }
  } release{*this};
  RefreshFont();
  // Subtracting the old displacement gives back the text anchor. A centred layer at left 50 with
  // displacement -50 has its anchor at 100; if the text grows to a width of 140, the displacement
  // becomes -70 and the layer moves to 30.
  Layout(layer.Location().Left - float(layer.Displacement()), layer.Location().Top);
  PrepareTarget();
  DrawLines();
  if (!FRenderRect.IsEmpty())
    ApplyTextMask(layer.Pixel(), FMask, layer.FontColor());
}
