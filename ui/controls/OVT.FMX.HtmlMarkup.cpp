/*
 * Turns markup into plain text plus format ranges and links in one pass from left to right. Parse
 * alternates between decoding the text up to the next "<" and passing the tag that ReadTag reads
 * there to Handle, which keeps open tags on a stack. Positions are lengths of the plain text
 * written so far, so tags don't count and a character reference counts as one. An end tag pops the
 * stack and completes its range or link; a mismatched, missing or surplus end tag throws.
 */
#include "ui/controls/OVT.FMX.HtmlMarkup.h"

#include "core/Core.InvalidOperation.h"

#include <QTextCharFormat>

namespace {

// A tag with an unknown name is still stripped and must be closed, so "<br>" alone makes Parse
// throw.
enum class TTagKind : uint8_t { Unsupported = 0, Bold = 1, Italic = 2, Font = 3, Link = 4 };

struct TAttribute {
  QString Name; // lower case
  QString Value;
};

struct TTag {
  bool IsStartTag = true;
  TTagKind Kind = TTagKind::Unsupported;
  std::vector<TAttribute> Attributes;
  qsizetype End = 0; // index of the closing ">"
};

// A start tag waiting on the stack for its end tag. Its format and link target are fixed when it
// opens; only the end position is added on closing.
struct TOpenTag {
  TTagKind Kind = TTagKind::Unsupported;
  int32_t StartPos = 0;
  bool HasFormat = false;
  QTextCharFormat Format;
  bool HasLink = false;
  TOVTHtmlLink Link;
};

qsizetype SkipSpace(const QString& text, qsizetype at) {
  while (at < text.size() && text[at].isSpace()) {
    ++at;
  }
  return at;
}

// Letters only: in "<h1>" the name stops after "h", and the "1" then fails as an attribute, so
// ReadTag finds no tag.
qsizetype SkipLetters(const QString& text, qsizetype at) {
  while (at < text.size() && text[at].isLetter()) {
    ++at;
  }
  return at;
}

// Names compare in lower case independently of the user's locale: a Turkish locale must not
// turn "I" into a dotless i and so into an unknown tag.
TTagKind KindOf(const QString& name) {
  if (name == u"a") {
    return TTagKind::Link;
  }
  if (name == u"b" || name == u"strong") {
    return TTagKind::Bold;
  }
  if (name == u"i" || name == u"em") {
    return TTagKind::Italic;
  }
  if (name == u"font") {
    return TTagKind::Font;
  }
  return TTagKind::Unsupported;
}

// The complete tag whose "<" stands at start, or nothing when the markup is malformed there.
std::optional<TTag> ReadTag(const QString& text, qsizetype start) {
  TTag tag;
  qsizetype at = start + 1;
  if (at < text.size() && text[at] == u'/') {
    tag.IsStartTag = false;
    ++at;
  }
  const qsizetype nameEnd = SkipLetters(text, at);
  if (nameEnd == at) {
    return std::nullopt;
  }
  tag.Kind = KindOf(text.sliced(at, nameEnd - at).toLower());
  at = SkipSpace(text, nameEnd);
  // An end tag allows space before ">" but no attributes.
  if (!tag.IsStartTag) {
    if (at < text.size() && text[at] == u'>') {
      tag.End = at;
      return tag;
    }
    return std::nullopt;
  }
  while (at < text.size()) {
    if (text[at] == u'>') {
      tag.End = at;
      return tag;
    }
    // An attribute needs an equals sign and a value in double quotes; a bare name, single quotes
    // or the slash of "<b/>" means no tag.
    const qsizetype attributeEnd = SkipLetters(text, at);
    QString name = text.sliced(at, attributeEnd - at).toLower();
    at = SkipSpace(text, attributeEnd);
    if (at >= text.size() || text[at] != u'=') {
      return std::nullopt;
    }
    at = SkipSpace(text, at + 1);
    if (at >= text.size() || text[at] != u'"') {
      return std::nullopt;
    }
    // The value runs to the next quote, so it may contain ">". It is kept as written: "&amp;" in
    // an href stays "&amp;".
    const qsizetype close = text.indexOf(u'"', at + 1);
    if (close < 0) {
      return std::nullopt;
    }
    tag.Attributes.push_back({std::move(name), text.sliced(at + 1, close - at - 1)});
    at = SkipSpace(text, close + 1);
  }
  return std::nullopt;
}

// The value of an ASCII digit in base 10 or 16, or -1.
int DigitValue(QChar c, int base) {
  const char16_t u = c.unicode();
  if (u >= u'0' && u <= u'9') {
    return u - u'0';
  }
  if (base == 16 && u >= u'a' && u <= u'f') {
    return u - u'a' + 10;
  }
  if (base == 16 && u >= u'A' && u <= u'F') {
    return u - u'A' + 10;
  }
  return -1;
}

const QString* FindAttribute(const TTag& tag, QStringView name) {
  for (const TAttribute& attribute : tag.Attributes) {
    if (attribute.Name == name) {
      return &attribute.Value;
    }
  }
  return nullptr;
}

// Appends the text with the character references "&lt;", "&gt;" and "&amp;" decoded; any
// other "&" stays as written.
void AppendDecoded(QString& target, QStringView text) {
  static constexpr struct {
    QStringView Reference;
    char16_t Character;
  } References[] = {{u"&lt;", u'<'}, {u"&gt;", u'>'}, {u"&amp;", u'&'}};
  qsizetype at = 0;
  while (at < text.size()) {
    const qsizetype ampersand = text.indexOf(u'&', at);
    if (ampersand < 0) {
      target += text.sliced(at);
      return;
    }
    target += text.sliced(at, ampersand - at);
    at = ampersand + 1;
    target += u'&';
    for (const auto& reference : References)
      if (text.sliced(ampersand).startsWith(reference.Reference)) {
        target.back() = QChar(reference.Character);
        // Scanning goes on after the reference, so nothing is decoded twice: "&amp;lt;" becomes
        // "&lt;".
        at = ampersand + reference.Reference.size();
        break;
      }
  }
}

// Holds the state of one parse. Parse moves the result out and doesn't reset the other fields, so
// an object serves a single call.
class TMarkupParser {
public:
  TMarkupParser(TOVTHtmlFontStyle linkStyle, QRgb linkColor) : FLinkStyle(linkStyle), FLinkColor(linkColor) {}

  TOVTHtmlMarkup Parse(const QString& markup) {
    qsizetype at = 0;
    FResult.Text.reserve(markup.size());
    while (at < markup.size()) {
      const qsizetype less = markup.indexOf(u'<', at);
      const std::optional<TTag> tag = less < 0 ? std::nullopt : ReadTag(markup, less);
      if (!tag) {
        // Here the scan ends for good, and the "<" goes into the text. Tags still open raise the
        // error below: "<b>1 < 2</b>" throws.
        AppendDecoded(FResult.Text, QStringView(markup).sliced(at));
        break;
      }
      AppendDecoded(FResult.Text, QStringView(markup).sliced(at, less - at));
      Handle(*tag, static_cast<int32_t>(FResult.Text.size()));
      at = tag->End + 1;
    }
    if (!FStack.empty()) {
      throw EInvalidOperation("HTML start tag without end tag");
    }
    // The range closed last goes first, so that inner ranges come after the ones around them.
    FResult.Formats = QList<QTextLayout::FormatRange>(FClosed.rbegin(), FClosed.rend());
    return std::move(FResult);
  }

private:
  void Handle(const TTag& tag, int32_t position) {
    if (tag.IsStartTag) {
      FStack.push_back(Open(tag, position));
      return;
    }
    if (FStack.empty()) {
      throw EInvalidOperation("HTML end tag without start tag");
    }
    TOpenTag open = std::move(FStack.back());
    FStack.pop_back();
    // Kinds are compared, not names: "</strong>" closes "<b>".
    if (open.Kind != tag.Kind) {
      throw EInvalidOperation("HTML end tag doesn't match start tag");
    }
    // In "a<b>cd</b>" the tag opens at 1 and closes at 3, which gives start 1 and length 2. An
    // empty range is dropped, but a link without text is still listed by Close.
    if (open.HasFormat && position > open.StartPos) {
      FClosed.push_back({open.StartPos, position - open.StartPos, open.Format});
    }
    Close(open, position);
  }

  TOpenTag Open(const TTag& tag, int32_t position) {
    TOpenTag open;
    open.Kind = tag.Kind;
    open.StartPos = position;
    switch (tag.Kind) {
    case TTagKind::Bold: MakeFormat(open, TOVTHtmlFontStyle::Bold, 0); break;
    case TTagKind::Italic: MakeFormat(open, TOVTHtmlFontStyle::Italic, 0); break;
    case TTagKind::Font:
      // A missing or unreadable colour leaves the tag without a format, but it must still be
      // closed.
      if (const QString* value = FindAttribute(tag, u"color")) {
        if (const std::optional<QRgb> color = ParseHtmlColor(*value)) {
          MakeFormat(open, TOVTHtmlFontStyle::None, *color);
        }
      }
      break;
    case TTagKind::Link:
      // Without an href the text gets neither a link nor the link format.
      if (const QString* href = FindAttribute(tag, u"href")) {
        open.HasLink = true;
        open.Link = {position, position, *href};
        MakeFormat(open, FLinkStyle, FLinkColor);
      }
      break;
    case TTagKind::Unsupported: break;
    }
    return open;
  }

  void Close(const TOpenTag& open, int32_t position) {
    switch (open.Kind) {
    case TTagKind::Bold: FStyle = FStyle & ~TOVTHtmlFontStyle::Bold; break;
    case TTagKind::Italic: FStyle = FStyle & ~TOVTHtmlFontStyle::Italic; break;
    case TTagKind::Link:
      FStyle = FStyle & ~FLinkStyle;
      if (open.HasLink) {
        TOVTHtmlLink link = open.Link;
        link.EndPos = position;
        FResult.Links.push_back(std::move(link));
      }
      break;
    case TTagKind::Font:
    case TTagKind::Unsupported: break;
    }
  }

  // A style merges the running one, so an i inside a b is bold italic. Without a style the
  // range keeps whatever style surrounds it; without a colour, the surrounding colour.
  void MakeFormat(TOpenTag& open, TOVTHtmlFontStyle style, QRgb color) {
    open.HasFormat = true;
    if (style != TOVTHtmlFontStyle::None) {
      // The format spells out all four style bits, including those switched off, so the running
      // style has to be merged in: a nested range would otherwise switch off the bold around it.
      style = style | FStyle;
      FStyle = style;
      const auto has = [style](TOVTHtmlFontStyle bit) { return (style & bit) != TOVTHtmlFontStyle::None; };
      open.Format.setFontWeight(has(TOVTHtmlFontStyle::Bold) ? QFont::Bold : QFont::Normal);
      open.Format.setFontItalic(has(TOVTHtmlFontStyle::Italic));
      open.Format.setFontUnderline(has(TOVTHtmlFontStyle::Underline));
      open.Format.setFontStrikeOut(has(TOVTHtmlFontStyle::StrikeOut));
    }
    // 0 can't come from ParseHtmlColor, whose results are opaque; besides bold and italic, only a
    // link colour can bring it.
    if (color != 0) {
      open.Format.setForeground(QColor::fromRgba(color));
    }
  }

  TOVTHtmlFontStyle FLinkStyle;
  QRgb FLinkColor;
  TOVTHtmlFontStyle FStyle = TOVTHtmlFontStyle::None;
  std::vector<TOpenTag> FStack;
  std::vector<QTextLayout::FormatRange> FClosed;
  TOVTHtmlMarkup FResult;
};

} // namespace

// "#FF0000" becomes 0xFFFF0000 and "255" becomes 0xFF0000FF. Short forms aren't expanded: "#F00"
// is the number 0xF00 and gives 0xFF000F00. A leading opacity byte is overwritten.
std::optional<QRgb> ParseHtmlColor(const QString& value) {
  QString text = value;
  text.replace(u'#', u'$');
  const bool hex = text.startsWith(u'$');
  const QStringView digits = QStringView(text).sliced(hex ? 1 : 0);
  if (digits.isEmpty()) {
    return std::nullopt;
  }
  uint64_t number = 0;
  for (const QChar c : digits) {
    const int digit = DigitValue(c, hex ? 16 : 10);
    if (digit < 0) {
      return std::nullopt;
    }
    number = number * (hex ? 16 : 10) + static_cast<uint64_t>(digit);
    // Checking after each digit keeps number within 32 bits before the next step, so the 64-bit
    // product can't overflow however long the input is.
    if (number > 0xFFFFFFFFu) {
      return std::nullopt;
    }
  }
  return static_cast<QRgb>(number) | 0xFF000000u;
}

TOVTHtmlMarkup ParseHtmlMarkup(const QString& markup, TOVTHtmlFontStyle linkStyle, QRgb linkColor) {
  return TMarkupParser(linkStyle, linkColor).Parse(markup);
}
