/*
 * Stores typed values as text through WriteString and reads them back through ReadString. Colour
 * and point texts are upper-cased, each number is cut out by its letter with Field and converted
 * with Number; a failed step travels on as an empty optional until the reader puts the default in
 * its place or TextToColor answers nothing. ReadValues instead walks the element's items directly
 * and raises on a repeated name.
 */
#include "core/Core.ExtendedXMLParser.h"

namespace {
QString ColorText(TColorRGB8 color) {
  return QStringLiteral("R:%1 G:%2 B:%3").arg(color.R).arg(color.G).arg(color.B);
}

// The text from two places after `from` (its "X:" prefix) up to the blank before `to`, or
// to the end without `to`; nothing when a letter is missing or they stand the wrong way.
std::optional<QString> Field(const QString& text, QChar from, std::optional<QChar> to) {
  const qsizetype start = text.indexOf(from);
  if (start < 0)
    return std::nullopt;
  if (!to)
    return text.mid(start + 2).trimmed();
  const qsizetype end = text.indexOf(*to);
  // Three places at least keep the length below from going negative. In "R:10 G:20 B:30" R is at 0
  // and G at 5, which gives 5 - 1 - 2 = 2 characters, "10".
  if (end < start + 3)
    return std::nullopt;
  // The character before `to` is dropped unseen, so a blank must stand there.
  return text.mid(start + 2, end - 1 - (start + 2)).trimmed();
}

std::optional<int64_t> Number(const std::optional<QString>& field) {
  if (!field)
    return std::nullopt;
  bool ok = false;
  // Empty text, trailing letters and values beyond 64 bits all leave ok false.
  const qlonglong number = field->toLongLong(&ok, 10);
  return ok ? std::optional<int64_t>(number) : std::nullopt;
}

uint8_t Channel(const std::optional<QString>& field, uint8_t fallback) {
  const auto number = Number(field);
  // Wraps and does not clamp: 300 reads as 44 and -1 as 255.
  return number ? static_cast<uint8_t>(static_cast<uint64_t>(*number) & 0xFF) : fallback;
}

std::optional<int32_t> Coordinate(const std::optional<QString>& field) {
  const auto number = Number(field);
  // A value beyond 32 bits is refused, since the cast would silently change it.
  if (!number || *number < INT32_MIN || *number > INT32_MAX)
    return std::nullopt;
  return static_cast<int32_t>(*number);
}

bool IsHex(QChar c) {
  return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// "{8-4-4-4-12}" in hexadecimal digits, nothing else.
bool IsBracedGUID(const QString& text) {
  if (text.size() != 38 || text.front() != u'{' || text.back() != u'}')
    return false;
  for (qsizetype i = 1; i < 37; ++i) {
    // With the brace at 0, eight digits fill 1 to 8 and put the first hyphen at 9; the groups of
    // four put the others at 14, 19 and 24.
    const bool hyphen = i == 9 || i == 14 || i == 19 || i == 24;
    if (hyphen ? text.at(i) != u'-' : !IsHex(text.at(i)))
      return false;
  }
  return true;
}
}  // namespace

void TCustomExtendedXMLParser::WriteColor(const QString& entry, const QString& item, TColorRGB8 color) {
  WriteString(entry, item, ColorText(color));
}

void TCustomExtendedXMLParser::WriteGUID(const QString& entry, const QString& item, const QUuid& id) {
  WriteString(entry, item, id.toString(QUuid::WithBraces).toUpper());
}

void TCustomExtendedXMLParser::WritePoint(const QString& entry, const QString& item, TPoint point) {
  WriteString(entry, item, QStringLiteral("X:%1 Y:%2").arg(point.X).arg(point.Y));
}

void TCustomExtendedXMLParser::WriteValues(const QString& entry, const TXMLValues& values) {
  for (const auto& [name, value] : values)
    WriteString(entry, name, value);
}

TColorRGB8 TCustomExtendedXMLParser::ReadColor(const QString& entry, const QString& item,
                                               TColorRGB8 defaultColor) const {
  const QString text = ReadString(entry, item, ColorText(defaultColor)).toUpper();
  // The channels are passed blue first; reordering them would swap colours without an error.
  return TColorRGB8{Channel(Field(text, u'B', std::nullopt), defaultColor.B),
                    Channel(Field(text, u'G', u'B'), defaultColor.G), Channel(Field(text, u'R', u'G'), defaultColor.R)};
}

std::optional<TColorRGB8> TCustomExtendedXMLParser::TextToColor(const QString& text) {
  const QString upper = text.toUpper();
  const auto b = Number(Field(upper, u'B', std::nullopt));
  const auto g = Number(Field(upper, u'G', u'B'));
  const auto r = Number(Field(upper, u'R', u'G'));
  // Unlike in ReadColor, one bad channel voids the whole colour: "R:1 G:x B:3" gives nothing.
  if (!r || !g || !b)
    return std::nullopt;
  const auto low = [](int64_t channel) { return static_cast<uint8_t>(static_cast<uint64_t>(channel) & 0xFF); };
  return TColorRGB8{low(*b), low(*g), low(*r)};
}

QUuid TCustomExtendedXMLParser::ReadGUID(const QString& entry, const QString& item, const QUuid& defaultId) const {
  const QString text = ReadString(entry, item, QString());
  // The form is checked first, since fromString would turn malformed text into a null id, not the
  // default.
  return IsBracedGUID(text) ? QUuid::fromString(text) : defaultId;
}

TPoint TCustomExtendedXMLParser::ReadPoint(const QString& entry, const QString& item, TPoint defaultPoint) const {
  const QString text = ReadString(entry, item, QString()).toUpper();
  const auto x = Coordinate(Field(text, u'X', u'Y'));
  const auto y = Coordinate(Field(text, u'Y', std::nullopt));
  return x && y ? TPoint{*x, *y} : defaultPoint;
}

std::optional<TXMLValues> TCustomExtendedXMLParser::ReadValues(const QString& entry) const {
  const TXMLEntry* element = GetEntry(entry);
  if (!element)
    return std::nullopt;
  TXMLValues values;
  // emplace leaves an existing key alone and reports false, so a repeated name raises instead of
  // losing a value. "Width" and "width" count as two names.
  for (const TXMLItem& item : element->Items())
    if (!values.emplace(item.Name(), item.Value()).second)
      throw EDuplicateNameError(QStringLiteral("Duplicate name \"%1\" in \"%2\"").arg(item.Name(), entry));
  return values;
}
