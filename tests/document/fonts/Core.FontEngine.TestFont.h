#pragma once
// A small TrueType writer for the font tests: faces with chosen names, styles, glyphs,
// character maps, kerning and damage, written as the reader expects to find them.

#include "document/fonts/Core.FontEngine.Native.FontManager.FileList.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

struct TTestPoint {
  int16_t X = 0;
  int16_t Y = 0;
  bool On = true;
};
using TTestContour = std::vector<TTestPoint>;

// A simple glyph; short vectors, repeated coordinates and flag repeats are used where they fit.
QByteArray SimpleGlyph(const std::vector<TTestContour>& contours);

struct TTestComponent {
  uint16_t Glyph = 0;
  int16_t Dx = 0;
  int16_t Dy = 0;
  bool ArgsAreXY = true;
  float Scale = 0;  // 0: no transform
};
QByteArray CompositeGlyph(const std::vector<TTestComponent>& components, int16_t xMin = 0, int16_t yMin = 0,
                          int16_t xMax = 0, int16_t yMax = 0);

struct TTestSegment {
  uint16_t Start = 0;
  uint16_t End = 0;
  int16_t Delta = 0;
  std::vector<uint16_t> Glyphs = {};  // when not empty: the idRangeOffset array entries of the segment
};
// A format-4 subtable; the closing 0xFFFF segment is added.
QByteArray CmapFormat4(const std::vector<TTestSegment>& segments);
QByteArray CmapFormat0(const std::map<uint8_t, uint8_t>& map);
QByteArray CmapFormat12(uint32_t start, uint32_t end, uint32_t glyph);

struct TTestCmap {
  uint16_t Platform = 3;
  uint16_t Encoding = 1;
  QByteArray Subtable;
};

struct TTestName {
  uint16_t Platform = 3;
  uint16_t Encoding = 1;
  uint16_t Language = 0x409;
  uint16_t NameID = 1;
  QByteArray Bytes;  // as stored
};
QByteArray Utf16BE(const QString& text);

class TTestFont {
public:
  // A face "Test Sans" with glyphs 0 (a box), 1 (space), 2 ("T"), 3 ("i"), 4 ("m"), codes
  // ' ', 'T', 'i', 'm' mapped, advances 500, 250, 600, 300, 800.
  TTestFont();

  std::vector<TTestName> Names;
  uint16_t UnitsPerEm = 1000;
  uint16_t MacStyle = 0;
  int16_t IndexToLocFmt = 1;
  int32_t NumLongHorMets = -1;  // -1: one per glyph
  int32_t NumGlyphs = -1;       // -1: the glyph count
  float MaxpVersion = 1.0f;
  std::vector<QByteArray> Glyphs;
  std::vector<uint16_t> Advances;
  std::vector<TTestCmap> Cmaps;
  struct TKernPair {
    uint16_t Left, Right;
    int16_t Value;
  };
  std::vector<TKernPair> Kerning;  // a kern table when not empty
  bool HasPost = true;
  uint32_t IsFixedPitch = 0;
  std::set<std::string> Omit;                 // tables left out
  std::map<std::string, QByteArray> Extra;    // tables added as they are

  void SetFamily(const QString& family);
  // The whole file, its table offsets counted from `base` (for a face inside a collection).
  QByteArray Build(uint32_t base = 0) const;
};

// A collection of the faces.
QByteArray BuildCollection(const std::vector<TTestFont>& faces);

// Where each table of a built face lies: tag, offset, length.
struct TTestTableEntry {
  std::string Tag;
  uint32_t Offset, Length;
};
std::vector<TTestTableEntry> TableDirectory(const QByteArray& font);

// Damaged fonts, by what is wrong with them: each must load as an invalid face or give
// empty glyphs, never crash.
std::vector<std::pair<std::string, QByteArray>> BrokenFonts();

// A font list that answers the entries it was given.
class TFixedFontFileList : public IFontFileList {
public:
  explicit TFixedFontFileList(std::vector<TFontFileEntry> entries) : FEntries(std::move(entries)) {}
  std::vector<TFontFileEntry> GetFontFiles() override { return FEntries; }

private:
  std::vector<TFontFileEntry> FEntries;
};

// A face of the family with the head table's style bits.
TTestFont StyledFace(const QString& family, uint16_t macStyle);
// Writes the bytes to dir/name and answers the path.
QString WriteFontFile(const QString& dir, const QString& name, const QByteArray& bytes);
