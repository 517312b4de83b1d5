#pragma once
// What the preset naming windows compute without widgets: names trimmed as the windows return
// them, the save windows' layout in dialog units, and how the capture-image-stamp window cuts
// an area into elements and marks the cells past the element count.

#include <QString>

#include <cstdint>
#include <span>

// Leading and trailing characters with a code of 32 or less removed.
QString TrimPresetName(const QString& text);
// The most characters a name edit takes.
inline constexpr int32_t PresetNameMaxLength = 255;

// The save-brush and save-captured windows' geometry from the font's measure of the 52 letters
// "A" to "Z" and "a" to "z".
struct TSaveDialogUnits {
  int32_t CharWidth = 0;
  int32_t LineHeight = 0;

  static TSaveDialogUnits FromLetters(double lettersWidth, double lettersHeight);
  int32_t PromptX() const { return 2 * CharWidth; }
  int32_t PromptY() const { return LineHeight; }
  int32_t PromptWidth() const { return CharWidth * 194 / 4; }
  int32_t ClientWidth() const { return CharWidth * 210 / 4; }
};
// The 52 letters the units are measured on.
QString SaveDialogMeasureText();

// The element split of the capture-image-stamp window over an area of width x height.
struct TImagestampSplit {
  int32_t Columns = 1;
  int32_t Rows = 1;
  int32_t Elements = 1;

  // Ceil(width / columns), Ceil(height / rows), each quotient in single precision.
  int32_t SegmentWidth(int32_t width) const;
  int32_t SegmentHeight(int32_t height) const;
  // Whether the segments do not tile the area exactly.
  bool ShowsWarning(int32_t width, int32_t height) const;
  // (0, 0) below two elements, else the segment size.
  int32_t ResultWidth(int32_t width) const { return Elements < 2 ? 0 : SegmentWidth(width); }
  int32_t ResultHeight(int32_t height) const { return Elements < 2 ? 0 : SegmentHeight(height); }
};

// The overlay on a BGRA picture of width x height (4 bytes a pixel, rows packed): cells
// numbered row by row from 0 at or past the element count dimmed (blue, green and red each
// lowered by 64, not below 0; a transparent pixel becomes black at alpha 64), then the outline
// and the cell lines in gridColor (0xAARRGGBB).
void DrawImagestampOverlay(std::span<uint8_t> bgra, int32_t width, int32_t height, const TImagestampSplit& split,
                           uint32_t gridColor);
inline constexpr uint32_t ImagestampOverlayColor = 0xFFFFB500u;
