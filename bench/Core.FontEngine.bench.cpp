// Our TrueType reader against FreeType, side by side: decoding and flattening every glyph
// that a BMP character of DejaVu Sans maps to (FreeType unscaled and unhinted, its outline
// decomposed into the same flattener), and building the family list of the installed fonts
// against fontconfig's own listing of them.

#include "document/fonts/Core.FontEngine.Native.Font.h"
#include "document/fonts/Core.FontEngine.Native.FontManager.h"

#include <benchmark/benchmark.h>
#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <set>

namespace {

const char* const FontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

// The distinct glyphs of the BMP characters the face maps.
std::vector<int32_t> BmpGlyphs(const TFontEngineNativeFont& font) {
  std::set<int32_t> glyphs;
  for (uint32_t code = 0; code < 0xFFFF; ++code)
    if (const int32_t g = font.GlyphIndex(uint16_t(code)))
      glyphs.insert(g);
  return {glyphs.begin(), glyphs.end()};
}

std::unique_ptr<TFontEngineNativeFont> OpenNative() {
  std::unique_ptr<TFontEngineFont> font = TFontEngineNativeFont::FromFile(QString::fromUtf8(FontFile), 0);
  return std::unique_ptr<TFontEngineNativeFont>(static_cast<TFontEngineNativeFont*>(font.release()));
}

void BM_GlyphsNative(benchmark::State& state) {
  const auto font = OpenNative();
  const std::vector<int32_t> glyphs = BmpGlyphs(*font);
  TPathsEx outline;
  TTTFFontTableGlyf header;
  int64_t points = 0;
  for (auto _ : state) {
    for (int32_t g : glyphs) {
      font->GetGlyphOutline(g, outline, header);
      InsertImpliedPoints(outline);
      const TPathsD paths = FlattenContours(outline);
      points += paths.empty() ? 0 : int64_t(paths.front().size());
    }
  }
  benchmark::DoNotOptimize(points);
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(glyphs.size()));
}

// FreeType's outline decomposed into polygons with the reader's own flattener.
struct TDecomposer {
  TPathsD Paths;
  TPointD Last;

  static TPointD Point(const FT_Vector* v) { return {double(v->x), double(v->y)}; }
  static int MoveTo(const FT_Vector* to, void* user) {
    auto* d = static_cast<TDecomposer*>(user);
    d->Paths.emplace_back();
    d->Last = Point(to);
    d->Paths.back().push_back(d->Last);
    return 0;
  }
  static int LineTo(const FT_Vector* to, void* user) {
    auto* d = static_cast<TDecomposer*>(user);
    d->Last = Point(to);
    d->Paths.back().push_back(d->Last);
    return 0;
  }
  static int ConicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
    auto* d = static_cast<TDecomposer*>(user);
    const TPointD end = Point(to);
    FlattenQBezier(d->Last, Point(control), end, d->Paths.back());
    d->Last = end;
    return 0;
  }
  static int CubicTo(const FT_Vector*, const FT_Vector*, const FT_Vector* to, void* user) { return LineTo(to, user); }
};

void BM_GlyphsFreeType(benchmark::State& state) {
  const auto font = OpenNative();
  const std::vector<int32_t> glyphs = BmpGlyphs(*font);
  FT_Library library;
  FT_Face face;
  if (FT_Init_FreeType(&library) || FT_New_Face(library, FontFile, 0, &face)) {
    state.SkipWithError("FreeType cannot open the font");
    return;
  }
  const FT_Outline_Funcs funcs{&TDecomposer::MoveTo, &TDecomposer::LineTo, &TDecomposer::ConicTo,
                               &TDecomposer::CubicTo, 0, 0};
  int64_t points = 0;
  for (auto _ : state) {
    for (int32_t g : glyphs) {
      FT_Load_Glyph(face, FT_UInt(g), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING);
      TDecomposer decomposer;
      FT_Outline_Decompose(&face->glyph->outline, &funcs, &decomposer);
      points += decomposer.Paths.empty() ? 0 : int64_t(decomposer.Paths.front().size());
    }
  }
  benchmark::DoNotOptimize(points);
  state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(glyphs.size()));
  FT_Done_Face(face);
  FT_Done_FreeType(library);
}

void BM_LoadFontsNative(benchmark::State& state) {
  int32_t families = 0;
  for (auto _ : state) {
    TFontEngineNativeFontManager manager;
    manager.LoadFonts();
    families = manager.Count();
  }
  state.counters["families"] = families;
}

void BM_LoadFontsFcFontList(benchmark::State& state) {
  int files = 0;
  for (auto _ : state) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    FcPattern* pattern = FcPatternCreate();
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, FC_FAMILY, FC_STYLE, nullptr);
    FcFontSet* fonts = FcFontList(config, pattern, objects);
    files = fonts ? fonts->nfont : 0;
    if (fonts)
      FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
  }
  state.counters["faces"] = files;
}

} // namespace

BENCHMARK(BM_GlyphsNative)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GlyphsFreeType)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFontsNative)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFontsFcFontList)->Unit(benchmark::kMillisecond);
