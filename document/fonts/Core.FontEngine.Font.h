#pragma once
// The font face as the font engine sees it: outlines of flattened polygons in font units,
// with the metrics and kerning of each glyph. The path helpers serve the glyph cache and
// the text renderer.

#include "engine/base/ZTK.Types.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct TPointD {
  double X = 0;
  double Y = 0;
  bool operator==(const TPointD&) const = default;
};
using TPathD = std::vector<TPointD>;   // one polygon
using TPathsD = std::vector<TPathD>;   // all contours of a glyph

struct TKern {
  int32_t RightGlyphIdx = 0;
  int32_t KernValue = 0;  // font units
  bool operator==(const TKern&) const = default;
};
using TArrayOfTKern = std::vector<TKern>;

struct TGlyphMetrics {
  int32_t GlyphIndex = 0;
  int32_t UnitsPerEm = 0;
  TRect Bounds;  // (xMin, yMin, xMax, yMax) of the glyph header: font units, y up
  uint16_t AdvanceWidth = 0;  // font units
  TArrayOfTKern KernList;
};

enum class TMacStyle : uint8_t { Bold, Italic, Underline, Outline, Shadow, Condensed, Extended };

// Bit n is style n, so the byte equals the low byte of the head table's macStyle.
class TMacStyles {
public:
  constexpr TMacStyles() = default;
  constexpr explicit TMacStyles(uint8_t bits) : FBits(bits) {}
  constexpr TMacStyles(std::initializer_list<TMacStyle> styles) {
    for (TMacStyle s : styles)
      FBits |= Bit(s);
  }
  constexpr bool Contains(TMacStyle s) const { return (FBits & Bit(s)) != 0; }
  constexpr uint8_t Bits() const { return FBits; }
  constexpr bool operator==(const TMacStyles&) const = default;

private:
  static constexpr uint8_t Bit(TMacStyle s) { return uint8_t(1u << unsigned(s)); }
  uint8_t FBits = 0;
};

struct TFontInfo {
  QString FaceName;
  TMacStyles MacStyles;
  int32_t UnitsPerEm = 0;
};

// One face of a font file. Not safe for concurrent use: glyph reads reuse its state.
class TFontEngineFont {
public:
  virtual ~TFontEngineFont();
  // The face loaded and can produce glyphs.
  virtual bool IsValid() const = 0;
  // Face name, style bits and units per em; an empty name and 0 units for an invalid face.
  virtual TFontInfo FontInfo() const = 0;
  // Outline and metrics of the glyph of one UTF-16 code unit; false when it cannot be read.
  virtual bool GetGlyphInfo(uint16_t unicode, TPathsD& paths, TGlyphMetrics& metrics) = 0;
};

// Opens face `faceIndex` of a font file: a missing file gives an invalid face, a file that
// exists but cannot be opened raises its file error.
using TFontEngineFontClass = std::function<std::unique_ptr<TFontEngineFont>(const QString& fileName, int32_t faceIndex)>;

// Every point multiplied by (sx, sy); a zero factor gives empty paths.
TPathsD ScalePaths(const TPathsD& paths, double sx, double sy);
// Keeps the first point and each point at least minDist from the last one kept; a closed
// path also drops a last point closer than minDist to the first.
TPathD StripNearDuplicates(const TPathD& path, double minDist, bool isClosedPath);
TPathsD StripNearDuplicates(const TPathsD& paths, double minDist, bool isClosedPath);
TPathsD OffsetPaths(const TPathsD& paths, double dx, double dy);
