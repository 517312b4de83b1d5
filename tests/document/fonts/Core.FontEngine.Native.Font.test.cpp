/*
 * Tests the TrueType reader on small fonts that TTestFont builds in memory, so that single tables
 * can be changed or damaged. A test sets fields of the builder, Load turns the bytes into a face,
 * and the checks ask for names, glyph indices, metrics, outlines, kerning or family. A failed load
 * still gives an object, with IsValid() false, so building a face and having a usable one are
 * separate questions. The later tests call the flattening helpers directly and feed in broken
 * fonts, which must end as invalid faces or empty glyphs.
 */
#include "document/fonts/Core.FontEngine.Native.Font.h"

#include "core/Core.MemoryStream.h"
#include "tests/document/fonts/Core.FontEngine.TestFont.h"

#include <gtest/gtest.h>

namespace {

std::unique_ptr<TFontEngineNativeFont> Load(const QByteArray& data, int32_t faceIndex = 0) {
  // The stream is gone when Load returns, so the face must have read what it needs by the end of
  // its constructor.
  TMemoryStream stream(data);
  return std::make_unique<TFontEngineNativeFont>(stream, faceIndex);
}

std::unique_ptr<TFontEngineNativeFont> Load(const TTestFont& font) { return Load(font.Build()); }

TTestFont Named(const QString& family) {
  TTestFont font;
  font.SetFamily(family);
  return font;
}

} // namespace

TEST(NativeFont, LoadsNameStyleAndUnitsOfAFace) {
  TTestFont font = Named(QStringLiteral("Velmira Test"));
  // Bit 0 of macStyle is bold and bit 1 is italic.
  font.MacStyle = 0x0003;
  font.UnitsPerEm = 2048;
  const auto face = Load(font);
  ASSERT_TRUE(face->IsValid());
  EXPECT_EQ(face->FontFormat(), TFontFormat::TrueType);
  EXPECT_EQ(face->FontInfo().FaceName, QStringLiteral("Velmira Test"));
  EXPECT_EQ(face->FontInfo().MacStyles, (TMacStyles{TMacStyle::Bold, TMacStyle::Italic}));
  EXPECT_EQ(face->FontInfo().UnitsPerEm, 2048);
  // The bold bit in macStyle does not set a weight.
  EXPECT_EQ(face->FontWeight(), 0);
}

TEST(NativeFont, CollectionFacesByIndex) {
  const QByteArray ttc =
      BuildCollection({Named(QStringLiteral("Face A")), Named(QStringLiteral("Face B")), Named(QStringLiteral("Face C"))});
  const QString expected[] = {QStringLiteral("Face A"), QStringLiteral("Face B"), QStringLiteral("Face C")};
  for (int i = 0; i < 3; ++i) {
    const auto face = Load(ttc, i);
    ASSERT_TRUE(face->IsValid()) << i;
    EXPECT_EQ(face->FontInfo().FaceName, expected[i]);
  }
  // One past the last face, and a negative index. Both give an invalid face with blank information
  // instead of falling back to face 0.
  for (int index : {3, -1}) {
    const auto face = Load(ttc, index);
    EXPECT_FALSE(face->IsValid()) << index;
    EXPECT_EQ(face->FontInfo().FaceName, QString());
    EXPECT_EQ(face->FontInfo().UnitsPerEm, 0);
  }
  // Without a face index the constructor expects a font directory right at the stream position, so
  // it cannot start on a collection.
  TMemoryStream stream(ttc);
  EXPECT_FALSE(TFontEngineNativeFont(stream).IsValid()) << "a collection header is no sfnt directory";
}

TEST(NativeFont, PlainFontHasOnlyFaceZero) {
  const QByteArray ttf = TTestFont().Build();
  EXPECT_TRUE(Load(ttf, 0)->IsValid());
  EXPECT_FALSE(Load(ttf, 1)->IsValid());
  TMemoryStream stream(ttf);
  EXPECT_TRUE(TFontEngineNativeFont(stream).IsValid());
}

TEST(NativeFont, FaceStartsAtTheStreamPosition) {
  const QByteArray prefix(40, 'x');
  // Table offsets count from the start of the stream, not of the face, so the builder is told
  // about the 40 bytes in front.
  TMemoryStream stream(prefix + TTestFont().Build(40));
  stream.SetPosition(40);
  EXPECT_TRUE(TFontEngineNativeFont(stream).IsValid());
}

TEST(NativeFont, FaceNameRecordChoice) {
  struct TCase {
    const char* what;
    // A record lists platform, encoding, language, name ID and the raw bytes. Name ID 1 is the
    // family name.
    std::vector<TTestName> names;
    QString expected;
  };
  // Platform 3 is Windows, where 0x409 is US English and 0x407 German; platform 1 is Macintosh and
  // platform 0 Unicode. The explicit length 6 in the last case keeps the closing zero in the data:
  // three letters, two bytes for the accented one, and the zero.
  const TCase cases[] = {
      {"Windows records in German only: the Macintosh record",
       {{3, 1, 0x407, 1, Utf16BE(QStringLiteral("Deutsch"))}, {1, 0, 0, 1, QByteArray("Mac Name")}},
       QStringLiteral("Mac Name")},
      {"Macintosh records count whatever their language",
       {{1, 0, 0x7FFF, 1, QByteArray("Any Language")}}, QStringLiteral("Any Language")},
      {"the last matching record wins",
       {{3, 1, 0x409, 1, Utf16BE(QStringLiteral("First"))}, {0, 3, 0, 1, Utf16BE(QStringLiteral("Second"))}},
       QStringLiteral("Second")},
      {"other name ids are ignored",
       {{3, 1, 0x409, 4, Utf16BE(QStringLiteral("Full"))}, {3, 1, 0x409, 1, Utf16BE(QStringLiteral("Family"))}},
       QStringLiteral("Family")},
      {"a trailing zero is removed",
       {{3, 1, 0x409, 1, Utf16BE(QStringLiteral("Zero")) + QByteArray(2, '\0')}}, QStringLiteral("Zero")},
      {"8-bit names are UTF-8", {{1, 0, 0, 1, QByteArray("Caf\xc3\xa9\0", 6)}}, QStringLiteral("Caf\u00e9")},
  };
  for (const TCase& c : cases) {
    TTestFont font;
    font.Names = c.names;
    const auto face = Load(font);
    ASSERT_TRUE(face->IsValid()) << c.what;
    EXPECT_EQ(face->FontInfo().FaceName, c.expected) << c.what;
  }
  TTestFont unnamed;
  unnamed.Names = {};
  const auto face = Load(unnamed);
  EXPECT_TRUE(face->IsValid()) << "an empty name does not fail the load";
  EXPECT_EQ(face->FontInfo().FaceName, QString());
}

TEST(NativeFont, CharacterMaps) {
  TTestFont format4And12;
  // A format-4 segment adds its delta to the code: 'T' + (2 - 'T') = 2.
  format4And12.Cmaps = {{0, 3, CmapFormat4({{'T', 'T', int16_t(2 - 'T')}})}, {3, 10, CmapFormat12(0x20, 0x10000, 3)}};
  auto face = Load(format4And12);
  ASSERT_TRUE(face->IsValid());
  EXPECT_EQ(face->GlyphIndex('T'), 2);
  EXPECT_EQ(face->GlyphIndex('i'), 0) << "the format-12 table is not used";

  TTestFont rangeOffsets;
  // Twenty glyphs make 15 a valid index and leave 35 out of range.
  rangeOffsets.Glyphs.resize(20, QByteArray());
  rangeOffsets.Advances.resize(20, 100);
  // The first segment looks codes up in an array and adds 5: 'a' gives 10 + 5 = 15, 'b' stays 0,
  // and 'c' gives 30 + 5 = 35, which no glyph has. The second segment also covers 'c' and gives 4
  // for it and 5 for 'd'.
  rangeOffsets.Cmaps = {{3, 1, CmapFormat4({{'a', 'c', 5, {10, 0, 30}}, {'c', 'd', int16_t(4 - 'c')}})}};
  face = Load(rangeOffsets);
  ASSERT_TRUE(face->IsValid());
  EXPECT_EQ(face->GlyphIndex('a'), 15) << "array value plus idDelta";
  EXPECT_EQ(face->GlyphIndex('b'), 0) << "an array value 0 stays 0";
  EXPECT_EQ(face->GlyphIndex('c'), 4) << "35 is past the glyphs: the next segment answers";
  EXPECT_EQ(face->GlyphIndex('d'), 5);
  EXPECT_EQ(face->GlyphIndex('z'), 0);

  TTestFont byteTableFirst;
  // Both tables list 'A', with glyph 0 in the first and 3 in the second, so the answer tells which
  // table was asked. 0x100 cannot be in a table of 256 codes.
  byteTableFirst.Cmaps = {{0, 0, CmapFormat0({{'T', 2}, {'A', 0}})}, {3, 1, CmapFormat4({{'A', 'A', int16_t(3 - 'A')}, {0x100, 0x100, int16_t(4 - 0x100)}})}};
  face = Load(byteTableFirst);
  ASSERT_TRUE(face->IsValid());
  EXPECT_EQ(face->GlyphIndex('A'), 0) << "the byte table answers 0 and later tables are not asked";
  EXPECT_EQ(face->GlyphIndex('T'), 2);
  EXPECT_EQ(face->GlyphIndex(0x100), 4) << "codes past 255 go on to the next table";

  TTestFont macintoshOnly;
  // The Macintosh byte table is enough for a valid face; the format-12 table beside it neither
  // helps nor spoils the load.
  macintoshOnly.Cmaps = {{1, 0, CmapFormat0({{'T', 2}})}, {3, 10, CmapFormat12(0, 100, 1)}};
  face = Load(macintoshOnly);
  ASSERT_TRUE(face->IsValid());
  EXPECT_EQ(face->GlyphIndex('T'), 2);

  TTestFont noUsableTable;
  // Format 12 is the only table here, and a face without a usable character map does not load.
  noUsableTable.Cmaps = {{3, 10, CmapFormat12(0, 100, 1)}};
  EXPECT_FALSE(Load(noUsableTable)->IsValid());
}

TEST(NativeFont, SpaceGlyphHasNoContours) {
  const auto face = Load(TTestFont());
  // Starts with a leftover point, so the empty result shows that the call clears its output.
  TPathsD paths{{{1, 1}}};
  TGlyphMetrics metrics;
  ASSERT_TRUE(face->GetGlyphInfo(' ', paths, metrics));
  EXPECT_TRUE(paths.empty());
  // The builder's default glyphs are 0 for the missing glyph, 1 for the space, 2 for 'T', 3 for
  // 'i' and 4 for 'm'. The tests below change glyphs and advances by these numbers.
  EXPECT_EQ(metrics.GlyphIndex, 1);
  EXPECT_EQ(metrics.AdvanceWidth, 250);
  EXPECT_EQ(metrics.Bounds, (TRect{0, 0, 0, 0}));
  EXPECT_EQ(metrics.UnitsPerEm, 1000);
}

TEST(NativeFont, SimpleGlyphOutlineAndMetrics) {
  const auto face = Load(TTestFont());
  TPathsD paths;
  TGlyphMetrics metrics;
  ASSERT_TRUE(face->GetGlyphInfo('T', paths, metrics));
  ASSERT_EQ(paths.size(), 1u);
  // The points are all on the curve, so flattening adds none and they come back in order.
  const TPathD expected{{250, 0}, {250, 650}, {50, 650}, {50, 700}, {550, 700}, {550, 650}, {350, 650}, {350, 0}};
  EXPECT_EQ(paths[0], expected);
  EXPECT_EQ(metrics.Bounds, (TRect{50, 0, 550, 700}));
  EXPECT_EQ(metrics.AdvanceWidth, 600);
  // A code no table maps draws the missing glyph.
  ASSERT_TRUE(face->GetGlyphInfo('Q', paths, metrics));
  EXPECT_EQ(metrics.GlyphIndex, 0);
  EXPECT_EQ(paths.size(), 1u);
}

TEST(NativeFont, MetricsPastTheLongEntriesShareTheLastAdvance) {
  TTestFont font;
  // Only glyphs 0 and 1 keep an advance of their own. Glyph 4 takes that of glyph 1, the space,
  // which is 250; glyph 5 does not exist in a font of five.
  font.NumLongHorMets = 2;
  const auto face = Load(font);
  ASSERT_TRUE(face->IsValid());
  TTTFFontTableHmtx hmtx;
  ASSERT_TRUE(face->GetHorzMetrics(4, hmtx));
  EXPECT_EQ(hmtx.AdvanceWidth, 250);
  EXPECT_FALSE(face->GetHorzMetrics(5, hmtx)) << "past the table";
}

TEST(NativeFont, ShortLocaOffsetsAreHalved) {
  TTestFont font;
  // Format 0 stores half of each byte offset. 'm' is the last glyph, so a reader that forgot to
  // double would look in the wrong place.
  font.IndexToLocFmt = 0;
  const auto face = Load(font);
  TPathsD paths;
  TGlyphMetrics metrics;
  ASSERT_TRUE(face->GetGlyphInfo('m', paths, metrics));
  EXPECT_EQ(metrics.Bounds, (TRect{50, 0, 750, 500}));
}

TEST(NativeFont, CompositeGlyphsMoveAndScaleComponents) {
  TTestFont font;
  // 5: an accent; 6: "T" with the accent at (100, 800); 7: the accent scaled by 0.5 at
  // point numbers (not moved); 8: the accent scaled by 1.5 and moved by (10, 0).
  font.Glyphs.push_back(SimpleGlyph({{{0, 0}, {0, 50}, {50, 50}}}));
  font.Glyphs.push_back(CompositeGlyph({{2, 0, 0}, {5, 100, 800}}, 50, 0, 550, 850));
  font.Glyphs.push_back(CompositeGlyph({{5, 3, 4, false}}));
  font.Glyphs.push_back(CompositeGlyph({{5, 10, 0, true, 1.5f}}));
  // The four added glyphs, 5 to 8, need advances as well.
  font.Advances.insert(font.Advances.end(), {100, 600, 100, 100});
  const auto face = Load(font);
  ASSERT_TRUE(face->IsValid());
  TPathsEx paths;
  TTTFFontTableGlyf header;
  face->GetGlyphOutline(6, paths, header);
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_EQ(paths[0].size(), 8u);
  // The accent's first point (0, 0) moves by (100, 800), and its third, (50, 50), lands on (150,
  // 850).
  EXPECT_EQ(paths[1][0].Pt, (TPointD{100, 800}));
  EXPECT_EQ(paths[1][2].Pt, (TPointD{150, 850}));
  EXPECT_EQ(header.NumContours, -1) << "the header is the composite's own";
  EXPECT_EQ(header.YMax, 850);
  face->GetGlyphOutline(7, paths, header);
  ASSERT_EQ(paths.size(), 1u);
  // Values given as point numbers are not taken as an offset, so the accent's second point stays
  // at (0, 50) and does not move by (3, 4).
  EXPECT_EQ(paths[0][1].Pt, (TPointD{0, 50}));
  face->GetGlyphOutline(8, paths, header);
  ASSERT_EQ(paths.size(), 1u);
  // Scaling comes first and the offset is not scaled: 50 * 1.5 + 10 = 85, and 50 * 1.5 + 0 = 75.
  EXPECT_EQ(paths[0][2].Pt, (TPointD{85, 75}));
}

TEST(NativeFont, CompositeCyclesAndDeepNestingGiveEmptyGlyphs) {
  TTestFont font;
  font.Glyphs.push_back(CompositeGlyph({{6, 0, 0}}));  // 5 -> 6 -> 5
  font.Glyphs.push_back(CompositeGlyph({{5, 0, 0}}));
  font.Glyphs.push_back(CompositeGlyph({{7, 0, 0}}));  // 7 -> itself
  // Builds a chain: glyph 8 refers to 'T', and each later one to the glyph before it. Glyph 8 + n
  // is therefore nested n + 1 deep, so 8 + MaxCompositeDepth - 1 sits exactly at the limit and the
  // next one is past it.
  for (int g = 8; g < 8 + TFontEngineNativeFont::MaxCompositeDepth + 1; ++g)
    font.Glyphs.push_back(CompositeGlyph({{uint16_t(g == 8 ? 2 : g - 1), 1, 0}}));
  font.Advances.resize(font.Glyphs.size(), 100);
  const auto face = Load(font);
  ASSERT_TRUE(face->IsValid());
  TPathsEx paths;
  TTTFFontTableGlyf header;
  for (int g : {5, 6, 7}) {
    face->GetGlyphOutline(g, paths, header);
    EXPECT_TRUE(paths.empty()) << g;
  }
  face->GetGlyphOutline(8 + TFontEngineNativeFont::MaxCompositeDepth - 1, paths, header);
  EXPECT_EQ(paths.size(), 1u) << "nesting up to the limit is drawn";
  face->GetGlyphOutline(8 + TFontEngineNativeFont::MaxCompositeDepth, paths, header);
  EXPECT_TRUE(paths.empty()) << "one level deeper is not";
}

TEST(NativeFont, OffCurvePointsAreFlattened) {
  TTestFont font;
  // Replaces the missing glyph, which 'Q' draws because no table maps that code. The middle point
  // is off the curve and serves as the control point.
  font.Glyphs[0] = SimpleGlyph({{{0, 0}, {100, 100, false}, {200, 0}}});
  const auto face = Load(font);
  TPathsD paths;
  TGlyphMetrics metrics;
  ASSERT_TRUE(face->GetGlyphInfo('Q', paths, metrics));
  ASSERT_EQ(paths.size(), 1u);
  const TPathD& path = paths[0];
  EXPECT_EQ(path.front(), (TPointD{0, 0}));
  EXPECT_GT(path.size(), 5u);
  // With the control point at (100, 100) the curve is x = 200t, y = 200t(1 - t). Half way that is
  // (100, 50), and the formula agrees: 100 - 100 * 100 / 200 = 50.
  for (const TPointD& p : path) {
    // Every point lies on the parabola y = x - x²/200 of that curve.
    EXPECT_NEAR(p.Y, p.X - p.X * p.X / 200, 1e-9);
  }
  // The path ends on the last stored point; the start is not repeated to close it.
  EXPECT_EQ(path.back(), (TPointD{200, 0}));
}

TEST(NativeFont, Classification) {
  struct TCase {
    const char* what;
    uint32_t isFixedPitch;
    uint16_t advanceI, advanceM;
    int tPoints;
    TFontFamily expected;
  };
  // The rules are tried in order: the fixed-pitch flag, then equal widths of 'i' and 'm', then the
  // number of points in 'T'. The first case has widths of 300 and 800, so only the flag can make
  // it monospace; the last two sit on either side of the limit of 12 points.
  const TCase cases[] = {
      {"fixed pitch in post", 1, 300, 800, 8, TFontFamily::Monospace},
      {"i and m equally wide", 0, 600, 600, 8, TFontFamily::Monospace},
      {"a T of 12 points", 0, 300, 800, 12, TFontFamily::SansSerif},
      {"a T of 13 points", 0, 300, 800, 13, TFontFamily::Serif},
  };
  for (const TCase& c : cases) {
    TTestFont font;
    font.IsFixedPitch = c.isFixedPitch;
    font.Advances[3] = c.advanceI;
    font.Advances[4] = c.advanceM;
    // A plain zigzag: only the number of its points matters here, not the shape.
    TTestContour t;
    for (int i = 0; i < c.tPoints; ++i)
      t.push_back({int16_t(i * 10), int16_t(i % 2 ? 700 : 0)});
    font.Glyphs[2] = SimpleGlyph({t});
    const auto face = Load(font);
    ASSERT_TRUE(face->IsValid()) << c.what;
    EXPECT_EQ(face->FontFamily(), c.expected) << c.what;
  }
  TTestFont withoutT;
  // With no outline for 'T' there are no points to count, and the family stays unknown.
  withoutT.Glyphs[2] = QByteArray();
  EXPECT_EQ(Load(withoutT)->FontFamily(), TFontFamily::Unknown);
}

TEST(NativeFont, KerningPairsOfTheLeftGlyph) {
  TTestFont font;
  // A pair is left glyph, right glyph and value. A glyph reports only the pairs in which it stands
  // on the left, so {3, 2, 10} appears for 'i' and not for 'T', and the space, glyph 1, has none.
  font.Kerning = {{2, 3, -40}, {2, 4, -25}, {3, 2, 10}, {4, 4, 7}};
  const auto face = Load(font);
  TPathsD paths;
  TGlyphMetrics metrics;
  ASSERT_TRUE(face->GetGlyphInfo('T', paths, metrics));
  EXPECT_EQ(metrics.KernList, (TArrayOfTKern{{3, -40}, {4, -25}}));
  ASSERT_TRUE(face->GetGlyphInfo('i', paths, metrics));
  EXPECT_EQ(metrics.KernList, (TArrayOfTKern{{2, 10}}));
  ASSERT_TRUE(face->GetGlyphInfo(' ', paths, metrics));
  EXPECT_TRUE(metrics.KernList.empty());
}

TEST(NativeFont, InvalidFaceGivesNoGlyphs) {
  TFontEngineNativeFont empty;
  TPathsD paths{{{1, 1}}};
  TGlyphMetrics metrics;
  EXPECT_FALSE(empty.IsValid());
  EXPECT_FALSE(empty.GetGlyphInfo('T', paths, metrics));
  // The output is cleared on failure too, so a caller does not draw the glyph it asked for before.
  EXPECT_TRUE(paths.empty());
}

TEST(NativeFont, MissingFileIsAnInvalidFace) {
  // FromFile returns an object even when the file cannot be read, so callers test IsValid() and
  // not the pointer.
  EXPECT_FALSE(TFontEngineNativeFont::FromFile(QStringLiteral("/nonexistent/velmira.ttf"), 0)->IsValid());
}

TEST(NativeFontHelper, ImpliedMidpointsBetweenOffCurvePoints) {
  // The second value of a point is its flag, and 0 means off the curve. Between two such
  // neighbours a quadratic outline has an on-curve point half way: (0, 0) and (10, 0) give (5, 0).
  TPathsEx paths{{{{0, 0}, 0}, {{10, 0}, 0}, {{10, 10}, 0}, {{0, 10}, 0}}};
  InsertImpliedPoints(paths);
  // Four points and three gaps make seven.
  ASSERT_EQ(paths[0].size(), 7u) << "three midpoints, none between the last and the first";
  EXPECT_EQ(paths[0][1].Pt, (TPointD{5, 0}));
  EXPECT_TRUE(IsOnCurve(paths[0][1]));
  EXPECT_EQ(paths[0][3].Pt, (TPointD{10, 5}));
  EXPECT_EQ(paths[0][5].Pt, (TPointD{5, 10}));
  EXPECT_EQ(paths[0][6].Pt, (TPointD{0, 10}));
}

TEST(NativeFontHelper, FlatteningStopsAtTheTolerance) {
  TPathD straight;
  // Only the end point is added. The start is left to the caller, who already has it in the path.
  FlattenQBezier({0, 0}, {0, 0}, {10, 10}, straight);
  EXPECT_EQ(straight, (TPathD{{10, 10}})) << "a control point on an end: a line";
  TPathD coarse, fine;
  // The last argument is the tolerance: a larger one allows a coarser line with fewer points.
  FlattenQBezier({0, 0}, {50, 100}, {100, 0}, coarse, 10);
  FlattenQBezier({0, 0}, {50, 100}, {100, 0}, fine);
  EXPECT_LT(coarse.size(), fine.size());
  EXPECT_EQ(fine.back(), (TPointD{100, 0}));
}

namespace {

// Every face, glyph and character of the data: what a text layer may ask of a damaged file.
void Exercise(const QByteArray& data) {
  for (int32_t faceIndex : {0, 1}) {
    const auto face = TFontEngineNativeFont::FromData(data, faceIndex);
    if (!face->IsValid())
      continue;
    TPathsEx outline;
    TTTFFontTableGlyf header;
    // Goes two past the last glyph, so that indices out of range are asked for as well.
    for (int32_t g = 0; g < face->NumGlyphs() + 2; ++g)
      face->GetGlyphOutline(g, outline, header);
    TPathsD paths;
    TGlyphMetrics metrics;
    // Goes past 0xFF, so that codes beyond a byte table are looked up too.
    for (uint32_t code = 0; code < 0x180; ++code)
      face->GetGlyphInfo(uint16_t(code), paths, metrics);
  }
}

} // namespace

TEST(NativeFontDamage, BrokenFontsAreInvalidOrEmpty) {
  for (const auto& [what, data] : BrokenFonts()) {
    SCOPED_TRACE(what);
    Exercise(data);
    const auto face = TFontEngineNativeFont::FromData(data, 0);
    // rfind with position 0 tests for a prefix. A face without hmtx is left out because it does
    // load; it only gives no glyphs.
    if (what.rfind("missing-", 0) == 0 && what != "missing-hmtx") {
      EXPECT_FALSE(face->IsValid());
    }
    // These faults must already stop the load. Other broken fonts may load and fail glyph by
    // glyph.
    for (const char* invalid : {"num-tables-ffff", "cff-outlines", "units-per-em-0", "long-metrics-0",
                                "cmap-segcount-0", "num-fonts-ffffffff"})
      if (what == invalid) {
        EXPECT_FALSE(face->IsValid());
        EXPECT_EQ(face->FontFormat(), TFontFormat::Invalid);
      }
  }
}

TEST(NativeFontDamage, DamagedGlyphsComeBackEmpty) {
  const auto glyphsOf = [](const std::string& name) {
    for (const auto& [what, data] : BrokenFonts())
      if (what == name)
        return TFontEngineNativeFont::FromData(data, 0);
    // An unknown name gives null, which the ASSERT after each lookup catches before the face is
    // used.
    return std::unique_ptr<TFontEngineNativeFont>();
  };
  TPathsEx outline;
  TTTFFontTableGlyf header;
  auto face = glyphsOf("flag-repeat-past-points");
  ASSERT_TRUE(face && face->IsValid());
  face->GetGlyphOutline(0, outline, header);
  EXPECT_TRUE(outline.empty());
  face->GetGlyphOutline(2, outline, header);
  EXPECT_EQ(outline.size(), 1u) << "the other glyphs are intact";

  face = glyphsOf("composite-cycles");
  ASSERT_TRUE(face && face->IsValid());
  for (int g : {2, 3, 4}) {
    face->GetGlyphOutline(g, outline, header);
    EXPECT_TRUE(outline.empty()) << g;
  }

  // A limit on nesting does not bound the work alone: when each level names several components,
  // their number multiplies from level to level. The count therefore has a limit of its own.
  face = glyphsOf("composite-fan-out");
  ASSERT_TRUE(face && face->IsValid());
  face->GetGlyphOutline(6, outline, header);
  EXPECT_TRUE(outline.empty()) << "more components than a glyph may have";

  face = glyphsOf("kern-pairs-past-end");
  ASSERT_TRUE(face && face->IsValid()) << "kerning is optional";
  EXPECT_TRUE(face->KernTable().empty());

  face = glyphsOf("missing-hmtx");
  ASSERT_TRUE(face && face->IsValid());
  TPathsD paths;
  TGlyphMetrics metrics;
  EXPECT_FALSE(face->GetGlyphInfo('T', paths, metrics)) << "no metrics, no glyph";

  face = glyphsOf("cmap-range-offset-past-end");
  ASSERT_TRUE(face && face->IsValid());
  // The lookup that would read behind the table answers with the missing glyph.
  EXPECT_EQ(face->GlyphIndex('T'), 0);
}

TEST(NativeFontHelper, OutlinesFlatteningBeyondTheLimitGiveNothing) {
  TPathEx zigzag;
  // Even points are off the curve and odd ones on it, with coordinates 60000 units apart, so each
  // of the 2000 curves needs many line segments.
  for (int i = 0; i < 4000; ++i)
    zigzag.push_back({{double(i % 2 ? 30000 : -30000), double(i % 4 < 2 ? 30000 : -30000)}, uint8_t(i % 2)});
  const TPathsD flat = FlattenContours({zigzag});
  // Past the limit the whole result is dropped, not cut short.
  EXPECT_TRUE(flat.empty());
  // The same shape with only 40 points stays under the limit, so it is the amount of output that
  // counts.
  zigzag.resize(40);
  EXPECT_EQ(FlattenContours({zigzag}).size(), 1u);
}
