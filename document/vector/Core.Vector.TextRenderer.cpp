/*
 * Lays out text by moving a pen over its glyphs, and uses that same walk for measuring and for
 * drawing, so widths and drawn positions agree. Drawing gathers all glyph contours into the
 * inherited path, renders them once, then reuses the path for the strike-out and underline bars.
 * The public methods check the font before any glyph is fetched, as the private helpers use it
 * unchecked.
 */
#include "document/vector/Core.Vector.TextRenderer.h"

#include "document/vector/Core.Vector.ShapeRenderer.Path.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// The kerning value of the pair whose right glyph is rightGlyph, in font units; the lists
// are sorted by right glyph.
int32_t KernValue(const TArrayOfTKern& kerns, int32_t rightGlyph) {
  // The search stops at the first entry not below rightGlyph, which may be another glyph: with
  // entries for 5 and 9, asking for 7 finds 9 and gives 0.
  const auto it = std::lower_bound(kerns.begin(), kerns.end(), rightGlyph,
                                   [](const TKern& k, int32_t glyph) { return k.RightGlyphIdx < glyph; });
  return it != kerns.end() && it->RightGlyphIdx == rightGlyph ? it->KernValue : 0;
}

}  // namespace

pGlyphInfo TVectorTextRenderer::Glyph(uint16_t code) const {
  return code < 32 ? nullptr : FFont->GetGlyph(code);
}

std::vector<pGlyphInfo> TVectorTextRenderer::Glyphs(const QString& text) const {
  return FFont->GetGlyphs({reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size())});
}

// With scale 0.5, advances 10 and 12, kerning −2 and tracking 1, the first glyph is visited at 0
// and steps at 5; tracking makes 6, kerning 5, and the second glyph ends the walk at 11.
template <class Visit, class Step>
double TVectorTextRenderer::Walk(const QString& text, double start, Visit visit, Step step) const {
  const double scale = FFont->Scale();
  const qsizetype n = text.size();
  const std::vector<pGlyphInfo> glyphs = Glyphs(text);
  const TArrayOfTKern* previous = nullptr;
  double pen = start;
  for (qsizetype i = 0; i < n; ++i) {
    const pGlyphInfo& glyph = glyphs[std::size_t(i)];
    // A code without a glyph moves nothing and leaves previous alone, so kerning applies between
    // the glyphs on either side of it.
    if (!glyph) {
      step(i, pen, nullptr);
      continue;
    }
    if (FFontKerning && previous != nullptr)
      pen += KernValue(*previous, glyph->Metrics.GlyphIndex) * scale;
    previous = &glyph->Metrics.KernList;
    visit(*glyph, pen);
    pen += glyph->Metrics.AdvanceWidth * scale;
    // Must come before the tracking, or a prefix width would include spacing that its own walk
    // leaves out.
    step(i, pen, &*glyph);
    // Tracking is added unscaled, unlike kerning and advances. The pen itself is held at 0: from 3
    // with tracking −5 it goes to 0, not −2.
    if (i < n - 1)
      pen = std::max(pen + FFontTracking, 0.0);
  }
  return pen;
}

float TVectorTextRenderer::TextWidth(const QString& text) {
  if (text.isEmpty() || !HasFont())
    return 0;
  return float(Walk(text, 0, [](const TGlyphInfo&, double) {}));
}

std::vector<TTextCharacterWidths> TVectorTextRenderer::CharacterWidths(const QString& text) {
  std::vector<TTextCharacterWidths> widths(std::size_t(text.size()));
  if (text.isEmpty() || !HasFont())
    return widths;
  const double scale = FFont->Scale();
  Walk(text, 0, [](const TGlyphInfo&, double) {}, [&](qsizetype i, double pen, const TGlyphInfo* glyph) {
    // Alone a code has neither kerning nor tracking: its advance is its width.
    widths[std::size_t(i)] = {float(pen), glyph ? float(glyph->Metrics.AdvanceWidth * scale) : 0.0f};
  });
  return widths;
}

float TVectorTextRenderer::TextHeight(const QString& text) {
  if (text.isEmpty() || !HasFont())
    return 0;
  // These starting values make the test below give 0 when no glyph was found. As highest starts at
  // 0, bounds from −700 to −400 count as 700 units.
  int32_t lowest = std::numeric_limits<int32_t>::max(), highest = 0;
  for (const pGlyphInfo& glyph : Glyphs(text)) {
    if (!glyph)
      continue;
    lowest = std::min(lowest, glyph->Metrics.Bounds.Top);
    highest = std::max(highest, glyph->Metrics.Bounds.Bottom);
  }
  if (lowest > highest)
    return 0;
  return float((int64_t(highest) - lowest) * FFont->Scale());
}

void TVectorTextRenderer::FillBar(double x1, double y1, double x2, double y2) {
  FPath.remove_all();
  AppendRectangle(FPath, x1, y1, x2, y2);
  RenderPath(TVectorRenderMode::FillAndStroke);
}

void TVectorTextRenderer::RenderText(const TFloatPoint& pos, const QString& text) {
  if (!HasFont() || !Attached())
    return;
  FFillColor = FFontColor;
  FLineColor = FFontColor;
  SetLineWidthValue(0);
  const pGlyphInfo capital = Glyph(u'H');
  const double h = capital ? (int64_t(capital->Metrics.Bounds.Bottom) - capital->Metrics.Bounds.Top) * FFont->Scale()
                           : FFont->FontHeight();
  double dx = 0;
  if (FTextAlignX != TAggTextAlignmentHorizontal::tahLeft) {
    // The room left with pos.X kept as a margin on both sides: width 200, text 80 and pos.X 10
    // leave 100, so right-aligned text runs from 110 to 190 and centred text from 60 to 140.
    const double free = double(Width()) - TextWidth(text) - 2.0 * pos.X;
    dx = FTextAlignX == TAggTextAlignmentHorizontal::tahRight ? free : free / 2;
  }
  const double dy = FTextAlignY == TAggTextAlignmentVertical::tavTop ? -h : 0;
  const double x0 = pos.X + dx, y = pos.Y + dy;

  FPath.remove_all();
  const double end = Walk(text, x0, [&](const TGlyphInfo& glyph, double pen) {
    for (const TPathD& contour : glyph.Contours) {
      if (contour.empty())
        continue;
      // Contour points are added to the pen without the font scale, which Walk applies to the
      // metrics only.
      FPath.move_to(pen + contour[0].X, y + contour[0].Y);
      for (std::size_t i = 1; i < contour.size(); ++i)
        FPath.line_to(pen + contour[i].X, y + contour[i].Y);
      FPath.close_polygon();
    }
  });
  RenderPath(TVectorRenderMode::FillAndStroke);

  // For h = 40 the bars are 3 thick, the strike-out from y − 14.5 to y − 11.5 and the underline
  // from y + 3 to y + 6. The 0.5 minimum takes over below a height of about 6.7.
  const double t = std::max(0.5, 0.075 * std::fabs(h));
  if (FFontStrikeOut) {
    const double ys = y - std::fabs(h) / 4 - t / 2;
    FillBar(x0, ys - t, end, ys);
  }
  if (FFontUnderline) {
    const double yu = y + 1.5 * (t + 1);
    FillBar(x0, yu - t, end, yu);
  }
}
