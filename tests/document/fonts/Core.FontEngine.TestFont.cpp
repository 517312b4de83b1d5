/*
 * Writes TrueType faces as big-endian bytes in memory, whole or deliberately damaged. The glyph
 * and cmap encoders return finished subtables, which a TTestFont keeps in public fields until
 * Build lays them out as tables behind a directory. Build derives its counts and offsets from
 * those fields, so a test changes a field first and builds afterwards. BuildCollection joins built
 * faces behind one header, and BrokenFonts either sets unusual fields or patches finished bytes,
 * finding the place through TableDirectory.
 */
#include "tests/document/fonts/Core.FontEngine.TestFont.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>

namespace {

void U8(QByteArray& b, uint8_t v) { b.append(char(v)); }
void U16(QByteArray& b, uint16_t v) {
  b.append(char(v >> 8));
  b.append(char(v & 0xFF));
}
void U32(QByteArray& b, uint32_t v) {
  U16(b, uint16_t(v >> 16));
  U16(b, uint16_t(v & 0xFFFF));
}
void Pad4(QByteArray& b) {
  while (b.size() % 4)
    b.append('\0');
}
// Signed fixed point with 14 fraction bits: 1.0 becomes 0x4000 and -0.5 becomes 0xE000. The format
// covers -2 up to just below 2.
uint16_t F2Dot14(float v) { return uint16_t(int16_t(std::lround(v * 16384.0f))); }

// The corners run up the left side first, which is clockwise with y up, the direction TrueType
// uses for filled outlines.
QByteArray BoxGlyph(int16_t x0, int16_t y0, int16_t x1, int16_t y1) {
  return SimpleGlyph({{{x0, y0}, {x0, y1}, {x1, y1}, {x1, y0}}});
}

} // namespace

QByteArray Utf16BE(const QString& text) {
  QByteArray b;
  for (QChar c : text)
    U16(b, c.unicode());
  return b;
}

QByteArray SimpleGlyph(const std::vector<TTestContour>& contours) {
  QByteArray b;
  // The bounds start inverted so that the first point replaces both ends.
  int16_t xMin = INT16_MAX, yMin = INT16_MAX, xMax = INT16_MIN, yMax = INT16_MIN;
  std::vector<TTestPoint> points;
  for (const TTestContour& c : contours)
    for (const TTestPoint& p : c) {
      points.push_back(p);
      xMin = std::min(xMin, p.X), yMin = std::min(yMin, p.Y);
      xMax = std::max(xMax, p.X), yMax = std::max(yMax, p.Y);
    }
  // Without points the inverted start values would be written as the bounds.
  if (points.empty())
    xMin = yMin = xMax = yMax = 0;
  U16(b, uint16_t(contours.size()));
  for (int16_t v : {xMin, yMin, xMax, yMax})
    U16(b, uint16_t(v));
  // The format stores the index of a contour's last point, not its size, so the count starts one
  // below zero: contours of 4 and 3 points give 3 and 6.
  int end = -1;
  for (const TTestContour& c : contours) {
    end += int(c.size());
    U16(b, uint16_t(end));
  }
  U16(b, 0);  // no instructions
  std::vector<uint8_t> flags;
  QByteArray xs, ys;
  // Coordinates are stored as differences from the point before, across contour ends too; the
  // first point counts from the origin.
  int16_t lastX = 0, lastY = 0;
  for (const TTestPoint& p : points) {
    uint8_t flag = p.On ? 1 : 0;
    // The same bit has two meanings. With the short bit it is the sign of a one-byte difference;
    // without it, it says the coordinate repeats and takes no bytes. For a first point (50, 0) x
    // adds 0x12 and the byte 50, y adds 0x20 and nothing, so an on-curve flag ends as 0x33.
    const auto coord = [&](int delta, uint8_t shortBit, uint8_t sameBit, QByteArray& out) {
      if (delta == 0) {
        flag |= sameBit;
      } else if (std::abs(delta) < 256) {
        flag |= shortBit | (delta > 0 ? sameBit : 0);
        U8(out, uint8_t(std::abs(delta)));
      } else {
        U16(out, uint16_t(int16_t(delta)));
      }
    };
    coord(p.X - lastX, 0x02, 0x10, xs);
    coord(p.Y - lastY, 0x04, 0x20, ys);
    lastX = p.X, lastY = p.Y;
    flags.push_back(flag);
  }
  // Equal neighbouring flags fold into one flag with the repeat bit and a count of the further
  // copies: three equal flags become the flag and a 2. The count is one byte, hence at most 256
  // flags in a run.
  for (std::size_t i = 0; i < flags.size();) {
    std::size_t run = 1;
    while (i + run < flags.size() && flags[i + run] == flags[i] && run < 256)
      ++run;
    if (run > 1) {
      U8(b, flags[i] | 0x08);
      U8(b, uint8_t(run - 1));
    } else {
      U8(b, flags[i]);
    }
    i += run;
  }
  // The reader finds the y values by walking the flags over the x values, so the two arrays must
  // not be interleaved.
  b.append(xs);
  b.append(ys);
  return b;
}

// The bounds are written as given, not worked out from the components; the defaults leave them
// zero.
QByteArray CompositeGlyph(const std::vector<TTestComponent>& components, int16_t xMin, int16_t yMin, int16_t xMax,
                          int16_t yMax) {
  QByteArray b;
  // A contour count of -1 is what marks a glyph as composite.
  U16(b, uint16_t(-1));
  for (int16_t v : {xMin, yMin, xMax, yMax})
    U16(b, uint16_t(v));
  for (std::size_t i = 0; i < components.size(); ++i) {
    const TTestComponent& c = components[i];
    // Both arguments are written as 16-bit words, which this bit announces. Two unscaled offset
    // components get the flags 0x0023 and 0x0003: the first adds 0x0020 for "more follow", and its
    // absence ends the list.
    uint16_t flags = 0x0001;
    if (c.ArgsAreXY)
      flags |= 0x0002;
    if (c.Scale != 0)
      flags |= 0x0008;
    if (i + 1 < components.size())
      flags |= 0x0020;
    U16(b, flags);
    U16(b, c.Glyph);
    U16(b, uint16_t(c.Dx));
    U16(b, uint16_t(c.Dy));
    if (c.Scale != 0)
      U16(b, F2Dot14(c.Scale));
  }
  return b;
}

// Segments are written in the order given, and the format wants them by rising End.
QByteArray CmapFormat4(const std::vector<TTestSegment>& segments) {
  std::vector<TTestSegment> segs = segments;
  // Delta 1 takes 0xFFFF round to glyph 0 in 16-bit arithmetic, so the closing segment maps to the
  // missing glyph.
  segs.push_back({0xFFFF, 0xFFFF, 1, {}});
  const uint16_t segCount = uint16_t(segs.size());
  QByteArray b;
  U16(b, 4);
  U16(b, 0);  // length, set below
  U16(b, 0);
  U16(b, uint16_t(segCount * 2));
  U16(b, 0), U16(b, 0), U16(b, 0);
  for (const TTestSegment& s : segs)
    U16(b, s.End);
  U16(b, 0);
  for (const TTestSegment& s : segs)
    U16(b, s.Start);
  for (const TTestSegment& s : segs)
    U16(b, uint16_t(s.Delta));
  std::vector<uint16_t> glyphArray;
  for (std::size_t i = 0; i < segs.size(); ++i) {
    if (segs[i].Glyphs.empty()) {
      U16(b, 0);
      continue;
    }
    // The offset counts from its own place in the array: first over the range offsets from here to
    // the end, then over glyph entries of earlier segments. With one listed segment and the
    // closing one, the first value is 2 * (2 - 0) + 0 = 4.
    U16(b, uint16_t(2 * (segCount - i) + 2 * glyphArray.size()));
    glyphArray.insert(glyphArray.end(), segs[i].Glyphs.begin(), segs[i].Glyphs.end());
  }
  for (uint16_t g : glyphArray)
    U16(b, g);
  // The length is known only now, so it replaces the zero written at bytes 2 and 3.
  b[2] = char(b.size() >> 8);
  b[3] = char(b.size() & 0xFF);
  return b;
}

QByteArray CmapFormat0(const std::map<uint8_t, uint8_t>& map) {
  QByteArray b;
  U16(b, 0);
  // Six header bytes and one glyph byte for each of the 256 codes; codes absent from the map get
  // glyph 0.
  U16(b, 262);
  U16(b, 0);
  for (int code = 0; code < 256; ++code) {
    const auto it = map.find(uint8_t(code));
    U8(b, it == map.end() ? 0 : it->second);
  }
  return b;
}

QByteArray CmapFormat12(uint32_t start, uint32_t end, uint32_t glyph) {
  QByteArray b;
  U16(b, 12);
  U16(b, 0);
  // A 16-byte header and one 12-byte group.
  U32(b, 28);
  U32(b, 0);
  U32(b, 1);
  U32(b, start), U32(b, end), U32(b, glyph);
  return b;
}

TTestFont::TTestFont() {
  SetFamily(QStringLiteral("Test Sans"));
  // Space is an empty array, so its two loca offsets are equal, which is how a glyph without an
  // outline is stored.
  Glyphs = {BoxGlyph(50, 0, 450, 700), QByteArray(),
            SimpleGlyph({{{250, 0}, {250, 650}, {50, 650}, {50, 700}, {550, 700}, {550, 650}, {350, 650}, {350, 0}}}),
            BoxGlyph(100, 0, 200, 500), BoxGlyph(50, 0, 750, 500)};
  Advances = {500, 250, 600, 300, 800};
  // The delta is added to the code to give the glyph: for a space 1 - 32 = -31, and 32 - 31 = 1.
  // The codes stand in rising order, as the format requires.
  Cmaps = {{3, 1, CmapFormat4({{' ', ' ', int16_t(1 - ' ')}, {'T', 'T', int16_t(2 - 'T')}, {'i', 'i', int16_t(3 - 'i')},
                               {'m', 'm', int16_t(4 - 'm')}})}};
}

// Replaces whatever names were there with one Windows English record of name ID 1, the family.
void TTestFont::SetFamily(const QString& family) { Names = {{3, 1, 0x409, 1, Utf16BE(family)}}; }

QByteArray TTestFont::Build(uint32_t base) const {
  // Starting from Extra means a generated table replaces an extra one of the same tag. The map
  // also keeps the tags sorted, as the directory needs them.
  std::map<std::string, QByteArray> tables = Extra;
  // An explicit NumGlyphs changes the count in maxp alone; glyf and loca still follow Glyphs.
  const uint16_t glyphCount = uint16_t(NumGlyphs >= 0 ? NumGlyphs : int(Glyphs.size()));
  {
    QByteArray b;
    U16(b, 0);
    U16(b, uint16_t(Names.size()));
    U16(b, uint16_t(6 + 12 * Names.size()));
    QByteArray strings;
    for (const TTestName& n : Names) {
      U16(b, n.Platform), U16(b, n.Encoding), U16(b, n.Language), U16(b, n.NameID);
      U16(b, uint16_t(n.Bytes.size()));
      U16(b, uint16_t(strings.size()));
      strings.append(n.Bytes);
    }
    tables["name"] = b + strings;
  }
  QByteArray glyf, loca;
  // One step past the last glyph, because a glyph's length is the next offset minus its own: five
  // glyphs need six offsets.
  for (std::size_t g = 0; g <= Glyphs.size(); ++g) {
    // The short form stores half the offset, which loses nothing because the padding keeps each
    // glyph start a multiple of four.
    if (IndexToLocFmt)
      U32(loca, uint32_t(glyf.size()));
    else
      U16(loca, uint16_t(glyf.size() / 2));
    if (g < Glyphs.size()) {
      glyf.append(Glyphs[g]);
      Pad4(glyf);
    }
  }
  tables["glyf"] = glyf;
  tables["loca"] = loca;
  {
    QByteArray b;
    U16(b, 1), U16(b, 0), U32(b, 0x00010000), U32(b, 0), U32(b, 0x5F0F3CF5), U16(b, 0), U16(b, UnitsPerEm);
    U32(b, 0), U32(b, 0), U32(b, 0), U32(b, 0);
    U16(b, 0), U16(b, uint16_t(-200)), U16(b, 1000), U16(b, 800);
    U16(b, MacStyle), U16(b, 8), U16(b, 2), U16(b, uint16_t(IndexToLocFmt)), U16(b, 0);
    tables["head"] = b;
  }
  // The default follows Advances, not Glyphs, so a test that adds a glyph also adds its advance.
  const uint16_t longMets = uint16_t(NumLongHorMets >= 0 ? NumLongHorMets : int(Advances.size()));
  {
    QByteArray b;
    U32(b, 0x00010000), U16(b, 800), U16(b, uint16_t(-200)), U16(b, 0), U16(b, 1000);
    for (int i = 0; i < 6; ++i)
      U16(b, 0);
    U32(b, 0), U32(b, 0), U16(b, 0), U16(b, longMets);
    tables["hhea"] = b;
  }
  {
    QByteArray b;
    U32(b, uint32_t(std::lround(MaxpVersion * 65536.0f))), U16(b, glyphCount);
    b.append(QByteArray(26, '\0'));
    tables["maxp"] = b;
  }
  {
    QByteArray b;
    for (std::size_t g = 0; g < Advances.size(); ++g) {
      // Glyphs from longMets on get just a side bearing and share the last advance. Two long
      // metrics out of five give 2 * 4 + 3 * 2 = 14 bytes.
      if (g < longMets)
        U16(b, Advances[g]);
      U16(b, 0);
    }
    tables["hmtx"] = b;
  }
  {
    QByteArray b;
    U16(b, 0);
    U16(b, uint16_t(Cmaps.size()));
    // Subtable offsets count from the start of cmap, behind the 4-byte header and the 8-byte
    // records; with one record the first is 12.
    uint32_t offset = uint32_t(4 + 8 * Cmaps.size());
    QByteArray subtables;
    for (const TTestCmap& c : Cmaps) {
      U16(b, c.Platform), U16(b, c.Encoding), U32(b, offset + uint32_t(subtables.size()));
      subtables.append(c.Subtable);
    }
    tables["cmap"] = b + subtables;
  }
  if (!Kerning.empty()) {
    QByteArray b;
    // The subtable length covers its 14 header bytes and 6 for each pair, so two pairs give 26.
    // The pair count lands at byte 10 of the table, where BrokenFonts patches it.
    U16(b, 0), U16(b, 1), U16(b, 0), U16(b, uint16_t(14 + 6 * Kerning.size())), U16(b, 1);
    U16(b, uint16_t(Kerning.size())), U16(b, 0), U16(b, 0), U16(b, 0);
    for (const TKernPair& k : Kerning)
      U16(b, k.Left), U16(b, k.Right), U16(b, uint16_t(k.Value));
    tables["kern"] = b;
  }
  if (HasPost) {
    QByteArray b;
    U16(b, 3), U16(b, 0), U32(b, 0), U16(b, uint16_t(-100)), U16(b, 50), U32(b, IsFixedPitch);
    b.append(QByteArray(16, '\0'));
    tables["post"] = b;
  }
  // Comes last, so it also removes tables that came from Extra.
  for (const std::string& tag : Omit)
    tables.erase(tag);

  QByteArray out;
  U32(out, 0x00010000);
  U16(out, uint16_t(tables.size()));
  U16(out, 0), U16(out, 0), U16(out, 0);
  // Offsets are absolute in the final file: the nine tables of a default face start at 12 + 16 * 9
  // = 156, plus base.
  uint32_t offset = base + 12 + 16 * uint32_t(tables.size());
  QByteArray data;
  for (const auto& [tag, bytes] : tables) {
    out.append(QByteArray::fromStdString(tag).leftJustified(4, ' ', true));
    U32(out, 0);
    U32(out, offset + uint32_t(data.size()));
    // The length leaves out the padding added below, which just brings the next table to a
    // multiple of four.
    U32(out, uint32_t(bytes.size()));
    data.append(bytes);
    Pad4(data);
  }
  return out + data;
}

QByteArray BuildCollection(const std::vector<TTestFont>& faces) {
  QByteArray header;
  U32(header, 0x74746366);
  U32(header, 0x00010000);
  U32(header, uint32_t(faces.size()));
  // The faces start behind the 12-byte header and one offset each. Build receives the same
  // position, since table offsets inside a collection count from the start of the file: with two
  // faces the first lies at 20.
  uint32_t base = 12 + 4 * uint32_t(faces.size());
  QByteArray body;
  for (const TTestFont& face : faces) {
    U32(header, base + uint32_t(body.size()));
    body.append(face.Build(base + uint32_t(body.size())));
    Pad4(body);
  }
  return header + body;
}

// Expects one built face starting at byte 0, not a collection, and does no size checks.
std::vector<TTestTableEntry> TableDirectory(const QByteArray& font) {
  // The casts to uint8_t matter where char is signed: a byte of 0xFF would otherwise spread its
  // sign over the high byte.
  const auto u16 = [&](int at) { return uint16_t(uint8_t(font[at]) << 8 | uint8_t(font[at + 1])); };
  const auto u32 = [&](int at) { return uint32_t(u16(at)) << 16 | u16(at + 2); };
  std::vector<TTestTableEntry> entries;
  for (int i = 0; i < u16(4); ++i) {
    const int at = 12 + 16 * i;
    entries.push_back({font.mid(at, 4).toStdString(), u32(at + 8), u32(at + 12)});
  }
  return entries;
}

namespace {

void Put32(QByteArray& b, qsizetype at, uint32_t v) {
  for (int i = 0; i < 4; ++i)
    b[at + i] = char(v >> (24 - 8 * i));
}

// The directory position of a table's record.
qsizetype RecordOf(const QByteArray& font, const std::string& tag) {
  const std::vector<TTestTableEntry> entries = TableDirectory(font);
  for (std::size_t i = 0; i < entries.size(); ++i)
    if (entries[i].Tag == tag)
      return qsizetype(12 + 16 * i);
  return -1;
}

// Adds kerning and a composite glyph 5 made from "T" and "i", so that damage can reach those
// readers too.
TTestFont Kerned() {
  TTestFont font;
  font.Kerning = {{2, 3, -40}, {2, 4, -25}};
  font.Glyphs.push_back(CompositeGlyph({{2, 0, 0}, {3, 100, 800}}));
  font.Advances.push_back(600);
  return font;
}

} // namespace

std::vector<std::pair<std::string, QByteArray>> BrokenFonts() {
  std::vector<std::pair<std::string, QByteArray>> result;
  const QByteArray good = Kerned().Build();
  for (const TTestTableEntry& e : TableDirectory(good)) {
    // Tables lie in tag order, so this cut also loses the ones behind; the next case lacks just
    // the table's last byte.
    result.push_back({"truncated-at-" + e.Tag, good.left(e.Offset)});
    result.push_back({"truncated-inside-" + e.Tag, good.left(e.Offset + e.Length - 1)});
    QByteArray past = good;
    // Within a directory record the offset is at byte 8 and the length at byte 12.
    Put32(past, RecordOf(good, e.Tag) + 8, uint32_t(good.size()) + 16);
    result.push_back({"offset-past-end-" + e.Tag, past});
    QByteArray wrapping = good;
    // In 32 bits 0xFFFFFFF0 + 0x20 wraps to 0x10, so a bounds test on the plain sum would take the
    // table as lying inside the file.
    Put32(wrapping, RecordOf(good, e.Tag) + 8, 0xFFFFFFF0u);
    Put32(wrapping, RecordOf(good, e.Tag) + 12, 0x20);
    result.push_back({"offset-length-overflow-" + e.Tag, wrapping});
  }
  QByteArray manyTables = good;
  // Bytes 4 and 5 hold the table count; 65535 records would need over a megabyte.
  manyTables[4] = char(0xFF), manyTables[5] = char(0xFF);
  result.push_back({"num-tables-ffff", manyTables});
  for (const char* tag : {"name", "head", "hhea", "maxp", "loca", "cmap", "hmtx", "glyf"}) {
    TTestFont font = Kerned();
    font.Omit.insert(tag);
    result.push_back({std::string("missing-") + tag, font.Build()});
  }
  {
    TTestFont font = Kerned();
    font.Omit.insert("glyf");
    font.Omit.insert("loca");
    font.Extra["CFF "] = QByteArray(64, '\x01');
    font.MaxpVersion = 0.5f;
    result.push_back({"cff-outlines", font.Build()});
  }
  {
    TTestFont font = Kerned();
    font.NumGlyphs = 0;
    result.push_back({"num-glyphs-0", font.Build()});
  }
  {
    TTestFont font = Kerned();
    font.UnitsPerEm = 0;
    result.push_back({"units-per-em-0", font.Build()});
  }
  {
    TTestFont font = Kerned();
    // Then hmtx holds bearings alone, with no advance for the glyphs to share.
    font.NumLongHorMets = 0;
    result.push_back({"long-metrics-0", font.Build()});
  }
  {
    QByteArray font = good;
    const TTestTableEntry loca = [&] {
      for (const TTestTableEntry& e : TableDirectory(good))
        if (e.Tag == "loca")
          return e;
      return TTestTableEntry{};
    }();
    // Reverse the glyph offsets.
    const int count = int(loca.Length / 4);
    // Seven 4-byte offsets, so three pairs swap and the middle one stays. Falling offsets make a
    // glyph's end lie before its start.
    for (int i = 0; i < count / 2; ++i)
      for (int k = 0; k < 4; ++k)
        std::swap(font[loca.Offset + 4 * i + k], font[loca.Offset + 4 * (count - 1 - i) + k]);
    result.push_back({"loca-out-of-order", font});
  }
  {
    TTestFont font = Kerned();
    QByteArray glyph = SimpleGlyph({{{0, 0}, {0, 10}, {10, 10}}});
    // The flags start after the header (10), one end point (2) and the instruction length (2).
    glyph[14] = char(0x01 | 0x08);
    // The repeat count makes the first flag stand for 201 points where the glyph has three.
    glyph.insert(15, char(200));
    font.Glyphs[0] = glyph;
    result.push_back({"flag-repeat-past-points", font.Build()});
  }
  {
    TTestFont font = Kerned();
    // Glyph 2 contains itself, while 3 and 4 contain each other; the composite glyph 5 leads into
    // both cycles.
    font.Glyphs[2] = CompositeGlyph({{2, 0, 0}});
    font.Glyphs[3] = CompositeGlyph({{4, 0, 0}});
    font.Glyphs[4] = CompositeGlyph({{3, 0, 0}});
    result.push_back({"composite-cycles", font.Build()});
  }
  {
    // Each level repeats the next 200 times and the last is the empty space glyph: no points,
    // but 200^4 components.
    TTestFont font = Kerned();
    // The size is read before the push, so size + 1 is the glyph of the next level: glyph 6 refers
    // to 7, and glyph 9 to the space.
    for (uint16_t level = 0; level < 4; ++level)
      font.Glyphs.push_back(CompositeGlyph(std::vector<TTestComponent>(
          200, TTestComponent{uint16_t(level == 3 ? 1 : font.Glyphs.size() + 1), 0, 0})));
    font.Advances.resize(font.Glyphs.size(), 100);
    result.push_back({"composite-fan-out", font.Build()});
  }
  {
    TTestFont font = Kerned();
    QByteArray cmap = CmapFormat4({});
    // Bytes 6 and 7 hold twice the segment count; the arrays behind them stay.
    cmap[6] = 0, cmap[7] = 0;
    font.Cmaps = {{3, 1, cmap}};
    result.push_back({"cmap-segcount-0", font.Build()});
  }
  {
    QByteArray font = good;
    // Byte 10 is the high half of the pair count, so 2 becomes 0x7F02, or 32514.
    for (const TTestTableEntry& e : TableDirectory(good))
      if (e.Tag == "kern")
        font[e.Offset + 10] = char(0x7F);  // nPairs far beyond the table
    result.push_back({"kern-pairs-past-end", font});
  }
  {
    QByteArray ttc = BuildCollection({Kerned(), Kerned()});
    Put32(ttc, 8, 0xFFFFFFFFu);
    result.push_back({"num-fonts-ffffffff", ttc});
  }
  {
    TTestFont font = Kerned();
    // The last six bytes are two range offsets and one glyph entry, so the byte six from the end
    // is the high half of the first offset: 0x0004 becomes 0x7F04.
    QByteArray cmap = CmapFormat4({{'T', 'T', 0, {2}}});
    // idRangeOffset pointing far past the table.
    cmap[cmap.size() - 6] = char(0x7F);
    font.Cmaps = {{3, 1, cmap}};
    result.push_back({"cmap-range-offset-past-end", font.Build()});
  }
  return result;
}

TTestFont StyledFace(const QString& family, uint16_t macStyle) {
  TTestFont font;
  font.SetFamily(family);
  font.MacStyle = macStyle;
  return font;
}

QString WriteFontFile(const QString& dir, const QString& name, const QByteArray& bytes) {
  const QString path = QDir(dir).filePath(name);
  QFile file(path);
  // If the file cannot be opened nothing is written, and the path is still returned.
  if (file.open(QIODevice::WriteOnly))
    file.write(bytes);
  return path;
}
