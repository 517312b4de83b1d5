/*
 * Translates the raw bytes and fixed-size text fields of legacy files into the program's opacity,
 * blend modes, lock sets, font settings and strings. The functions share no state, and an unknown
 * blend or font style code falls back to a default instead of failing. ReadLegacyText is the one
 * that touches the stream, and it hands the characters it keeps to LegacyAnsiText.
 */
#include "files/vmd/Core.VMD.Reader.Version4.Legacy.Converter.h"

#include "core/Core.Stream.h"
#include "files/vmd/Core.VMD.Codes.h"

#include <algorithm>
#include <array>

int32_t LegacyOpacity(uint8_t value) { return VMDOpacityFromByte(value); }

TZTKBlendMode LegacyBlendMode(uint8_t value) {
  // The index is the number in the file, so the order is fixed: 2 gives Multiply, 16 gives
  // Luminance, 17 and above fall back to Blend.
  static constexpr std::array<TZTKBlendMode, 17> modes = {
      TZTKBlendMode::Blend,       TZTKBlendMode::Darken,     TZTKBlendMode::Multiply,     TZTKBlendMode::Lighten,
      TZTKBlendMode::Screen,      TZTKBlendMode::Difference, TZTKBlendMode::Exclusion,    TZTKBlendMode::Average,
      TZTKBlendMode::ColorBurn,   TZTKBlendMode::Substractive, TZTKBlendMode::ColorDodge, TZTKBlendMode::HardLight,
      TZTKBlendMode::SoftLight,   TZTKBlendMode::Color,      TZTKBlendMode::Hue,          TZTKBlendMode::Saturation,
      TZTKBlendMode::Luminance};
  return value < modes.size() ? modes[value] : TZTKBlendMode::Blend;
}

TLayerLocking LegacyLocking(uint8_t position, uint8_t transparency, uint8_t all) {
  TLayerLocking locking;
  if (LegacyFlag(position))
    locking.Include(TLayerLock::Position);
  if (LegacyFlag(transparency))
    locking.Include(TLayerLock::Transparency);
  if (LegacyFlag(all))
    locking.Include(TLayerLock::All);
  return locking;
}

TLayerFontStyle LegacyFontStyle(uint8_t value) {
  switch (value) {
  case 1: return TLayerFontStyle::Italic;
  case 2: return TLayerFontStyle::Bold;
  case 3: return TLayerFontStyle::BoldItalic;
  default: return TLayerFontStyle::Regular;
  }
}

TLayerFontOptions LegacyFontOptions(uint8_t antiAlias) {
  return LegacyFlag(antiAlias) ? TLayerFontOptions{TLayerFontOption::AntiAlias} : TLayerFontOptions{};
}

int32_t LegacyFontSize(uint8_t value) {
  // In hundredths, so that the halves are exact.
  const int32_t hundredths = int32_t(value) * 135;
  int32_t size = hundredths / 100;
  const int32_t rest = hundredths % 100;
  // A half goes to the even neighbour: 10 gives 1350, so 13 with rest 50, and the odd 13 becomes
  // 14; 30 gives 4050 and stays at 40.
  if (rest > 50 || (rest == 50 && size % 2 != 0))
    ++size;
  return size;
}

QString LegacyAnsiText(const QByteArray& bytes) {
  // 0x80..0x9F differ from Latin-1; the five unassigned codes pass through as their controls.
  static constexpr std::array<char16_t, 32> high = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  QString text;
  text.reserve(bytes.size());
  for (const char c : bytes) {
    const auto byte = uint8_t(c);
    text.append(QChar(byte >= 0x80 && byte <= 0x9F ? high[byte - 0x80] : char16_t(byte)));
  }
  return text;
}

QString ReadLegacyText(TStream& stream, int32_t size) {
  QByteArray field(size, '\0');
  stream.ReadBuffer(field.data(), size);
  // A length byte of 200 in a 51-byte field is cut to 50. The whole field is consumed whatever the
  // length, so the stream stands at the next one.
  const int32_t length = std::min<int32_t>(uint8_t(field[0]), size - 1);
  return LegacyAnsiText(field.mid(1, length));
}
