#pragma once
// In-memory copies of the TrueType tables the reader uses; the file's byte layout is read
// field by field (big-endian), never by copying these records.

#include <cstdint>
#include <vector>

using TFixedFloat = float;  // a 16.16 fixed value divided by 65536

struct TTTFFontTable {
  uint32_t Tag = 0;
  uint32_t CheckSum = 0;
  uint32_t Offset = 0;
  uint32_t Length = 0;
};

struct TTTFFontTableName {
  uint16_t Format = 0;
  uint16_t Count = 0;
  uint16_t StringOffset = 0;
};

struct TTTFFontTableHead {
  uint16_t MajorVersion = 0;
  uint16_t MinorVersion = 0;
  TFixedFloat FontRevision = 0;
  uint32_t CheckSumAdjust = 0;
  uint32_t MagicNumber = 0;
  uint16_t Flags = 0;
  uint16_t UnitsPerEm = 0;
  uint64_t DateCreated = 0;
  uint64_t DateModified = 0;
  int16_t XMin = 0, YMin = 0, XMax = 0, YMax = 0;
  uint16_t MacStyle = 0;
  uint16_t LowestRecPPEM = 0;
  int16_t FontDirHint = 0;
  int16_t IndexToLocFmt = 0;
  int16_t GlyphDataFmt = 0;
};

struct TTTFFontTableHhea {
  TFixedFloat Version = 0;
  int16_t Ascent = 0, Descent = 0, LineGap = 0;
  uint16_t AdvWidthMax = 0;
  int16_t MinLSB = 0, MinRSB = 0, XMaxExtent = 0, CaretSlopeRise = 0, CaretSlopeRun = 0, CaretOffset = 0;
  uint64_t Reserved = 0;
  int16_t MetricDataFmt = 0;
  uint16_t NumLongHorMets = 0;
};

struct TTTFFontTableMaxp {
  TFixedFloat Version = 0;
  uint16_t NumGlyphs = 0;
  uint16_t MaxPoints = 0;
  uint16_t MaxContours = 0;
};

// The header of one glyph.
struct TTTFFontTableGlyf {
  int16_t NumContours = 0;
  int16_t XMin = 0, YMin = 0, XMax = 0, YMax = 0;
};

// The horizontal metrics of one glyph.
struct TTTFFontTableHmtx {
  uint16_t AdvanceWidth = 0;
  int16_t LeftSideBearing = 0;
};

struct TTTFFontTablePost {
  uint16_t MajorVersion = 0;
  uint16_t MinorVersion = 0;
  TFixedFloat ItalicAngle = 0;
  int16_t UnderlinePos = 0;
  int16_t UnderlineWidth = 0;
  uint32_t IsFixedPitch = 0;
};

struct TTTFFontTableCmap {
  uint16_t Version = 0;
  uint16_t NumTables = 0;
};

struct TTTFCmapTblRec {
  uint16_t PlatformID = 0;
  uint16_t EncodingID = 0;
  uint32_t Offset = 0;
};

using TArrayOfWord = std::vector<uint16_t>;
using TArrayOfCardinal = std::vector<uint32_t>;

// One decoded character map: a byte-encoding table (Offset 0, CodeMap) or a segment table.
struct TTTFCmapFormat {
  uint8_t CodeMap[256] = {};
  TArrayOfWord EndCodes;
  TArrayOfWord StartCodes;
  TArrayOfWord IdDelta;
  TArrayOfWord RangeOff;
  int32_t Offset = 0;  // absolute file position of the idRangeOffset array
};

struct TTTFFormat0KernRec {
  uint16_t Left = 0;
  uint16_t Right = 0;
  int16_t Value = 0;
};

using TTTFFontTableArray = std::vector<TTTFFontTable>;
using TTTFArrayOfCmapTblRec = std::vector<TTTFCmapTblRec>;
using TTTFArrayOfCmapFormat = std::vector<TTTFCmapFormat>;
using TTTFArrayOfKernRecs = std::vector<TTTFFormat0KernRec>;
