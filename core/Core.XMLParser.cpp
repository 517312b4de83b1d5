#include "core/Core.XMLParser.h"

#include "core/Core.AtomicFile.h"
#include "core/Core.FileStream.h"

#include <QFileInfo>
#include <QStringDecoder>

#include <algorithm>
#include <limits>
#include <string_view>
#include <utility>
#include <optional>

namespace {
const QString XMLDeclaration = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
const QString Tab = QStringLiteral("\t");

// ============================================================================
// Escaping
// ============================================================================

QString NumericReference(QChar c) { return QStringLiteral("&#%1;").arg(c.unicode()); }

// A surrogate without its partner has no UTF-8 form (the conversion would write "?"): it is
// written as the numeric reference of its code unit, which reads back as that unit.
QString EscapeLoneSurrogates(const QString& text) {
  QString result;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text.at(i);
    if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
      result.append(c).append(text.at(++i));
    } else if (c.isSurrogate()) {
      result.append(NumericReference(c));
    } else {
      result.append(c);
    }
  }
  return result;
}

// Tabs are escaped too: reading strips tabs from lines, so a raw tab in a value would be lost.
QString Escape(QString text) {
  text.replace(QLatin1Char('&'), QLatin1String("&amp;"))
      .replace(QLatin1Char('\r'), QLatin1String("&#13;"))
      .replace(QLatin1Char('\n'), QLatin1String("&#10;"))
      .replace(QLatin1Char('\t'), QLatin1String("&#9;"))
      .replace(QLatin1Char('"'), QLatin1String("&quot;"))
      .replace(QLatin1Char('\''), QLatin1String("&apos;"))
      .replace(QLatin1Char('<'), QLatin1String("&lt;"))
      .replace(QLatin1Char('>'), QLatin1String("&gt;"));
  return EscapeLoneSurrogates(text);
}

// The entity at the start of text appended to out; answers its length, or 0 when text
// starts with no entity. "&#N;" stands for the character N and "&#;" for nothing.
qsizetype AppendEntity(QStringView text, QString& out) {
  static const std::pair<QLatin1String, QChar> named[] = {
      {QLatin1String("&quot;"), QLatin1Char('"')}, {QLatin1String("&apos;"), QLatin1Char('\'')},
      {QLatin1String("&lt;"), QLatin1Char('<')},   {QLatin1String("&gt;"), QLatin1Char('>')},
      {QLatin1String("&amp;"), QLatin1Char('&')},
  };
  for (const auto& [entity, character] : named) {
    if (text.startsWith(entity, Qt::CaseInsensitive)) {
      out.append(character);
      return entity.size();
    }
  }
  if (!text.startsWith(QLatin1String("&#")))
    return 0;
  qsizetype end = 2;
  char32_t code = 0;
  while (end < text.size() && end < 10 && text.at(end).unicode() < 128 && text.at(end).isDigit())
    code = code * 10 + char32_t(text.at(end++).unicode() - '0');
  if (end >= text.size() || text.at(end) != QLatin1Char(';') || code > 0x10FFFF)
    return 0;
  // A surrogate's reference stands for that one code unit, as the writer puts down a lone one.
  if (code >= 0xD800 && code <= 0xDFFF)
    out.append(QChar(char16_t(code)));
  else if (end > 2)
    out.append(QString::fromUcs4(&code, 1));
  return end + 1;
}

// One pass, so that an escaped "&lt;" text comes back as written; a '&' that starts no
// entity stays.
QString Unescape(QStringView text) {
  qsizetype amp = text.indexOf(QLatin1Char('&'));
  if (amp < 0)
    return text.toString();
  QString result;
  result.reserve(text.size());
  qsizetype i = 0;
  for (; amp >= 0; amp = text.indexOf(QLatin1Char('&'), i)) {
    result.append(text.sliced(i, amp - i));
    const qsizetype used = AppendEntity(text.sliced(amp), result);
    if (used == 0)
      result.append(QLatin1Char('&'));
    i = amp + std::max<qsizetype>(used, 1);
  }
  result.append(text.sliced(i));
  return result;
}

// The line reader trims blanks from both ends of a line, and takes "</", "<?xml", "<!--"
// and "?>" for markup. A name that would meet one of those at its ends is written with
// that end character as a numeric reference, and so is a name the reader would take for
// the root element or would not see at all; every other name is written as before.
QString EscapeEntryName(const QString& name, const QString& rootTag) {
  if (name.isEmpty())
    return QStringLiteral("&#;");
  QString escaped = Escape(name);
  const QChar last = escaped.back();
  if (last.unicode() < 33 || last == QLatin1Char('?'))
    escaped = escaped.chopped(1) + NumericReference(last);
  const QChar first = escaped.front();
  if (first.unicode() < 33 || first == QLatin1Char('/') || first == QLatin1Char('?') || first == QLatin1Char('!') ||
      QString::compare(escaped, rootTag, Qt::CaseInsensitive) == 0)
    escaped = NumericReference(first) + escaped.mid(1);
  return escaped;
}

// An item line is only trimmed at its start: the name's end is followed by '='.
QString EscapeItemName(const QString& name) {
  QString escaped = Escape(name);
  if (!escaped.isEmpty() && escaped.front().unicode() < 33)
    escaped = NumericReference(escaped.front()) + escaped.mid(1);
  return escaped;
}

// ============================================================================
// Line cleaning
// ============================================================================

// A line being cleaned: a view into the reader's text while marks come off its ends, copied
// into the caller's buffer only when one comes out of its middle. Settings lines lose their
// marks at the ends, so most lines are never copied.
class TLineCleaner {
public:
  TLineCleaner(QStringView line, QString& buffer) : FView(line), FBuffer(buffer) {}

  QStringView View() const { return FView; }

  // Marks are ASCII: a search of the code units needs no conversion of the mark.
  void RemoveFirst(std::u16string_view what) {
    const std::u16string_view text(FView.utf16(), size_t(FView.size()));
    const size_t at = text.find(what);
    if (at != std::u16string_view::npos)
      Remove(qsizetype(at), qsizetype(what.size()));
  }

  qsizetype IndexOf(std::u16string_view what, qsizetype from = 0) const {
    const size_t at = std::u16string_view(FView.utf16(), size_t(FView.size())).find(what, size_t(from));
    return at == std::u16string_view::npos ? -1 : qsizetype(at);
  }

  void Remove(qsizetype at, qsizetype count) {
    if (!FCopied && at == 0) {
      FView = FView.sliced(count);
    } else if (!FCopied && at + count == FView.size()) {
      FView.chop(count);
    } else {
      if (!FCopied) {
        FBuffer.resize(0);
        FBuffer.append(FView);
        FCopied = true;
      }
      FBuffer.remove(at, count);
      FView = FBuffer;
    }
  }

private:
  QStringView FView;
  QString& FBuffer;
  bool FCopied = false;
};

// The line without its first three tabs, the XML declaration's start, the first comment and
// the first of each of "?>", "</", "<" and ">", wherever they are. The answer views line or
// buffer.
QStringView CleanLine(QStringView line, QString& buffer) {
  // Removing marks only takes characters away, so a mark whose first character the line
  // lacks at the start is never found later: most lines skip most searches.
  bool tab = false, angle = false, question = false, closing = false;
  for (const QChar c : line) {
    const char16_t u = c.unicode();
    tab |= u == u'\t';
    angle |= u == u'<';
    question |= u == u'?';
    closing |= u == u'>';
  }
  TLineCleaner cleaner(line, buffer);
  for (int i = 0; tab && i < 3; ++i)
    cleaner.RemoveFirst(u"\t");
  if (!angle && !question && !closing)
    return cleaner.View();
  if (angle) {
    cleaner.RemoveFirst(u"<?xml");
    const qsizetype open = cleaner.IndexOf(u"<!--");
    const qsizetype close = open >= 0 ? cleaner.IndexOf(u"-->", open) : -1;
    if (close >= 0)
      cleaner.Remove(open, close + 3 - open);
  }
  // A mark is looked for only when the line held each of its characters.
  if (question && closing)
    cleaner.RemoveFirst(u"?>");
  if (angle) {
    cleaner.RemoveFirst(u"</");
    cleaner.RemoveFirst(u"<");
  }
  if (closing)
    cleaner.RemoveFirst(u">");
  return cleaner.View();
}

QStringView TrimControls(QStringView line) {
  qsizetype first = 0, last = line.size();
  while (first < last && line.at(first).unicode() < 33)
    ++first;
  while (last > first && line.at(last - 1).unicode() < 33)
    --last;
  return line.sliced(first, last - first);
}

struct TItemLine {
  QString Name;
  QString Value;
};

// An item line holds an equals sign and a double quote: name="value".
std::optional<TItemLine> AsItemLine(QStringView line) {
  if (!line.contains(QLatin1Char('=')))
    return std::nullopt;
  const qsizetype open = line.indexOf(QLatin1Char('"'));
  if (open < 0)
    return std::nullopt;
  const qsizetype close = line.indexOf(QLatin1Char('"'), open + 1);
  const QStringView value = close < 0 ? line.sliced(open + 1) : line.sliced(open + 1, close - open - 1);
  return TItemLine{Unescape(line.first(std::max<qsizetype>(open - 1, 0))), Unescape(value)};
}

// ============================================================================
// Numbers
// ============================================================================

std::optional<uint64_t> ParseDigits(QStringView digits, int base) {
  if (digits.isEmpty() || (base == 16 && digits.size() > 16))
    return std::nullopt;
  uint64_t value = 0;
  for (const QChar c : digits) {
    const int digit = c.isDigit() ? c.unicode() - '0'
                      : (base == 16 && c.toLower() >= QLatin1Char('a') && c.toLower() <= QLatin1Char('f'))
                          ? c.toLower().unicode() - 'a' + 10
                          : -1;
    if (digit < 0 || digit >= base || c.unicode() > 127)
      return std::nullopt;
    if (base == 10 && value > (std::numeric_limits<uint64_t>::max() - digit) / 10)
      return std::nullopt;
    value = value * base + uint64_t(digit);
  }
  return value;
}

// Leading blanks, a sign, then decimal digits or hexadecimal digits after "$", "0x" or "x".
std::optional<int64_t> ParseInt64(const QString& text) {
  QStringView rest = QStringView(text);
  while (!rest.isEmpty() && rest.front() == QLatin1Char(' '))
    rest = rest.mid(1);
  const bool negative = rest.startsWith(QLatin1Char('-'));
  if (negative || rest.startsWith(QLatin1Char('+')))
    rest = rest.mid(1);
  int base = 10;
  for (const char* prefix : {"$", "0x", "x"}) {
    if (rest.startsWith(QLatin1String(prefix), Qt::CaseInsensitive)) {
      rest = rest.mid(qsizetype(qstrlen(prefix)));
      base = 16;
      break;
    }
  }
  const std::optional<uint64_t> magnitude = ParseDigits(rest, base);
  if (!magnitude)
    return std::nullopt;
  const uint64_t limit = uint64_t(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
  if (base == 10 && *magnitude > limit)
    return std::nullopt;
  // Hexadecimal texts carry the bit pattern, so 16 digits may set the sign bit.
  const uint64_t bits = negative ? 0 - *magnitude : *magnitude;
  return int64_t(bits);
}
}  // namespace

// ============================================================================
// TXMLItem, TXMLEntry
// ============================================================================

TXMLItem::TXMLItem(const QString& name, const QString& value) : FName(name), FValue(value) {}
const QString& TXMLItem::Name() const { return FName; }
const QString& TXMLItem::Value() const { return FValue; }
void TXMLItem::SetValue(const QString& value) { FValue = value; }

TXMLEntry::TXMLEntry(const QString& name) : FName(name) {}
const QString& TXMLEntry::Name() const { return FName; }
std::vector<TXMLItem>& TXMLEntry::Items() { return FItems; }
const std::vector<TXMLItem>& TXMLEntry::Items() const { return FItems; }

// ============================================================================
// TVMTextFileReader
// ============================================================================

namespace {
QString DecodeText(const QByteArray& bytes) {
  struct TMark {
    const char* bom;
    int size;
    QStringConverter::Encoding encoding;
  };
  const TMark marks[] = {{"\xEF\xBB\xBF", 3, QStringConverter::Utf8},
                         {"\xFF\xFE", 2, QStringConverter::Utf16LE},
                         {"\xFE\xFF", 2, QStringConverter::Utf16BE}};
  for (const TMark& mark : marks) {
    if (bytes.startsWith(QByteArrayView(mark.bom, mark.size))) {
      QStringDecoder decoder(mark.encoding, QStringConverter::Flag::Stateless);
      return decoder.decode(QByteArrayView(bytes).sliced(mark.size));
    }
  }
  QStringDecoder decoder(QStringConverter::System, QStringConverter::Flag::Stateless);
  return decoder.decode(bytes);
}

// Where the line starting at start ends, and where the next one starts.
std::pair<qsizetype, qsizetype> LineAt(QStringView text, qsizetype start) {
  const char16_t* data = text.utf16();
  const qsizetype size = text.size();
  qsizetype end = start;
  while (end < size && data[end] != u'\r' && data[end] != u'\n')
    ++end;
  qsizetype next = end;
  if (next < size)
    next += data[next] == u'\r' && next + 1 < size && data[next + 1] == u'\n' ? 2 : 1;
  return {end, next};
}
}  // namespace

TVMTextFileReader::TVMTextFileReader(TStream& stream) {
  const int64_t left = std::max<int64_t>(stream.Size() - stream.Position(), 0);
  if (left > MaxTextSize)
    throw EStreamError(QStringLiteral("A settings text of %1 bytes is longer than the limit of %2 bytes")
                           .arg(left)
                           .arg(MaxTextSize));
  QByteArray bytes(qsizetype(left), Qt::Uninitialized);
  bytes.truncate(qsizetype(stream.Read(bytes.data(), bytes.size())));
  FText = DecodeText(bytes);
  // Every line end starts a line, except a CR's LF and the end of the text.
  const char16_t* data = QStringView(FText).utf16();
  const qsizetype size = FText.size();
  for (qsizetype i = 0; i < size; ++i) {
    const char16_t c = data[i];
    if ((c == u'\n' || (c == u'\r' && (i + 1 >= size || data[i + 1] != u'\n'))) && i + 1 < size)
      ++FCount;
  }
  if (size > 0)
    ++FCount;
}

QString TVMTextFileReader::ReadLn() { return ReadLnView().toString(); }

QStringView TVMTextFileReader::ReadLnView() {
  if (Eof())
    return {};
  const auto [end, next] = LineAt(FText, FCursor);
  const QStringView line = QStringView(FText).sliced(FCursor, end - FCursor);
  FCursor = next;
  return line;
}

bool TVMTextFileReader::Eof() const { return FCursor >= FText.size(); }

int32_t TVMTextFileReader::LnCount() const { return FCount; }

// ============================================================================
// TCustomXMLParser - Lifetime and loading
// ============================================================================

TCustomXMLParser::TCustomXMLParser(const TXMLDefinition& definition)
    : FXMLDefinition(definition.Definition), FXMLDefinitionTag(definition.DefinitionTag) {}

TCustomXMLParser::TCustomXMLParser(const TXMLDefinition& definition, const QString& fileName, bool parseFile)
    : TCustomXMLParser(definition) {
  FXMLFileName = fileName;
  if (parseFile)
    Append(fileName);
}

TCustomXMLParser::TCustomXMLParser(const TXMLDefinition& definition, TStream& stream, bool parseFile)
    : TCustomXMLParser(definition) {
  if (parseFile)
    Parse(stream);
}

TCustomXMLParser::~TCustomXMLParser() = default;
TCustomXMLParser::TCustomXMLParser(TCustomXMLParser&&) noexcept = default;
TCustomXMLParser& TCustomXMLParser::operator=(TCustomXMLParser&&) noexcept = default;

void TCustomXMLParser::Clear() { FXMLEntries.clear(); }

void TCustomXMLParser::Append(const QString& fileName) {
  if (!QFileInfo(fileName).isFile())
    return;
  TFileStream stream(fileName, TFileMode::Read);
  Parse(stream);
}

void TCustomXMLParser::Parse(TStream& stream) {
  if (stream.Size() - stream.Position() <= 0)
    return;
  TVMTextFileReader reader(stream);
  reader.ReadLnView();  // the XML declaration
  // Lines are looked at as views into the reader's text; the buffer holds the rare line that
  // loses a mark from its middle.
  QString buffer;
  bool rootFound = false;
  while (!rootFound && !reader.Eof())
    rootFound = SameName(CleanLine(reader.ReadLnView(), buffer), FXMLDefinitionTag);
  TXMLEntry* open = nullptr;
  while (!reader.Eof()) {
    const QStringView line = CleanLine(TrimControls(reader.ReadLnView()), buffer);
    if (line.isEmpty() || SameName(line, FXMLDefinitionTag))
      continue;
    const std::optional<TItemLine> item = AsItemLine(line);
    if (!item && open) {
      open = nullptr;
    } else if (!item) {
      open = FXMLEntries.emplace_back(std::make_unique<TXMLEntry>(Unescape(line))).get();
    } else if (open) {
      open->Items().emplace_back(item->Name, item->Value);
    }
  }
}

// ============================================================================
// TCustomXMLParser - Lookup
// ============================================================================

bool TCustomXMLParser::SameName(QStringView a, QStringView b) const {
  // Case folding maps each code unit to one, so names of other lengths never match.
  return a.size() == b.size() && a.compare(b, FStrictMode ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0;
}

bool TCustomXMLParser::EntryExists(const QString& entry) const { return IndexOfEntry(entry) >= 0; }

int32_t TCustomXMLParser::IndexOfEntry(const QString& entry) const {
  for (std::size_t i = 0; i < FXMLEntries.size(); ++i)
    if (SameName(FXMLEntries[i]->Name(), entry))
      return int32_t(i);
  return -1;
}

int32_t TCustomXMLParser::IndexOfItem(const TXMLEntry& entry, const QString& item) const {
  const std::vector<TXMLItem>& items = entry.Items();
  for (std::size_t i = 0; i < items.size(); ++i)
    if (SameName(items[i].Name(), item))
      return int32_t(i);
  return -1;
}

TXMLEntry* TCustomXMLParser::GetEntry(const QString& name) const {
  const int32_t index = IndexOfEntry(name);
  return index < 0 ? nullptr : FXMLEntries[std::size_t(index)].get();
}

int32_t TCustomXMLParser::EntryCount() const { return int32_t(FXMLEntries.size()); }

TXMLEntry& TCustomXMLParser::EntryAt(int32_t index) const { return *FXMLEntries.at(std::size_t(index)); }

TXMLItem* TCustomXMLParser::FindItem(const QString& entry, const QString& item) const {
  TXMLEntry* found = GetEntry(entry);
  if (!found)
    return nullptr;
  const int32_t index = IndexOfItem(*found, item);
  return index < 0 ? nullptr : &found->Items()[std::size_t(index)];
}

// ============================================================================
// TCustomXMLParser - Values
// ============================================================================

void TCustomXMLParser::WriteString(const QString& entry, const QString& item, const QString& value) {
  TXMLEntry* found = GetEntry(entry);
  if (!found)
    found = FXMLEntries.emplace_back(std::make_unique<TXMLEntry>(entry)).get();
  const int32_t index = IndexOfItem(*found, item);
  if (index < 0)
    found->Items().emplace_back(item, value);
  else
    found->Items()[std::size_t(index)].SetValue(value);
}

void TCustomXMLParser::WriteInteger(const QString& entry, const QString& item, int32_t value) {
  WriteString(entry, item, QString::number(value));
}

void TCustomXMLParser::WriteBool(const QString& entry, const QString& item, bool value) {
  WriteString(entry, item, value ? QStringLiteral("1") : QStringLiteral("0"));
}

QString TCustomXMLParser::ReadString(const QString& entry, const QString& item, const QString& defaultValue) const {
  const TXMLItem* found = FindItem(entry, item);
  return found ? found->Value() : defaultValue;
}

int32_t TCustomXMLParser::ReadInteger(const QString& entry, const QString& item, int32_t defaultValue) const {
  return TextToInteger(ReadString(entry, item, QString::number(defaultValue))).value_or(defaultValue);
}

std::optional<int32_t> TCustomXMLParser::TextToInteger(const QString& text) {
  const std::optional<int64_t> value = ParseInt64(text);
  return value ? std::optional<int32_t>(int32_t(uint32_t(uint64_t(*value)))) : std::nullopt;
}

bool TCustomXMLParser::ReadBool(const QString& entry, const QString& item, bool defaultValue) const {
  return ReadString(entry, item, defaultValue ? QStringLiteral("1") : QStringLiteral("0")) != QStringLiteral("0");
}

void TCustomXMLParser::DeleteEntry(const QString& entry) {
  const int32_t index = IndexOfEntry(entry);
  if (index >= 0)
    FXMLEntries.erase(FXMLEntries.begin() + index);
}

// ============================================================================
// TCustomXMLParser - Saving
// ============================================================================

QStringList TCustomXMLParser::BuildLines() const {
  QStringList lines{XMLDeclaration, FXMLDefinition, QLatin1Char('<') + FXMLDefinitionTag + QLatin1Char('>')};
  for (const std::unique_ptr<TXMLEntry>& entry : FXMLEntries) {
    const QString name = EscapeEntryName(entry->Name(), FXMLDefinitionTag);
    lines.append(Tab + QLatin1Char('<') + name);
    for (const TXMLItem& item : entry->Items())
      lines.append(Tab + Tab + EscapeItemName(item.Name()) + QLatin1String("=\"") + Escape(item.Value()) + QLatin1Char('"'));
    lines.last().append(QLatin1Char('>'));
    lines.append(Tab + QLatin1String("</") + name + QLatin1Char('>'));
  }
  lines.append(QLatin1String("</") + FXMLDefinitionTag + QLatin1Char('>'));
  return lines;
}

QByteArray TCustomXMLParser::BuildBytes() const {
  QByteArray bytes("\xEF\xBB\xBF");
  for (const QString& line : BuildLines())
    bytes += line.toUtf8() + "\r\n";
  return bytes;
}

void TCustomXMLParser::UpdateFile() {
  if (FXMLFileName.isEmpty())
    return;
  const QByteArray bytes = BuildBytes();
  SaveFileAtomically(FXMLFileName, [&bytes](TStream& stream) { stream.WriteBuffer(bytes.constData(), bytes.size()); });
}

const QString& TCustomXMLParser::FileName() const { return FXMLFileName; }
const QString& TCustomXMLParser::Definition() const { return FXMLDefinition; }
const QString& TCustomXMLParser::DefinitionTag() const { return FXMLDefinitionTag; }
bool TCustomXMLParser::StrictMode() const { return FStrictMode; }
void TCustomXMLParser::SetStrictMode(bool strict) { FStrictMode = strict; }
