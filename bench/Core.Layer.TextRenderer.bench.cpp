// Text layer rendering against QPainter and FreeType, side by side on DejaVu Sans: a whole
// text update of 100 characters at 12, 48 and 200 pixels and of a 50-line paragraph, the
// paragraph's phases apart (measuring, rasterising the mask, colouring the layer), and the
// same glyph outlines filled by QPainter into a QImage and rendered by FT_Outline_Render.

#include "bench/ZTK.BenchEngine.h"
#include "document/Core.Layer.TextRenderer.h"
#include "document/fonts/Core.FontEngine.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.Composite.h"

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cmath>

namespace {

const QString Family = QStringLiteral("DejaVu Sans");

QString Line100() {
  const QString words = QStringLiteral("The quick brown fox jumps over the lazy dog; pack my box with five dozen liquor jugs. ");
  // One copy of the sentence has 86 characters, too few for 100; two have 172 and are cut.
  return (words + words).left(100);
}

QStringList Paragraph() {
  QStringList lines;
  for (int i = 0; i < 50; ++i)
    lines << QStringLiteral("Line %1 of a paragraph that fills a text layer.").arg(i + 1);
  return lines;
}

TFontEngine& Fonts() {
  // The return type is spelled out because a lambda would otherwise deduce a value and try to copy
  // the engine. The static makes the three steps run once, in this order.
  static TFontEngine& engine = [&]() -> TFontEngine& {
    BenchEngine();
    InitCompositeTables();
    return TFontEngine::Initialize();
  }();
  return engine;
}

// A text layer outside a document: its one-pixel RGBA8 bitmap gives the format.
std::unique_ptr<TTextLayer> TextLayer(int32_t size, QStringList lines) {
  // Brings the engine up before the layer's bitmap is sized below.
  Fonts();
  auto layer = std::make_unique<TTextLayer>(1);
  layer->Pixel().SetSize(1, 1, TZTKColorFormat::RGBA8);
  layer->SetFontName(Family);
  layer->SetFontSize(size);
  layer->TextData() = std::move(lines);
  return layer;
}

// The glyph outlines of the lines as the layer renderer places them: (pen x, baseline) per
// glyph, without kerning or tracking.
struct TPlacedOutlines {
  TPathsD Contours;
  int32_t Width = 0, Height = 0;
};

// Lays the text out once, outside the timing, so that QPainter and FreeType fill identical
// contours and their times hold no font lookup.
TPlacedOutlines Place(int32_t size, const QStringList& lines) {
  const auto cache = Fonts().GetFont(Family, size, false, false);
  TPlacedOutlines placed;
  // At 24 pixels the offset is 18, so the first baseline is 42 and each line starts at x = 9;
  // BM_ParagraphMask uses the same start.
  const double offset = std::ceil(0.75 * size);
  // The height of the H in pixels; twice this is the line spacing. The family must therefore have
  // an H.
  const double capital = (cache->GetGlyph(u'H')->Metrics.Bounds.Bottom) * cache->Scale();
  double y = std::floor(offset + size), widest = 0;
  for (const QString& line : lines) {
    double pen = std::floor(offset / 2);
    for (QChar c : line) {
      const pGlyphInfo glyph = cache->GetGlyph(c.unicode());
      // A character without a glyph is skipped and does not move the pen.
      if (!glyph)
        continue;
      // The contours are only shifted, while the advance below is multiplied by the scale.
      // OffsetPaths works on a set of paths, hence the wrapping of one contour and front().
      for (const TPathD& contour : glyph->Contours)
        placed.Contours.push_back(OffsetPaths({contour}, pen, y).front());
      pen += glyph->Metrics.AdvanceWidth * cache->Scale();
    }
    widest = std::max(widest, pen);
    y = std::floor(y + 2 * capital);
  }
  placed.Width = int32_t(std::ceil(widest + offset));
  // After the loop y is already one line past the last baseline, so the height includes that
  // spacing plus the offset.
  placed.Height = int32_t(std::ceil(y + offset));
  return placed;
}

void UpdateText(benchmark::State& state, int32_t size, const QStringList& lines) {
  const auto layer = TextLayer(size, lines);
  for (auto _ : state)
    layer->UpdateText();
  // Read after the loop: the layer starts with a 1 x 1 bitmap, so before the first update this
  // would report a single pixel.
  state.counters["pixels"] = double(layer->Pixel().Width()) * layer->Pixel().Height();
}

void QPainterFill(benchmark::State& state, int32_t size, const QStringList& lines) {
  const TPlacedOutlines placed = Place(size, lines);
  QImage image(placed.Width, placed.Height, QImage::Format_ARGB32);
  for (auto _ : state) {
    // The path is rebuilt in each iteration, so the time covers handing the outlines to Qt as well
    // as filling them.
    QPainterPath path;
    // Qt's default is the odd-even rule, which would cut holes where contours overlap. FreeType
    // fills by the non-zero rule unless told otherwise, so this keeps the two alike.
    path.setFillRule(Qt::WindingFill);
    for (const TPathD& contour : placed.Contours) {
      // Relies on every contour having at least one point.
      path.moveTo(contour[0].X, contour[0].Y);
      for (std::size_t i = 1; i < contour.size(); ++i)
        path.lineTo(contour[i].X, contour[i].Y);
      path.closeSubpath();
    }
    // Without clearing, the antialiased edges would grow denser with each pass. FreeTypeRender
    // clears its buffer inside the timing too.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, QColor(10, 20, 30));
  }
  state.counters["pixels"] = double(placed.Width) * placed.Height;
}

void FreeTypeRender(benchmark::State& state, int32_t size, const QStringList& lines) {
  const TPlacedOutlines placed = Place(size, lines);
  FT_Library library = nullptr;
  FT_Init_FreeType(&library);
  std::vector<unsigned char> pixels(std::size_t(placed.Width) * std::size_t(placed.Height));
  std::vector<FT_Vector> points;
  std::vector<char> tags;
  std::vector<short> ends;
  for (auto _ : state) {
    // FreeType takes at most 32767 points an outline: one outline per line's worth of contours.
    std::fill(pixels.begin(), pixels.end(), 0);
    FT_Bitmap bitmap{};
    bitmap.rows = unsigned(placed.Height);
    bitmap.width = unsigned(placed.Width);
    // A positive pitch means that the first row in memory is the top one.
    bitmap.pitch = placed.Width;
    bitmap.buffer = pixels.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Raster_Params params{};
    params.target = &bitmap;
    params.flags = FT_RASTER_FLAG_AA;
    // Renders the collected contours as one outline and empties the vectors, so the point indices
    // of the next batch start again at 0. The vectors keep their capacity, which spares later
    // iterations the allocations.
    const auto flush = [&] {
      FT_Outline outline{};
      outline.n_points = short(points.size());
      outline.n_contours = short(ends.size());
      outline.points = points.data();
      outline.tags = tags.data();
      outline.contours = ends.data();
      FT_Outline_Render(library, &outline, &params);
      points.clear();
      tags.clear();
      ends.clear();
    };
    for (const TPathD& contour : placed.Contours) {
      // Tested before a contour is added, so none is split: with 31990 points waiting, a contour
      // of 20 goes into the next outline. The limit also keeps the counts within a short.
      if (points.size() + contour.size() > 32000)
        flush();
      for (const TPointD& p : contour) {
        // FreeType counts in 1/64 pixel with y pointing up, so y is flipped: in a bitmap 100 high,
        // the point (9, 42) becomes (576, 3712).
        points.push_back({FT_Pos(std::lround(p.X * 64)), FT_Pos(std::lround((placed.Height - p.Y) * 64))});
        // All points lie on the curve: the contours are plain polygons, as the lineTo calls of
        // QPainterFill also assume.
        tags.push_back(FT_CURVE_TAG_ON);
      }
      // FreeType wants the index of each contour's last point: contours of 30 and 12 points give
      // 29 and 41.
      ends.push_back(short(points.size() - 1));
    }
    // Renders the last batch, which would otherwise stay in the vectors and run into the next
    // iteration.
    flush();
    benchmark::DoNotOptimize(pixels.data());
  }
  FT_Done_FreeType(library);
  state.counters["pixels"] = double(placed.Width) * placed.Height;
}

void BM_UpdateText(benchmark::State& state) { UpdateText(state, int32_t(state.range(0)), {Line100()}); }
void BM_QPainter(benchmark::State& state) { QPainterFill(state, int32_t(state.range(0)), {Line100()}); }
void BM_FreeType(benchmark::State& state) { FreeTypeRender(state, int32_t(state.range(0)), {Line100()}); }
BENCHMARK(BM_UpdateText)->Arg(12)->Arg(48)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QPainter)->Arg(12)->Arg(48)->Arg(200)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FreeType)->Arg(12)->Arg(48)->Arg(200)->Unit(benchmark::kMicrosecond);

constexpr int32_t ParagraphSize = 24;

void BM_ParagraphUpdateText(benchmark::State& state) { UpdateText(state, ParagraphSize, Paragraph()); }
void BM_ParagraphQPainter(benchmark::State& state) { QPainterFill(state, ParagraphSize, Paragraph()); }
void BM_ParagraphFreeType(benchmark::State& state) { FreeTypeRender(state, ParagraphSize, Paragraph()); }
BENCHMARK(BM_ParagraphUpdateText)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParagraphQPainter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ParagraphFreeType)->Unit(benchmark::kMicrosecond);

// The phases of the paragraph's update on their own.
void BM_ParagraphMeasure(benchmark::State& state) {
  const auto layer = TextLayer(ParagraphSize, Paragraph());
  // The renderer gets a bare pointer; the layer stays owned here and is declared first, so it
  // outlives the renderer.
  TLayerTextRenderer renderer(Fonts(), layer.get());
  for (auto _ : state)
    for (const QString& line : layer->TextData())
      benchmark::DoNotOptimize(renderer.TextWidth(line));
}
BENCHMARK(BM_ParagraphMeasure)->Unit(benchmark::kMicrosecond);

void BM_ParagraphMask(benchmark::State& state) {
  const TPlacedOutlines placed = Place(ParagraphSize, Paragraph());
  TZTKBuffer mask;
  mask.SetSize(placed.Width, placed.Height, TZTKColorFormat::Gray8);
  TVectorTextRenderer renderer(Fonts().GetFont(Family, ParagraphSize, false, false));
  renderer.SetFontColor({255, 255, 255, 255});
  // The mask has its size before it is attached, and is only cleared, not resized, afterwards.
  renderer.Attach(mask);
  const QStringList lines = Paragraph();
  for (auto _ : state) {
    TZTKBufferHelper(mask).Clear();
    // The first baseline is 42 and each line adds 36, so the fiftieth is drawn at 1806.
    float y = ParagraphSize * 1.75f;
    for (const QString& line : lines) {
      renderer.RenderText({9, y}, line);
      y += ParagraphSize * 1.5f;
    }
  }
}
BENCHMARK(BM_ParagraphMask)->Unit(benchmark::kMicrosecond);

void BM_ParagraphColour(benchmark::State& state) {
  const TPlacedOutlines placed = Place(ParagraphSize, Paragraph());
  TZTKBuffer mask;
  mask.SetSize(placed.Width, placed.Height, TZTKColorFormat::Gray8);
  // A made-up mask, so that no glyph rendering is involved. Values wrap at 256, as in 40 * 7 + 10
  // = 290, stored as 34; since 7 is odd, 256 neighbouring pixels in a row take every value once.
  for (int32_t y = 0; y < placed.Height; ++y)
    for (int32_t x = 0; x < placed.Width; ++x)
      *mask.GetPixelPtr(x, y) = uint8_t(x * 7 + y);
  TZTKBitmap bitmap;
  bitmap.SetSize(placed.Width, placed.Height, TZTKColorFormat::RGBA8);
  // The bitmap is sized once, outside the loop, so its allocation is not part of the time.
  for (auto _ : state)
    ApplyTextMask(bitmap, mask, {10, 20, 30});
}
BENCHMARK(BM_ParagraphColour)->Unit(benchmark::kMicrosecond);

}  // namespace
