/*
 * Parses the translators' text table into rows and serialises rows into the binary language file.
 * The parser names the line of the first error and throws without giving any rows, while repeated
 * texts only add a warning. The writer stores the hash of each English text instead of the text
 * itself, sorts the entries by context and hash, and puts the header in front. Contexts and hashes
 * must be computed just as the lookup computes them, or the entries are not found.
 */
#include "core/Core.Translation.Writer.h"

#include "core/Core.Translation.h"
#include "core/Core.Translation.Hash.h"

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <limits>
#include <map>
#include <utility>

#include <zlib.h>

namespace {

// T decides the width in the file, so callers name it explicitly rather than let it follow the
// argument's type.
template <class T>
void Append(QByteArray& bytes, T value) {
  char raw[sizeof(T)];
  qToLittleEndian(value, raw);
  bytes.append(raw, sizeof(T));
}

// The field with its escapes resolved; false for a backslash that escapes nothing known.
bool Unescape(QStringView field, QString& text) {
  text.clear();
  text.reserve(field.size());
  for (qsizetype i = 0; i < field.size(); ++i) {
    if (field[i] != u'\\') {
      text.append(field[i]);
      continue;
    }
    // A backslash at the very end has nothing to escape; the increment has already moved to the
    // character after it.
    if (++i == field.size())
      return false;
    switch (field[i].unicode()) {
    case u't': text.append(u'\t'); break;
    case u'n': text.append(u'\n'); break;
    case u'r': text.append(u'\r'); break;
    case u'\\': text.append(u'\\'); break;
    default: return false;
    }
  }
  return true;
}

QByteArray Compress(const QByteArray& bytes) {
  // compressBound gives the worst-case size, so the output always has room; compress2 then
  // replaces size with the bytes really used, and the array is cut to that.
  uLongf size = compressBound(uLong(bytes.size()));
  QByteArray out(qsizetype(size), '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                uLong(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
    throw EVelmiraError(QStringLiteral("The entries could not be compressed"));
  out.resize(qsizetype(size));
  return out;
}

} // namespace

uint32_t TranslationContextOf(const QString& name) {
  if (name == u"@presets")
    return PresetTranslationContext;
  if (name == u"@global")
    return GlobalTranslationContext;
  return SuperFastHash(name);
}

std::vector<TTranslationRow> ParseTranslationTable(const QByteArray& table, QStringList* warnings) {
  std::vector<TTranslationRow> rows;
  // The first line of each context and text, to name repeats.
  std::map<std::pair<uint32_t, QString>, int> seen;
  // The split keeps empty pieces, so index + 1 stays the true line number. A line feed at the end
  // of the table yields one last empty line, which is skipped.
  const QList<QByteArray> lines = table.split('\n');
  for (qsizetype index = 0; index < lines.size(); ++index) {
    const int number = int(index + 1);
    QByteArray line = lines[index];
    if (line.endsWith('\r'))
      line.chop(1);
    if (line.isEmpty() || line.startsWith('#'))
      continue;
    const QString text = QString::fromUtf8(line);
    // Decoding replaces malformed bytes, so encoding the text again gives different bytes exactly
    // where something was lost.
    if (text.toUtf8() != line)
      throw ETranslationTableError(QStringLiteral("Line %1 is not valid UTF-8").arg(number));
    // Tabs are split before escapes are resolved, so an escaped tab inside a text does not make a
    // fourth field. The fields are views into text, which has to stay unchanged while they are
    // used.
    const QList<QStringView> fields = QStringView(text).split(u'\t');
    if (fields.size() != 3)
      throw ETranslationTableError(
          QStringLiteral("Line %1 has %2 fields instead of context, English text and translation")
              .arg(number)
              .arg(fields.size()));
    TTranslationRow row;
    QString context;
    if (!Unescape(fields[0], context) || !Unescape(fields[1], row.English) || !Unescape(fields[2], row.Translation))
      throw ETranslationTableError(QStringLiteral("Line %1 has an unknown escape").arg(number));
    if (row.English.isEmpty())
      throw ETranslationTableError(QStringLiteral("Line %1 has no English text").arg(number));
    if (row.Translation.size() > std::numeric_limits<uint16_t>::max())
      throw ETranslationTableError(QStringLiteral("Line %1 has a translation longer than 65535 characters").arg(number));
    row.Context = TranslationContextOf(context);
    const auto [first, added] = seen.try_emplace({row.Context, row.English}, number);
    if (!added && warnings)
      warnings->append(QStringLiteral("Line %1 repeats the text of line %2; the later one wins")
                           .arg(number)
                           .arg(first->second));
    rows.push_back(std::move(row));
  }
  return rows;
}

QByteArray WriteLanguageFile(int32_t code, const std::vector<TTranslationRow>& rows, bool compressed,
                             const TLanguageFileHeader& description) {
  if (rows.size() > size_t(std::numeric_limits<int32_t>::max()))
    throw ETranslationTableError(QStringLiteral("Too many texts for one language file"));
  // Entries go out in the order the reader looks them up in (context, then hash), so that
  // it need not sort them; stable, so a repeated text keeps its later translation last.
  struct TKeyed {
    uint32_t Context;
    uint64_t Hash;
    // Points into rows, which must not change until the entries are written; the sort then moves
    // small records instead of strings.
    const TTranslationRow* Row;
  };
  std::vector<TKeyed> keyed;
  keyed.reserve(rows.size());
  for (const TTranslationRow& row : rows)
    keyed.push_back({row.Context, XXHash64(row.English), &row});
  std::stable_sort(keyed.begin(), keyed.end(), [](const TKeyed& a, const TKeyed& b) {
    return a.Context != b.Context ? a.Context < b.Context : a.Hash < b.Hash;
  });
  QByteArray entries;
  for (const auto& [context, hash, entry] : keyed) {
    const TTranslationRow& row = *entry;
    // Repeated here because rows need not come from the parser. The length field has 16 bits, and
    // a longer text would make the reader lose its place.
    if (row.Translation.size() > std::numeric_limits<uint16_t>::max())
      throw ETranslationTableError(QStringLiteral("A translation of \"%1\" is longer than 65535 characters")
                                       .arg(row.English.left(40)));
    // An entry is 14 fixed bytes, then two per code unit: a translation of 3 units takes 20 bytes.
    // ReadEntries relies on this order and on the absence of padding.
    Append<uint32_t>(entries, context);
    Append<uint64_t>(entries, hash);
    Append<uint16_t>(entries, uint16_t(row.Translation.size()));
    for (const QChar c : row.Translation)
      Append<uint16_t>(entries, c.unicode());
  }
  // Bytes 4 to 7 are never examined: they stay zero.
  QByteArray file("VLF\r", 4);
  file.append(TTranslation::CodeOffset - file.size(), '\0');
  Append<int32_t>(file, code);
  // The zeros up to the count must exist before the description is written into them, and the
  // count must be appended right after, while the file ends exactly at CountOffset.
  file.append(TTranslation::CountOffset - file.size(), '\0');
  WriteLanguageFileHeader(file, description);
  Append<int32_t>(file, int32_t(rows.size()));
  // The flag stays outside the compressed part, since the reader needs it to decide whether to
  // inflate.
  file.append(compressed ? '\1' : '\0');
  return file + (compressed ? Compress(entries) : entries);
}
