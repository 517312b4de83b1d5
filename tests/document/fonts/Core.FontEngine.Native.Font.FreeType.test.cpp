// Our reader against FreeType on the DejaVu fonts: character maps, metrics, outlines and
// kerning in font units, without scaling or hinting.

#include "document/fonts/Core.FontEngine.Native.Font.h"

#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H
#include FT_OUTLINE_H
#include <gtest/gtest.h>

namespace {

// Each path becomes one parameter of the suite, so each test below runs once per font.
const char* const DejaVuFiles[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf",
    "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf",
};

// Opens the same file through FreeType and through the reader, so that a test can put one question
// to both. FFont owns the reader's face; FNative is the same object seen as its concrete type and
// must not be deleted.
class FreeTypeOracle : public testing::TestWithParam<const char*> {
protected:
  void SetUp() override {
    ASSERT_TRUE(QFileInfo::exists(QString::fromUtf8(GetParam()))) << "scripts/install-deps installs the DejaVu fonts";
    ASSERT_EQ(FT_Init_FreeType(&FLibrary), 0);
    ASSERT_EQ(FT_New_Face(FLibrary, GetParam(), 0, &FFace), 0);
    // With the Unicode map selected, FT_Get_Char_Index takes the same codes as GlyphIndex.
    ASSERT_EQ(FT_Select_Charmap(FFace, FT_ENCODING_UNICODE), 0);
    FFont = TFontEngineNativeFont::FromFile(QString::fromUtf8(GetParam()), 0);
    FNative = dynamic_cast<TFontEngineNativeFont*>(FFont.get());
    ASSERT_TRUE(FNative && FNative->IsValid());
  }
  // Runs even when SetUp stopped at a failed assertion, hence the null checks. The face goes
  // first, because FT_Done_FreeType also destroys the faces of its library.
  void TearDown() override {
    if (FFace)
      FT_Done_Face(FFace);
    if (FLibrary)
      FT_Done_FreeType(FLibrary);
  }

  std::vector<uint8_t> Table(FT_ULong tag) {
    FT_ULong length = 0;
    // A null buffer with length 0 only asks for the table's size; the second call fills the bytes.
    EXPECT_EQ(FT_Load_Sfnt_Table(FFace, tag, 0, nullptr, &length), 0);
    std::vector<uint8_t> bytes(length);
    EXPECT_EQ(FT_Load_Sfnt_Table(FFace, tag, 0, bytes.data(), &length), 0);
    return bytes;
  }
  // Finds the glyph's data through the loca table and reads its box from the glyf header: four
  // big-endian int16 values after the two-byte contour count.
  TRect StoredBounds(int32_t glyph) {
    // Both tables are loaded on the first call and kept for the other glyphs of the test.
    if (FGlyf.empty()) {
      FGlyf = Table(TTAG_glyf);
      FLoca = Table(TTAG_loca);
    }
    const auto u16 = [](const std::vector<uint8_t>& b, std::size_t at) { return uint16_t(b[at] << 8 | b[at + 1]); };
    // The loca table has one entry more than there are glyphs, of four bytes when long and two
    // when short, so its size tells the format. Five glyphs need 24 bytes in the long form and 12
    // in the short.
    const bool longOffsets = FLoca.size() >= 4 * (std::size_t(FFace->num_glyphs) + 1);
    const auto offset = [&](std::size_t g) {
      // Short entries store half the byte offset.
      return longOffsets ? std::size_t(u16(FLoca, 4 * g)) << 16 | u16(FLoca, 4 * g + 2) : std::size_t(u16(FLoca, 2 * g)) * 2;
    };
    const std::size_t at = offset(std::size_t(glyph));
    // Two equal neighbouring offsets mean that the glyph has no data.
    if (offset(std::size_t(glyph) + 1) == at)
      return {};
    return {int16_t(u16(FGlyf, at + 2)), int16_t(u16(FGlyf, at + 4)), int16_t(u16(FGlyf, at + 6)),
            int16_t(u16(FGlyf, at + 8))};
  }

  std::vector<uint8_t> FGlyf, FLoca;
  FT_Library FLibrary = nullptr;
  FT_Face FFace = nullptr;
  std::unique_ptr<TFontEngineFont> FFont;
  TFontEngineNativeFont* FNative = nullptr;
};

} // namespace

TEST_P(FreeTypeOracle, GlyphOfEveryBmpCode) {
  int mapped = 0;
  // Stops before 0xFFFF, the code that closes a format-4 table.
  for (uint32_t code = 0; code < 0xFFFF; ++code) {
    const FT_UInt expected = FT_Get_Char_Index(FFace, code);
    ASSERT_EQ(FNative->GlyphIndex(uint16_t(code)), int32_t(expected)) << "code " << code;
    mapped += expected != 0;
  }
  // Without this, two readers that map each code to 0 would agree and pass.
  EXPECT_GT(mapped, 1000);
}

TEST_P(FreeTypeOracle, MetricsBoundsAndOutlinesOfEveryGlyph) {
  ASSERT_EQ(FNative->NumGlyphs(), FFace->num_glyphs);
  for (int32_t g = 0; g < FNative->NumGlyphs(); ++g) {
    ASSERT_EQ(FT_Load_Glyph(FFace, FT_UInt(g), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING), 0) << g;
    FT_Outline& outline = FFace->glyph->outline;
    TTTFFontTableHmtx hmtx;
    ASSERT_TRUE(FNative->GetHorzMetrics(g, hmtx));
    EXPECT_EQ(hmtx.AdvanceWidth, FFace->glyph->metrics.horiAdvance) << g;
    TPathsEx paths;
    TTTFFontTableGlyf header;
    FNative->GetGlyphOutline(g, paths, header);
    ASSERT_EQ(int(paths.size()), outline.n_contours) << g;
    if (outline.n_points == 0) {
      EXPECT_EQ((TRect{header.XMin, header.YMin, header.XMax, header.YMax}), (TRect{})) << g;
      continue;
    }
    // FreeType moves a glyph sideways so that its left side bearing from hmtx holds; the
    // reader keeps the coordinates as stored.
    const double dx = double(hmtx.LeftSideBearing) - header.XMin;
    // FreeType keeps no glyph header box (its boxes come from the points, which these fonts'
    // headers do not always match): the header as FreeType's table loader hands it over.
    EXPECT_EQ(StoredBounds(g), (TRect{header.XMin, header.YMin, header.XMax, header.YMax})) << g;
    if (header.NumContours < 0)
      continue;  // composites: FreeType places components by its own rules for point matching
    // Runs on across the contours, since FreeType keeps the points of a glyph in one array.
    int point = 0;
    for (int c = 0; c < outline.n_contours; ++c) {
      // FreeType stores the index of each contour's last point: a first contour ending at 7 has 7
      // - 0 + 1 = 8 points.
      ASSERT_EQ(int(paths[std::size_t(c)].size()), outline.contours[c] - point + 1) << g << " contour " << c;
      for (const TPointEx& p : paths[std::size_t(c)]) {
        ASSERT_EQ(p.Pt.X + dx, double(outline.points[point].x)) << g;
        ASSERT_EQ(p.Pt.Y, double(outline.points[point].y)) << g;
        ASSERT_EQ(IsOnCurve(p), FT_CURVE_TAG(outline.tags[point]) == FT_CURVE_TAG_ON) << g;
        ++point;
      }
    }
  }
}

TEST_P(FreeTypeOracle, KerningPairs) {
  for (const TTTFFormat0KernRec& pair : FNative->KernTable()) {
    FT_Vector kerning;
    ASSERT_EQ(FT_Get_Kerning(FFace, pair.Left, pair.Right, FT_KERNING_UNSCALED, &kerning), 0);
    ASSERT_EQ(pair.Value, kerning.x) << pair.Left << " " << pair.Right;
  }
  // The loop above checks nothing when the table is empty, so both sides must also agree on
  // whether the font has kerning.
  EXPECT_EQ(!FNative->KernTable().empty(), FT_HAS_KERNING(FFace) != 0);
  // The pairs a glyph reports are those FreeType kerns it with.
  TPathsD paths;
  TGlyphMetrics metrics;
  ASSERT_TRUE(FNative->GetGlyphInfo(u'T', paths, metrics));
  for (const TKern& kern : metrics.KernList) {
    FT_Vector kerning;
    FT_Get_Kerning(FFace, FT_UInt(metrics.GlyphIndex), FT_UInt(kern.RightGlyphIdx), FT_KERNING_UNSCALED, &kerning);
    EXPECT_EQ(kern.KernValue, kerning.x);
  }
}

INSTANTIATE_TEST_SUITE_P(DejaVu, FreeTypeOracle, testing::ValuesIn(DejaVuFiles));
