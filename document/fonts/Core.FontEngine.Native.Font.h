#pragma once
// Our own TrueType reader: one face of a ".ttf" file or of a ".ttc" collection, its name and
// style, its character maps, and each glyph's outline flattened to polygons in font units,
// with advance width, bounds and kerning pairs. No hinting, no bitmaps.

#include "document/fonts/Core.FontEngine.Font.h"
#include "document/fonts/Core.FontEngine.Native.Font.Helper.h"
#include "document/fonts/Core.FontEngine.Native.TTFFileFormat.h"

#include <QByteArray>
#include <array>

class TStream;
class TFontReader;

enum class TFontFormat : uint8_t { Invalid, TrueType, Compact };
enum class TFontFamily : uint8_t { Unknown, Serif, SansSerif, Monospace };

class TFontEngineNativeFont : public TFontEngineFont {
public:
  // Composite glyphs nest at most this deep, and a glyph holds at most this many points and
  // components in all (the most a TrueType outline can address), so that a glyph referring
  // to itself or a hostile file cannot recurse or grow without end.
  static constexpr int MaxCompositeDepth = 8;
  static constexpr int64_t MaxGlyphPoints = 0xFFFF;

  // Empty and invalid.
  TFontEngineNativeFont();
  // The face that starts at the stream's position.
  explicit TFontEngineNativeFont(TStream& stream);
  // Face `faceIndex` of the font or collection that starts at the stream's position.
  TFontEngineNativeFont(TStream& stream, int32_t faceIndex);
  // The face that starts at `position` of `data`; the bytes are shared, not copied.
  TFontEngineNativeFont(const QByteArray& data, int64_t position);

  // Face `faceIndex` of a file: invalid when the file does not exist; raises the file's
  // error when it exists but cannot be opened.
  static std::unique_ptr<TFontEngineFont> FromFile(const QString& fileName, int32_t faceIndex);
  // Face `faceIndex` of the font or collection in `data`.
  static std::unique_ptr<TFontEngineNativeFont> FromData(const QByteArray& data, int32_t faceIndex);

  bool IsValid() const override;
  TFontInfo FontInfo() const override;
  bool GetGlyphInfo(uint16_t unicode, TPathsD& paths, TGlyphMetrics& metrics) override;

  TFontFormat FontFormat() const { return FFontFormat; }
  TFontFamily FontFamily() const { return FFontFamily; }
  int32_t FontWeight() const { return FFontWeight; }
  int32_t NumGlyphs() const { return FTblMaxp.NumGlyphs; }
  const TTTFFontTablePost& Post() const { return FTblPost; }
  const TTTFArrayOfKernRecs& KernTable() const { return FKernTable; }

  // The glyph of a UTF-16 code unit; 0 when no character map answers it.
  int32_t GlyphIndex(uint16_t unicode) const;
  // Horizontal metrics of a glyph; false when the hmtx table is absent or too short.
  bool GetHorzMetrics(int32_t glyph, TTTFFontTableHmtx& metrics) const;
  // The points of a glyph with their flags, per contour, before implied points are added
  // (font units, y up), and its header. A glyph whose data is damaged comes back empty.
  void GetGlyphOutline(int32_t glyph, TPathsEx& paths, TTTFFontTableGlyf& header) const;

private:
  enum TTableIndex { tiName, tiHead, tiHhea, tiCmap, tiMaxp, tiLoca, tiGlyf, tiHmtx, tiKern, tiPost, tiCount };

  QByteArray FStream;  // the whole font file; shared between the faces of one file
  TFontInfo FFontInfo;
  TFontFormat FFontFormat = TFontFormat::Invalid;
  TFontFamily FFontFamily = TFontFamily::Unknown;
  int32_t FFontWeight = 0;
  TTTFFontTableArray FTables;
  std::array<int32_t, tiCount> FTblIdxes;
  TTTFFontTableName FTblName;
  TTTFFontTableHead FTblHead;
  TTTFFontTableHhea FTblHhea;
  TTTFFontTableCmap FTblCmap;
  TTTFFontTableMaxp FTblMaxp;
  TTTFFontTablePost FTblPost;
  TArrayOfWord FTblLoca2;
  TArrayOfCardinal FTblLoca4;
  TTTFArrayOfCmapTblRec FCmapTblRecs;
  TTTFArrayOfCmapFormat FCmapFormat;
  TTTFArrayOfKernRecs FKernTable;

  void Reset();
  void LoadFace(const QByteArray& data, int64_t position);
  bool LoadTables(TFontReader& reader);
  // Points the reader's window at a table; false when it is absent, shorter than
  // minLength or reaches beyond the file.
  bool EnterTable(TFontReader& reader, TTableIndex table, int64_t minLength) const;
  bool ReadName(TFontReader& reader);
  bool ReadHead(TFontReader& reader);
  bool ReadHhea(TFontReader& reader);
  bool ReadMaxp(TFontReader& reader);
  bool ReadLoca(TFontReader& reader);
  bool ReadCmap(TFontReader& reader);
  bool ReadCmapSubtable(TFontReader& reader, const TTTFCmapTblRec& rec);
  void ReadKern(TFontReader& reader);
  void ReadPost(TFontReader& reader);
  void Classify();
  int64_t GlyphOffset(int32_t glyph) const;
  void DecodeGlyph(TFontReader& reader, int32_t glyph, int depth, int64_t& pointBudget, TPathsEx& paths,
                   TTTFFontTableGlyf& header) const;
  void DecodeSimpleGlyph(TFontReader& reader, int numContours, int64_t& pointBudget, TPathsEx& paths) const;
  void DecodeCompositeGlyph(TFontReader& reader, int depth, int64_t& pointBudget, TPathsEx& paths) const;
  TArrayOfTKern KernPairsOf(int32_t glyph) const;
};
