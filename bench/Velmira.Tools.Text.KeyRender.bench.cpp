// One key typed into a text layer of 10, 200 and 2,000 lines of DejaVu Sans at 72 pixels, as
// the edit handler serves it: the key handler changes the middle line, the layer is rendered
// again whole and every line's baseline is rebuilt. Peers, in the same run: laying out and
// rasterising the same lines with FreeType directly (FT_Load_Char with rendering, each glyph
// put into one grey mask) and with QTextLayout + QPainter into a QImage. Keys alternate
// between a letter and Backspace so that the text stays the same size.
//
// 2,000 lines at 72 pixels make a block far taller than the longest bitmap side the layers
// take (32768): the layer refuses it, so that row reports the refusal, and the peers skip it
// too, as their mask would be of the same refused size.

#include "bench/OVT.FMX.BenchMain.h"
#include "bench/ZTK.BenchEngine.h"
#include "bench/ZTK.BenchPeer.h"
#include "document/Core.Layer.TextRenderer.h"
#include "document/Core.Layer.h"
#include "document/fonts/Core.FontEngine.h"
#include "engine/composite/ZTK.Composite.h"
#include "tools/Velmira.Tools.Text.BaseLine.h"
#include "tools/Velmira.Tools.Text.Caret.h"
#include "tools/Velmira.Tools.Text.KeyHandler.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QTextLayout>
#include <benchmark/benchmark.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

const QString KeyBenchFamily = QStringLiteral("DejaVu Sans");
const char* const KeyBenchFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr int32_t KeyBenchSize = 72;

QStringList KeyBenchLines(int64_t count) {
  QStringList lines;
  for (int64_t i = 0; i < count; ++i)
    lines << QStringLiteral("Line %1 of a paragraph that fills a text layer.").arg(i + 1);
  return lines;
}

TFontEngine& KeyBenchFonts() {
  static TFontEngine& engine = []() -> TFontEngine& {
    LargeBenchEngine();
    return TFontEngine::Initialize();
  }();
  return engine;
}

// Whether the block of count lines fits the layers' bitmap limits.
bool KeyBenchFits(int64_t count) {
  return double(count) * 1.5 * KeyBenchSize + 4 * KeyBenchSize < double(TLayerTextRenderer::MaxBlockSide);
}

std::string KeyBenchKey(const char* peer, int64_t count) { return std::string(peer) + " " + std::to_string(count); }

void BM_TextToolKey(benchmark::State& state) {
  const int64_t count = state.range(0);
  if (!KeyBenchFits(count)) {
    state.SkipWithError("refused: the block is taller than a layer bitmap may be");
    return;
  }
  TFontEngine& fonts = KeyBenchFonts();
  TTextLayer layer(1);
  layer.Pixel().SetSize(1, 1, TZTKColorFormat::RGBA8);
  layer.SetFontName(KeyBenchFamily);
  layer.SetFontSize(KeyBenchSize);
  layer.TextData() = KeyBenchLines(count);
  TLayerTextRenderer renderer(fonts, &layer);
  renderer.RenderText();
  TTextToolCaret caret(&renderer, &layer);
  const int32_t middle = int32_t(count / 2);
  caret.MoveTo(middle, int32_t(layer.TextData()[middle].size()));
  TTextToolKeyHandler keys(caret, layer.TextData(), nullptr);
  const TToolKeyboardEventData letter = TToolKeyboardEventData::Create(uint16_t('X'), u'x', {});
  const TToolKeyboardEventData backspace = TToolKeyboardEventData::Create(8, 8, {});
  int64_t n = 0;
  TPeerClock clock;
  for (auto _ : state) {
    benchmark::DoNotOptimize(keys.Process(n++ % 2 == 0 ? letter : backspace));
    renderer.RenderText();
    for (int32_t i = 0; i < int32_t(count); ++i)
      benchmark::DoNotOptimize(LineBaseRect(renderer, layer, i));
  }
  // Peer time / ours: above 1 is faster.
  const double ours = clock.SecondsPerIteration(state);
  state.counters["vs_freetype"] = PeerSeconds()[KeyBenchKey("freetype", count)] / ours;
  state.counters["vs_qt"] = PeerSeconds()[KeyBenchKey("qt", count)] / ours;
  state.counters["pixels"] = double(layer.Pixel().Width()) * layer.Pixel().Height();
}

// FreeType alone: each glyph loaded, hinted and rendered by the face, put at its pen place.
void BM_FreeTypeLayoutAndRaster(benchmark::State& state) {
  const int64_t count = state.range(0);
  if (!KeyBenchFits(count)) {
    state.SkipWithError("skipped with the layer's refusal");
    return;
  }
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, KeyBenchFontFile, 0, &face)) {
    state.SkipWithError("no FreeType face");
    return;
  }
  FT_Set_Pixel_Sizes(face, 0, KeyBenchSize);
  const QStringList lines = KeyBenchLines(count);
  const int32_t pitch = int32_t(face->size->metrics.height >> 6);
  const int32_t ascender = int32_t(face->size->metrics.ascender >> 6);
  // Wide enough for the longest line, as the layer's block is.
  const int32_t width = KeyBenchSize * 40, height = int32_t(count) * pitch + 2 * KeyBenchSize;
  std::vector<uint8_t> mask(size_t(width) * size_t(height));
  std::vector<int32_t> widths(lines.size());
  TPeerClock clock;
  for (auto _ : state) {
    std::fill(mask.begin(), mask.end(), 0);
    int32_t baseline = ascender;
    for (qsizetype l = 0; l < lines.size(); ++l) {
      int32_t pen = 0;
      for (const QChar c : lines[l]) {
        if (FT_Load_Char(face, c.unicode(), FT_LOAD_RENDER))
          continue;
        const FT_GlyphSlot glyph = face->glyph;
        const FT_Bitmap& bitmap = glyph->bitmap;
        for (unsigned row = 0; row < bitmap.rows; ++row) {
          const int32_t y = baseline - glyph->bitmap_top + int32_t(row);
          if (y < 0 || y >= height)
            continue;
          const uint8_t* from = bitmap.buffer + ptrdiff_t(row) * bitmap.pitch;
          uint8_t* to = mask.data() + size_t(y) * size_t(width);
          for (unsigned col = 0; col < bitmap.width; ++col) {
            const int32_t x = pen + glyph->bitmap_left + int32_t(col);
            if (x >= 0 && x < width)
              to[x] = std::max(to[x], from[col]);
          }
        }
        pen += int32_t(glyph->advance.x >> 6);
      }
      widths[size_t(l)] = pen;
      baseline += pitch;
    }
    benchmark::DoNotOptimize(mask.data());
    benchmark::DoNotOptimize(widths.data());
  }
  RecordPeer(KeyBenchKey("freetype", count), clock.SecondsPerIteration(state));
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

// Qt: one QTextLayout laid out per line and drawn by QPainter into a premultiplied ARGB image.
void BM_QTextLayoutAndQPainter(benchmark::State& state) {
  const int64_t count = state.range(0);
  if (!KeyBenchFits(count)) {
    state.SkipWithError("skipped with the layer's refusal");
    return;
  }
  QFont font(KeyBenchFamily);
  font.setPixelSize(KeyBenchSize);
  const QStringList lines = KeyBenchLines(count);
  const double pitch = 1.5 * KeyBenchSize;
  QImage image(KeyBenchSize * 40, int32_t(double(count) * pitch) + 2 * KeyBenchSize, QImage::Format_ARGB32_Premultiplied);
  TPeerClock clock;
  for (auto _ : state) {
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    double y = 0;
    for (const QString& text : lines) {
      QTextLayout layout(text, font);
      layout.beginLayout();
      QTextLine line = layout.createLine();
      line.setLineWidth(1e6);
      layout.endLayout();
      benchmark::DoNotOptimize(line.naturalTextWidth());
      layout.draw(&painter, {0, y});
      y += pitch;
    }
  }
  RecordPeer(KeyBenchKey("qt", count), clock.SecondsPerIteration(state));
}

}  // namespace

BENCHMARK(BM_FreeTypeLayoutAndRaster)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QTextLayoutAndQPainter)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextToolKey)->Arg(10)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return RunWidgetBenchmarks(argc, argv); }
