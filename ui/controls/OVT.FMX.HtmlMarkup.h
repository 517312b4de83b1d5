#pragma once
// The small markup of the HTML label: b/strong, i/em, font with a color attribute and a with an
// href attribute. Tags are stripped from the text; what they format becomes ranges over the
// plain text in UTF-16 indices. A "<" that does not start a complete tag ends the scan, and the
// rest of the text is plain text. In the text, "&lt;", "&gt;" and "&amp;" stand for "<", ">"
// and "&" (so escaped text shows as it was before escaping); no other character reference is
// known, and any other "&" is plain text.

#include <QColor>
#include <QFont>
#include <QString>
#include <QTextLayout>

#include <cstdint>
#include <optional>
#include <vector>

// The clickable range of a link, end exclusive, in the order the end tags occur.
struct TOVTHtmlLink {
  int32_t StartPos = 0;
  int32_t EndPos = 0;
  QString HRef;
};

// Font-style bits the markup can switch on.
enum class TOVTHtmlFontStyle : uint8_t { None = 0, Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
constexpr TOVTHtmlFontStyle operator|(TOVTHtmlFontStyle a, TOVTHtmlFontStyle b) {
  return static_cast<TOVTHtmlFontStyle>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr TOVTHtmlFontStyle operator&(TOVTHtmlFontStyle a, TOVTHtmlFontStyle b) {
  return static_cast<TOVTHtmlFontStyle>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr TOVTHtmlFontStyle operator~(TOVTHtmlFontStyle a) {
  return static_cast<TOVTHtmlFontStyle>(~static_cast<uint8_t>(a) & 0x0F);
}

struct TOVTHtmlMarkup {
  QString Text;
  // Outer ranges first, so that a nested range, added later, wins where they overlap.
  QList<QTextLayout::FormatRange> Formats;
  std::vector<TOVTHtmlLink> Links;
};

// A font tag's color value: "#" read as "$", then an unsigned 32-bit number, decimal or
// hexadecimal after "$", made opaque. Nothing for anything else (colour names included).
std::optional<QRgb> ParseHtmlColor(const QString& value);

// Parses markup; link text gets linkStyle and linkColor (0 keeps the text colour). Raises
// EInvalidOperation with "HTML end tag without start tag", "HTML end tag doesn't match start
// tag" or "HTML start tag without end tag". Iterative: nesting depth costs no stack.
TOVTHtmlMarkup ParseHtmlMarkup(const QString& markup, TOVTHtmlFontStyle linkStyle, QRgb linkColor);
