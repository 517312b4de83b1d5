/*
 * Loads one TrueType face into memory and decodes its glyphs on demand. Every load goes through
 * LoadFace, which keeps the whole font's bytes in FStream and lets LoadTables parse the directory
 * and the small tables; if that fails, Reset leaves an empty, invalid face. Advance widths and
 * outlines are not parsed up front: each request makes its own reader over FStream and enters the
 * table it needs. GetGlyphInfo joins the steps, from character to glyph number to metrics, raw
 * outline, polygons and kerning.
 */
#include "document/fonts/Core.FontEngine.Native.Font.h"

#include "core/Core.FileStream.h"
#include "document/fonts/Core.FontEngine.Native.Font.Collection.h"
#include "document/fonts/Core.FontEngine.Native.StreamHelper.h"

#include <QFileInfo>
#include <algorithm>

namespace {

// Packs four characters with the first in the highest byte, the form in which ReadCardinal
// delivers a tag: "head" becomes 0x68656164. The array size 5 includes the terminating zero, so a
// literal of another length does not compile.
constexpr uint32_t Tag(const char (&s)[5]) {
  return uint32_t(uint8_t(s[0])) << 24 | uint32_t(uint8_t(s[1])) << 16 | uint32_t(uint8_t(s[2])) << 8 |
         uint32_t(uint8_t(s[3]));
}

// Must keep the order of TTableIndex: the position of a tag here is the slot LoadTables fills in
// FTblIdxes and EnterTable looks up.
constexpr uint32_t TableTags[] = {Tag("name"), Tag("head"), Tag("hhea"), Tag("cmap"), Tag("maxp"),
                                  Tag("loca"), Tag("glyf"), Tag("hmtx"), Tag("kern"), Tag("post")};
constexpr uint32_t HeadMagic = 0x5F0F3CF5;
constexpr uint16_t NameFamily = 1;
constexpr uint16_t LanguageUSEnglish = 0x409;

// Glyph flags.
constexpr uint8_t FlagRepeat = 0x08;
constexpr uint8_t FlagXShort = 0x02, FlagYShort = 0x04, FlagXSame = 0x10, FlagYSame = 0x20;
// Component flags.
constexpr uint16_t ArgsAreWords = 0x0001, ArgsAreXY = 0x0002, HaveScale = 0x0008, MoreComponents = 0x0020,
                   HaveXYScale = 0x0040, HaveTwoByTwo = 0x0080;

// Reads from byte 0 wherever the stream stands, because the table offsets in a font file count
// from the start of the file. The stream's position is put back afterwards.
QByteArray ReadWholeStream(TStream& stream) {
  const int64_t size = stream.Size();
  const int64_t position = stream.Position();
  QByteArray data(qsizetype(size), Qt::Uninitialized);
  stream.SetPosition(0);
  // In chunks of 1 MiB, so that a stream that cannot hand over all at once still works.
  constexpr int64_t Chunk = 1 << 20;
  // A stream of 2.5 MiB takes three reads, the last one cut to the remaining half; an empty stream
  // takes none.
  for (int64_t done = 0; done < size; done += Chunk)
    stream.ReadBuffer(data.data() + done, std::min(Chunk, size - done));
  stream.SetPosition(position);
  return data;
}

} // namespace

TFontEngineNativeFont::TFontEngineNativeFont() { Reset(); }

TFontEngineNativeFont::TFontEngineNativeFont(TStream& stream) {
  Reset();
  const int64_t position = stream.Position();
  LoadFace(ReadWholeStream(stream), position);
}

TFontEngineNativeFont::TFontEngineNativeFont(TStream& stream, int32_t faceIndex) {
  Reset();
  const int64_t position = stream.Position();
  const QByteArray data = ReadWholeStream(stream);
  TFontReader reader(reinterpret_cast<const uint8_t*>(data.constData()), data.size());
  reader.Seek(position);
  const std::vector<uint32_t> offsets = ReadFaceOffsets(reader);
  // An index outside the list skips the load, so the object stays as Reset left it and IsValid
  // answers false.
  if (faceIndex >= 0 && std::size_t(faceIndex) < offsets.size())
    LoadFace(data, offsets[std::size_t(faceIndex)]);
}

TFontEngineNativeFont::TFontEngineNativeFont(const QByteArray& data, int64_t position) {
  Reset();
  LoadFace(data, position);
}

std::unique_ptr<TFontEngineFont> TFontEngineNativeFont::FromFile(const QString& fileName, int32_t faceIndex) {
  if (!QFileInfo::exists(fileName))
    return std::make_unique<TFontEngineNativeFont>();
  // The stream is needed only during construction: the font keeps its own copy of the bytes, so
  // the file is closed on return.
  TFileStream file(fileName, TFileMode::Read);
  return std::make_unique<TFontEngineNativeFont>(file, faceIndex);
}

// The faces made from the same array share its bytes through Qt's implicit sharing; a face index
// out of range gives an invalid font, not an error.
std::unique_ptr<TFontEngineNativeFont> TFontEngineNativeFont::FromData(const QByteArray& data, int32_t faceIndex) {
  TFontReader reader(reinterpret_cast<const uint8_t*>(data.constData()), data.size());
  const std::vector<uint32_t> offsets = ReadFaceOffsets(reader);
  if (faceIndex < 0 || std::size_t(faceIndex) >= offsets.size())
    return std::make_unique<TFontEngineNativeFont>();
  return std::make_unique<TFontEngineNativeFont>(data, offsets[std::size_t(faceIndex)]);
}

bool TFontEngineNativeFont::IsValid() const { return FFontFormat == TFontFormat::TrueType; }

// The units per em live only in the head table and are merged in here; ReadName and ReadHead fill
// the rest of FFontInfo.
TFontInfo TFontEngineNativeFont::FontInfo() const {
  TFontInfo info = FFontInfo;
  info.UnitsPerEm = FTblHead.UnitsPerEm;
  return info;
}

// Each constructor must run this before it loads anything: FTblIdxes has no initializer, and its
// -1 entries are what marks a table as absent.
void TFontEngineNativeFont::Reset() {
  FStream.clear();
  FFontInfo = {};
  FFontFormat = TFontFormat::Invalid;
  FFontFamily = TFontFamily::Unknown;
  FFontWeight = 0;
  FTables.clear();
  FTblIdxes.fill(-1);
  FTblName = {};
  FTblHead = {};
  FTblHhea = {};
  FTblCmap = {};
  FTblMaxp = {};
  FTblPost = {};
  FTblLoca2.clear();
  FTblLoca4.clear();
  FCmapTblRecs.clear();
  FCmapFormat.clear();
  FKernTable.clear();
}

void TFontEngineNativeFont::LoadFace(const QByteArray& data, int64_t position) {
  // Stored before the reader is made, since the reader works on the bytes of FStream.
  FStream = data;
  TFontReader reader(reinterpret_cast<const uint8_t*>(FStream.constData()), FStream.size());
  bool loaded = false;
  try {
    reader.Seek(position);
    loaded = LoadTables(reader);
  } catch (const EFontFormatError&) {
    loaded = false;
  }
  // Damage shows up either as false or as an EFontFormatError from a read; both end here, so no
  // half-loaded tables remain and the bytes are released too.
  if (!loaded)
    Reset();
}

bool TFontEngineNativeFont::LoadTables(TFontReader& reader) {
  if (reader.Left() <= 12)
    return false;
  const uint32_t version = reader.ReadCardinal();
  const uint16_t numTables = reader.ReadWord();
  reader.Skip(6);  // searchRange, entrySelector, rangeShift
  if (version != 0x00010000 && version != Tag("true"))
    return false;
  // A directory entry is four 32-bit fields, 16 bytes: 12 tables take 192 bytes, and more must
  // follow, as the tables themselves cannot be empty space.
  if (reader.Left() <= int64_t(numTables) * 16)
    return false;
  FTables.resize(numTables);
  for (uint16_t i = 0; i < numTables; ++i) {
    TTTFFontTable& table = FTables[i];
    table.Tag = reader.ReadCardinal();
    table.CheckSum = reader.ReadCardinal();
    table.Offset = reader.ReadCardinal();
    table.Length = reader.ReadCardinal();
    // Unknown tags stay in FTables without a slot. If a tag occurs twice, the later entry wins.
    for (int t = 0; t < tiCount; ++t)
      if (table.Tag == TableTags[t])
        FTblIdxes[std::size_t(t)] = i;
  }
  if (FTblIdxes[tiName] < 0)
    FFontFormat = TFontFormat::Invalid;
  else if (FTblIdxes[tiGlyf] < 0)
    FFontFormat = TFontFormat::Compact;
  else
    FFontFormat = TFontFormat::TrueType;
  // The format is set before the tables are read, so IsValid already answers true while Classify
  // runs below; a later failure takes it back through Reset.
  if (FFontFormat != TFontFormat::TrueType)
    return false;
  // The order matters: ReadLoca needs the entry width from ReadHead and the glyph count from
  // ReadMaxp. The first failure ends the load, as a face is unusable without any of these six.
  if (!ReadName(reader) || !ReadHead(reader) || !ReadHhea(reader) || !ReadMaxp(reader) || !ReadLoca(reader) ||
      !ReadCmap(reader))
    return false;
  ReadKern(reader);
  ReadPost(reader);
  // Must come last, because it decodes real glyphs through GetGlyphInfo and so needs the maps,
  // metrics and glyph offsets in place.
  Classify();
  return true;
}

// Changes only the reader, not the font. The window stays on this table until the next call, so
// code that enters another table in between has to restore it, as DecodeCompositeGlyph does.
bool TFontEngineNativeFont::EnterTable(TFontReader& reader, TTableIndex table, int64_t minLength) const {
  const int32_t idx = FTblIdxes[table];
  if (idx < 0)
    return false;
  const TTTFFontTable& t = FTables[std::size_t(idx)];
  // Both are 32-bit in the file; added in 64 bits they cannot wrap.
  const int64_t end = int64_t(t.Offset) + int64_t(t.Length);
  // Offset 0xFFFFFFF0 with length 0x20 ends at 0x100000010 and is refused; in 32 bits the sum
  // would be 0x10 and pass.
  if (end > reader.Size() || int64_t(t.Length) < minLength)
    return false;
  reader.SetWindowEnd(end);
  reader.Seek(t.Offset);
  return true;
}

bool TFontEngineNativeFont::ReadName(TFontReader& reader) {
  if (!EnterTable(reader, tiName, 6))
    return false;
  const int64_t tableStart = reader.Position();
  FTblName.Format = reader.ReadWord();
  FTblName.Count = reader.ReadWord();
  FTblName.StringOffset = reader.ReadWord();
  for (uint16_t i = 0; i < FTblName.Count; ++i) {
    const uint16_t platformID = reader.ReadWord();
    reader.ReadWord();  // encodingID
    const uint16_t languageID = reader.ReadWord();
    const uint16_t nameID = reader.ReadWord();
    const uint16_t length = reader.ReadWord();
    const uint16_t offset = reader.ReadWord();
    if (nameID != NameFamily)
      continue;
    // Platforms 0 and 3 store big-endian UTF-16, the others are read as one byte per character.
    const bool unicode = platformID == 0 || platformID == 3;
    // Language 0x407 passes and 0x40C does not. Each record that passes overwrites FaceName, so
    // the last one in the table decides.
    if (unicode && languageID > LanguageUSEnglish)
      continue;
    // The strings lie apart from the records, so the place of the next record is kept across the
    // jump. With the table at 1000, StringOffset 78 and offset 20, the string is at 1098.
    const int64_t next = reader.Position();
    reader.Seek(tableStart + FTblName.StringOffset + offset);
    FFontInfo.FaceName = unicode ? reader.ReadUnicodeBE(length) : reader.ReadString8(length);
    reader.Seek(next);
  }
  return true;
}

bool TFontEngineNativeFont::ReadHead(TFontReader& reader) {
  // 54 bytes is the sum of the fields below, which are read in file order without seeking; leaving
  // one out would shift all that follow.
  if (!EnterTable(reader, tiHead, 54))
    return false;
  TTTFFontTableHead& h = FTblHead;
  h.MajorVersion = reader.ReadWord();
  h.MinorVersion = reader.ReadWord();
  h.FontRevision = reader.ReadFixed();
  h.CheckSumAdjust = reader.ReadCardinal();
  h.MagicNumber = reader.ReadCardinal();
  h.Flags = reader.ReadWord();
  h.UnitsPerEm = reader.ReadWord();
  h.DateCreated = reader.ReadUInt64();
  h.DateModified = reader.ReadUInt64();
  h.XMin = reader.ReadSmallInt();
  h.YMin = reader.ReadSmallInt();
  h.XMax = reader.ReadSmallInt();
  h.YMax = reader.ReadSmallInt();
  h.MacStyle = reader.ReadWord();
  h.LowestRecPPEM = reader.ReadWord();
  h.FontDirHint = reader.ReadSmallInt();
  h.IndexToLocFmt = reader.ReadSmallInt();
  h.GlyphDataFmt = reader.ReadSmallInt();
  FFontInfo.MacStyles = TMacStyles(uint8_t(h.MacStyle & 0xFF));
  // Without units per em nothing can be scaled: such a face is unusable.
  return h.MagicNumber == HeadMagic && h.UnitsPerEm != 0;
}

bool TFontEngineNativeFont::ReadHhea(TFontReader& reader) {
  if (!EnterTable(reader, tiHhea, 36))
    return false;
  TTTFFontTableHhea& h = FTblHhea;
  h.Version = reader.ReadFixed();
  h.Ascent = reader.ReadSmallInt();
  h.Descent = reader.ReadSmallInt();
  h.LineGap = reader.ReadSmallInt();
  h.AdvWidthMax = reader.ReadWord();
  h.MinLSB = reader.ReadSmallInt();
  h.MinRSB = reader.ReadSmallInt();
  h.XMaxExtent = reader.ReadSmallInt();
  h.CaretSlopeRise = reader.ReadSmallInt();
  h.CaretSlopeRun = reader.ReadSmallInt();
  h.CaretOffset = reader.ReadSmallInt();
  h.Reserved = reader.ReadUInt64();
  h.MetricDataFmt = reader.ReadSmallInt();
  h.NumLongHorMets = reader.ReadWord();
  // Every glyph's advance comes from the long metrics: without one there is none.
  return h.NumLongHorMets != 0;
}

// The minimum of 6 bytes covers just the version and the glyph count. The two limits after them
// exist only from version 1.0 on, so the version is tested before they are read.
bool TFontEngineNativeFont::ReadMaxp(TFontReader& reader) {
  if (!EnterTable(reader, tiMaxp, 6))
    return false;
  FTblMaxp.Version = reader.ReadFixed();
  FTblMaxp.NumGlyphs = reader.ReadWord();
  if (FTblMaxp.Version < 1.0f)
    return false;
  FTblMaxp.MaxPoints = reader.ReadWord();
  FTblMaxp.MaxContours = reader.ReadWord();
  return true;
}

bool TFontEngineNativeFont::ReadLoca(TFontReader& reader) {
  if (!EnterTable(reader, tiLoca, 0))
    return false;
  // One entry more than there are glyphs, so that the last glyph has an end as well: 3 glyphs give
  // 4 entries, 16 bytes in the long form and 8 in the short one.
  const int64_t count = int64_t(FTblMaxp.NumGlyphs) + 1;
  if (FTblHead.IndexToLocFmt != 0) {
    if (reader.Left() < count * 4)
      return false;
    // Only one of the two arrays is ever filled, and with at least one entry; GlyphOffset tells
    // the formats apart by which one is not empty.
    FTblLoca4.resize(std::size_t(count));
    for (uint32_t& entry : FTblLoca4)
      entry = reader.ReadCardinal();
  } else {
    if (reader.Left() < count * 2)
      return false;
    FTblLoca2.resize(std::size_t(count));
    for (uint16_t& entry : FTblLoca2)
      entry = reader.ReadWord();
  }
  return true;
}

// Collects the usable character maps in order of preference, which is the order GlyphIndex
// searches them. All records are read first, because parsing a subtable moves the reader away from
// the list.
bool TFontEngineNativeFont::ReadCmap(TFontReader& reader) {
  if (!EnterTable(reader, tiCmap, 4))
    return false;
  FTblCmap.Version = reader.ReadWord();
  FTblCmap.NumTables = reader.ReadWord();
  FCmapTblRecs.resize(FTblCmap.NumTables);
  for (TTTFCmapTblRec& rec : FCmapTblRecs) {
    rec.PlatformID = reader.ReadWord();
    rec.EncodingID = reader.ReadWord();
    rec.Offset = reader.ReadCardinal();
  }
  // Tries only the first record that matches, whether or not its subtable can be parsed.
  const auto tryFirst = [&](auto matches) {
    for (const TTTFCmapTblRec& rec : FCmapTblRecs)
      if (matches(rec)) {
        ReadCmapSubtable(reader, rec);
        return;
      }
  };
  tryFirst([](const TTTFCmapTblRec& r) { return r.PlatformID == 0; });
  tryFirst([](const TTTFCmapTblRec& r) { return r.PlatformID == 3 && r.EncodingID == 1; });
  tryFirst([](const TTTFCmapTblRec& r) { return r.PlatformID == 3 && r.EncodingID == 10; });
  // Platform 1 is a fallback, used when no Unicode map was readable; after it the very first
  // record gets a try, whatever its platform. With no map at all the face is refused.
  if (FCmapFormat.empty())
    tryFirst([](const TTTFCmapTblRec& r) { return r.PlatformID == 1; });
  if (FCmapFormat.empty() && !FCmapTblRecs.empty())
    ReadCmapSubtable(reader, FCmapTblRecs.front());
  return !FCmapFormat.empty();
}

// Parses one subtable of format 0 or 4 and appends it to FCmapFormat. Errors are caught here, so a
// damaged subtable loses only itself and the others can still serve.
bool TFontEngineNativeFont::ReadCmapSubtable(TFontReader& reader, const TTTFCmapTblRec& rec) {
  const int32_t cmapIdx = FTblIdxes[tiCmap];
  // The record's offset counts from the start of the cmap table, not of the file.
  const int64_t start = int64_t(FTables[std::size_t(cmapIdx)].Offset) + rec.Offset;
  try {
    reader.Seek(start);
    const uint16_t format = reader.ReadWord();
    const uint16_t length = reader.ReadWord();
    reader.ReadWord();  // language
    if (length == 0)
      return false;
    TTTFCmapFormat table;
    if (format == 0) {
      for (uint8_t& glyph : table.CodeMap)
        glyph = reader.ReadByte();
    } else if (format == 4) {
      // The file stores twice the number of segments: 8 means 4.
      const uint16_t segCount = reader.ReadWord() / 2;
      reader.Skip(6);  // searchRange, entrySelector, rangeShift
      // Still to come are four arrays of 2 bytes per segment and one padding word: 34 bytes for 4
      // segments. Testing this first keeps a false count from reading on past the data.
      if (segCount == 0 || reader.Left() < int64_t(segCount) * 8 + 2)
        return false;
      const auto readArray = [&](TArrayOfWord& values) {
        values.resize(segCount);
        for (uint16_t& v : values)
          v = reader.ReadWord();
      };
      readArray(table.EndCodes);
      // The last segment must end at 0xFFFF, and the padding word after the end codes must be 0.
      if (table.EndCodes.back() != 0xFFFF || reader.ReadWord() != 0)
        return false;
      readArray(table.StartCodes);
      if (table.StartCodes.back() != 0xFFFF)
        return false;
      readArray(table.IdDelta);
      // Remembers where the range offsets start, as GlyphIndex counts from there. It is never 0
      // for format 4, so GlyphIndex can take an Offset of 0 as the sign of a format 0 table.
      table.Offset = int32_t(reader.Position());
      readArray(table.RangeOff);
    } else {
      return false;
    }
    // Appended only when complete; the earlier returns leave no partial map behind.
    FCmapFormat.push_back(std::move(table));
    return true;
  } catch (const EFontFormatError&) {
    return false;
  }
}

void TFontEngineNativeFont::ReadKern(TFontReader& reader) {
  // Kerning is optional: a damaged table only loses the kerning.
  try {
    if (!EnterTable(reader, tiKern, 4))
      return;
    reader.ReadWord();  // version
    if (reader.ReadWord() == 0)
      return;
    reader.ReadWord();  // subtable version
    reader.ReadWord();  // length
    if (reader.ReadWord() != 1)  // horizontal kerning, format 0, no other flags
      return;
    const uint16_t nPairs = reader.ReadWord();
    reader.Skip(6);  // searchRange, entrySelector, rangeShift
    if (reader.Left() < int64_t(nPairs) * 6)
      return;
    // Sized only after the length test, 6 bytes per pair. The pairs keep their file order, which
    // KernPairsOf relies on being ascending by left glyph.
    FKernTable.resize(nPairs);
    for (TTTFFormat0KernRec& rec : FKernTable) {
      rec.Left = reader.ReadWord();
      rec.Right = reader.ReadWord();
      rec.Value = reader.ReadSmallInt();
    }
  } catch (const EFontFormatError&) {
    FKernTable.clear();
  }
}

void TFontEngineNativeFont::ReadPost(TFontReader& reader) {
  try {
    if (!EnterTable(reader, tiPost, 16))
      return;
    FTblPost.MajorVersion = reader.ReadWord();
    FTblPost.MinorVersion = reader.ReadWord();
    FTblPost.ItalicAngle = reader.ReadFixed();
    FTblPost.UnderlinePos = reader.ReadSmallInt();
    FTblPost.UnderlineWidth = reader.ReadSmallInt();
    FTblPost.IsFixedPitch = reader.ReadCardinal();
  } catch (const EFontFormatError&) {
    // Partly read values are dropped, so that Classify does not judge by them.
    FTblPost = {};
  }
}

// Guesses the family: the fixed-pitch mark of the post table decides first, then equal widths of
// "i" and "m", then the shape of "T". If one of the three letters cannot be measured, the family
// stays Unknown.
void TFontEngineNativeFont::Classify() {
  if (FTblPost.MajorVersion > 0 && FTblPost.IsFixedPitch != 0) {
    FFontFamily = TFontFamily::Monospace;
    return;
  }
  TPathsD pathsT, pathsI, pathsM;
  TGlyphMetrics metricsT, metricsI, metricsM;
  if (!GetGlyphInfo(u'T', pathsT, metricsT) || !GetGlyphInfo(u'i', pathsI, metricsI) ||
      !GetGlyphInfo(u'm', pathsM, metricsM) || pathsT.empty())
    return;
  if (metricsI.AdvanceWidth == metricsM.AdvanceWidth)
    FFontFamily = TFontFamily::Monospace;
  else
    FFontFamily = pathsT.front().size() > 12 ? TFontFamily::Serif : TFontFamily::SansSerif;
}

int32_t TFontEngineNativeFont::GlyphIndex(uint16_t unicode) const {
  const auto* data = reinterpret_cast<const uint8_t*>(FStream.constData());
  TFontReader reader(data, FStream.size());
  for (const TTTFCmapFormat& table : FCmapFormat) {
    // A format 0 map covers codes 0 to 255 and its answer is final, even when it is 0; higher
    // codes go on to the next map.
    if (table.Offset == 0) {
      if (unicode <= 255)
        return table.CodeMap[unicode];
      continue;
    }
    const std::size_t segCount = table.EndCodes.size();
    for (std::size_t i = 0; i < segCount; ++i) {
      if (unicode < table.StartCodes[i] || unicode > table.EndCodes[i])
        continue;
      // The sum wraps at 16 bits, which is how negative deltas work: code 65 with delta 0xFFE3
      // gives glyph 36.
      if (table.RangeOff[i] == 0)
        return uint16_t(table.IdDelta[i] + unicode);
      uint16_t glyph = 0;
      try {
        // A range offset counts from its own entry, hence the i in the sum. With Offset 1000,
        // segment 2, range offset 8, start code 97 and code 99, the glyph is read at 1000 + 8 + 2
        // × (2 + 2) = 1016.
        glyph = reader.PeekWordAt(int64_t(table.Offset) + table.RangeOff[i] +
                                  2 * (int64_t(i) + unicode - table.StartCodes[i]));
      } catch (const EFontFormatError&) {
        continue;  // an entry beyond the file maps nothing
      }
      // A stored 0 means no glyph and must stay 0, so the delta is left off.
      if (glyph != 0)
        glyph = uint16_t(glyph + table.IdDelta[i]);
      // A number beyond the glyph count is passed over and the search goes on; 0 is returned at
      // once.
      if (glyph < FTblMaxp.NumGlyphs)
        return glyph;
    }
  }
  return 0;
}

bool TFontEngineNativeFont::GetHorzMetrics(int32_t glyph, TTTFFontTableHmtx& metrics) const {
  TFontReader reader(reinterpret_cast<const uint8_t*>(FStream.constData()), FStream.size());
  try {
    if (glyph < 0 || !EnterTable(reader, tiHmtx, 0))
      return false;
    const int64_t base = reader.Position();
    const int64_t longMets = FTblHhea.NumLongHorMets;
    if (glyph < longMets) {
      reader.Seek(base + 4 * int64_t(glyph));
      metrics.AdvanceWidth = reader.ReadWord();
      metrics.LeftSideBearing = reader.ReadSmallInt();
    } else {
      // Glyphs past the long records share the last advance and have only a 2-byte bearing each.
      // With 3 long records, glyph 5 takes its advance at base + 8 and its bearing at base + 16.
      // ReadHhea refuses a count of 0, so the index is never negative.
      reader.Seek(base + 4 * (longMets - 1));
      metrics.AdvanceWidth = reader.ReadWord();
      reader.Seek(base + 4 * longMets + 2 * (int64_t(glyph) - longMets));
      metrics.LeftSideBearing = reader.ReadSmallInt();
    }
    return true;
  } catch (const EFontFormatError&) {
    return false;
  }
}

// Accepts 0 up to and including the glyph count, the last being the end of the final glyph. Short
// entries hold half the offset: 150 means byte 300.
int64_t TFontEngineNativeFont::GlyphOffset(int32_t glyph) const {
  if (!FTblLoca4.empty())
    return FTblLoca4[std::size_t(glyph)];
  return int64_t(FTblLoca2[std::size_t(glyph)]) * 2;
}

void TFontEngineNativeFont::GetGlyphOutline(int32_t glyph, TPathsEx& paths, TTTFFontTableGlyf& header) const {
  paths.clear();
  header = {};
  TFontReader reader(reinterpret_cast<const uint8_t*>(FStream.constData()), FStream.size());
  // One budget for the whole glyph, passed by reference through all nested components. Running out
  // raises, and the handler below empties the entire outline, not just the component at fault.
  int64_t pointBudget = MaxGlyphPoints;
  try {
    DecodeGlyph(reader, glyph, 0, pointBudget, paths, header);
  } catch (const EFontFormatError&) {
    paths.clear();
    header = {};
  }
}

void TFontEngineNativeFont::DecodeGlyph(TFontReader& reader, int32_t glyph, int depth, int64_t& pointBudget,
                                        TPathsEx& paths, TTTFFontTableGlyf& header) const {
  header = {};
  // The range test also makes the lookup of glyph + 1 below valid, as the offset list has one
  // extra entry.
  if (glyph < 0 || glyph >= FTblMaxp.NumGlyphs || !EnterTable(reader, tiGlyf, 0))
    return;
  const int64_t glyfLength = reader.WindowEnd() - reader.Position();
  const int64_t offset = GlyphOffset(glyph);
  const int64_t next = GlyphOffset(glyph + 1);
  // An entry out of order would make a glyph of negative length: treated as empty.
  if (next <= offset || offset >= glyfLength)
    return;
  reader.Skip(offset);
  // A negative contour count marks a composite glyph. The header stays zeroed on the returns
  // above, so an empty glyph has zero bounds.
  header.NumContours = reader.ReadSmallInt();
  header.XMin = reader.ReadSmallInt();
  header.YMin = reader.ReadSmallInt();
  header.XMax = reader.ReadSmallInt();
  header.YMax = reader.ReadSmallInt();
  if (header.NumContours >= 0)
    DecodeSimpleGlyph(reader, header.NumContours, pointBudget, paths);
  else
    DecodeCompositeGlyph(reader, depth, pointBudget, paths);
}

void TFontEngineNativeFont::DecodeSimpleGlyph(TFontReader& reader, int numContours, int64_t& pointBudget,
                                              TPathsEx& paths) const {
  if (numContours == 0)
    return;
  // Scratch arrays of this thread, reused from glyph to glyph: decoding allocates only the
  // contours it answers.
  thread_local std::vector<uint16_t> endPts;
  // These are shared by all calls on a thread, which works because this method never calls back
  // into glyph decoding: a composite's components use them one after another.
  thread_local std::vector<uint8_t> flags;
  thread_local std::vector<int32_t> xs, ys;
  endPts.resize(static_cast<std::size_t>(numContours));
  for (uint16_t& e : endPts)
    e = reader.ReadWord();
  // End points may not fall, or the loop that cuts the contours would go wrong. Equal neighbours
  // are allowed and give an empty contour.
  for (int i = 1; i < numContours; ++i)
    if (endPts[std::size_t(i)] < endPts[std::size_t(i - 1)])
      throw EFontFormatError();
  // End points are indices from 0: ends 3 and 7 mean 8 points, the contours being 0 to 3 and 4 to
  // 7.
  const int64_t numPoints = int64_t(endPts.back()) + 1;
  pointBudget -= numPoints;
  if (pointBudget < 0)
    throw EFontFormatError();
  reader.Skip(reader.ReadWord());  // instructions
  // Every point needs at least one flag byte: a count past the data is damage, not a large glyph.
  if (reader.Left() < numPoints)
    throw EFontFormatError();
  flags.resize(static_cast<std::size_t>(numPoints));
  for (int64_t i = 0; i < numPoints;) {
    const uint8_t flag = reader.ReadByte();
    flags[std::size_t(i++)] = flag;
    // The byte after a repeat flag counts further copies: flag 0x09 followed by 3 covers four
    // points. A run past the last point is damage, and is caught before the fill writes outside
    // the array.
    if (flag & FlagRepeat) {
      const int64_t repeat = reader.ReadByte();
      if (i + repeat > numPoints)
        throw EFontFormatError();
      std::fill_n(flags.begin() + i, repeat, flag);
      i += repeat;
    }
  }
  xs.resize(static_cast<std::size_t>(numPoints));
  ys.resize(static_cast<std::size_t>(numPoints));
  // Coordinates are stored as differences. With the short bit, one byte holds the size and the
  // same bit means plus; without it, the same bit means unchanged with no bytes stored, otherwise
  // a signed word follows. For x, flags 0x12, 0x02, 0x10 and 0x00 with data 50, 20, nothing and -5
  // give 50, 30, 30 and 25.
  const auto readCoords = [&](std::vector<int32_t>& coords, uint8_t shortBit, uint8_t sameBit) {
    int32_t value = 0;
    for (int64_t i = 0; i < numPoints; ++i) {
      const uint8_t flag = flags[std::size_t(i)];
      if (flag & shortBit) {
        const int32_t delta = reader.ReadByte();
        value += (flag & sameBit) ? delta : -delta;
      } else if (!(flag & sameBit)) {
        value += reader.ReadSmallInt();
      }
      coords[std::size_t(i)] = value;
    }
  };
  // The file holds all x values before the first y value, so these two calls cannot be swapped.
  readCoords(xs, FlagXShort, FlagXSame);
  readCoords(ys, FlagYShort, FlagYSame);
  // Runs on across the contours: each starts right after the end point of the one before.
  int64_t point = 0;
  for (int c = 0; c < numContours; ++c) {
    const int64_t last = endPts[std::size_t(c)];
    TPathEx contour;
    // Room for the implied on-curve points added before flattening.
    contour.reserve(std::size_t(2 * (last - point + 1)));
    for (; point <= last; ++point)
      contour.push_back({{double(xs[std::size_t(point)]), double(ys[std::size_t(point)])}, flags[std::size_t(point)]});
    paths.push_back(std::move(contour));
  }
}

void TFontEngineNativeFont::DecodeCompositeGlyph(TFontReader& reader, int depth, int64_t& pointBudget,
                                                 TPathsEx& paths) const {
  if (depth >= MaxCompositeDepth)
    throw EFontFormatError();
  // Preset so that the first component is read; from then on each component's own flags say
  // whether another follows.
  uint16_t flags = MoreComponents;
  while (flags & MoreComponents) {
    flags = reader.ReadWord();
    const uint16_t component = reader.ReadWord();
    int32_t dx, dy;
    if (flags & ArgsAreWords) {
      dx = reader.ReadSmallInt();
      dy = reader.ReadSmallInt();
    } else {
      // The bytes are signed: 0xFE is a shift of -2.
      dx = int8_t(reader.ReadByte());
      dy = int8_t(reader.ReadByte());
    }
    double a = 0, b = 0, c = 0, d = 0;
    if (flags & HaveScale) {
      a = d = reader.ReadF2Dot14();
    } else if (flags & HaveXYScale) {
      a = reader.ReadF2Dot14();
      d = reader.ReadF2Dot14();
    } else if (flags & HaveTwoByTwo) {
      a = reader.ReadF2Dot14();
      b = reader.ReadF2Dot14();
      c = reader.ReadF2Dot14();
      d = reader.ReadF2Dot14();
    }
    // Components count against the budget too: fan-out through empty glyphs adds no points.
    if (--pointBudget < 0)
      throw EFontFormatError();
    // Decoding the component moves both the reader's position and its window, so both are kept and
    // restored before the next record is read.
    const int64_t position = reader.Position();
    const int64_t windowEnd = reader.WindowEnd();
    TPathsEx componentPaths;
    TTTFFontTableGlyf componentHeader;
    DecodeGlyph(reader, component, depth + 1, pointBudget, componentPaths, componentHeader);
    reader.SetWindowEnd(windowEnd);
    reader.Seek(position);
    if (flags & ArgsAreXY) {
      // The four factors stay 0 when no scale flag is set, and the component is then only shifted.
      // With a scale of 0.5 and dx 100, x = 200 lands at 200.
      const bool transform = (a != 0 || b != 0) && (c != 0 || d != 0);
      for (TPathEx& contour : componentPaths)
        for (TPointEx& p : contour) {
          // Copied first, because the new Y still needs the old X.
          const double x = p.Pt.X, y = p.Pt.Y;
          if (transform) {
            p.Pt.X = a * x + c * y + dx;
            p.Pt.Y = b * x + d * y + dy;
          } else {
            p.Pt.X = x + dx;
            p.Pt.Y = y + dy;
          }
        }
    }
    for (TPathEx& contour : componentPaths)
      paths.push_back(std::move(contour));
  }
}

// Finds the first pair of the glyph by binary search and collects its run. For left glyphs 5, 5, 8
// a query for 5 gives two pairs, and one for 6 gives none.
TArrayOfTKern TFontEngineNativeFont::KernPairsOf(int32_t glyph) const {
  TArrayOfTKern result;
  auto it = std::lower_bound(FKernTable.begin(), FKernTable.end(), glyph,
                             [](const TTTFFormat0KernRec& rec, int32_t g) { return int32_t(rec.Left) < g; });
  for (; it != FKernTable.end() && it->Left == glyph; ++it)
    result.push_back({it->Right, it->Value});
  return result;
}

// On false, paths is empty and metrics is untouched. A glyph without an outline, such as a space,
// still answers true with its advance width.
bool TFontEngineNativeFont::GetGlyphInfo(uint16_t unicode, TPathsD& paths, TGlyphMetrics& metrics) {
  paths.clear();
  if (!IsValid())
    return false;
  const int32_t glyph = GlyphIndex(unicode);
  TTTFFontTableHmtx hmtx;
  if (!GetHorzMetrics(glyph, hmtx))
    return false;
  TPathsEx outline;
  TTTFFontTableGlyf header;
  GetGlyphOutline(glyph, outline, header);
  // Must precede the flattening, which takes the neighbours of an off-curve point as the ends of
  // its curve; between two off-curve points that end is the inserted midpoint.
  InsertImpliedPoints(outline);
  paths = FlattenContours(outline);
  metrics.GlyphIndex = glyph;
  metrics.UnitsPerEm = FTblHead.UnitsPerEm;
  // The bounds come from the glyph's header as stored, and are not measured on the polygons.
  metrics.Bounds = {header.XMin, header.YMin, header.XMax, header.YMax};
  metrics.AdvanceWidth = hmtx.AdvanceWidth;
  metrics.KernList = KernPairsOf(glyph);
  return true;
}
