/*
 * Converts between the description fields at fixed offsets of a language file and a
 * TLanguageFileHeader. Reading checks the length and the magic once, and all later accesses rely
 * on that check. Writing changes bytes in place and checks no length, so the caller has to size
 * the buffer first, as WriteLanguageFile does.
 */
#include "core/Core.Translation.Header.h"

#include "core/Core.Translation.h"

#include <QtEndian>

namespace {

// UTF-16LE code units at offset, up to length of them or the first NUL.
QString HeaderText(const QByteArray& bytes, int32_t offset, int32_t length) {
  const auto* units = reinterpret_cast<const uchar*>(bytes.constData() + offset);
  QString text;
  for (int32_t i = 0; i < length; ++i) {
    const char16_t unit = qFromLittleEndian<uint16_t>(units + 2 * i);
    if (unit == 0)
      break;
    text.append(QChar(unit));
  }
  return text;
}

// Covers all length units, with zeros after the text, so nothing of an earlier, longer text
// remains. With length 4, "Ab" is stored as A, b, 0, 0, and "Abcdef" as A, b, c, d.
void PutHeaderText(QByteArray& file, int32_t offset, int32_t length, const QString& text) {
  auto* units = reinterpret_cast<uchar*>(file.data() + offset);
  for (int32_t i = 0; i < length; ++i)
    qToLittleEndian<uint16_t>(i < text.size() ? text.at(i).unicode() : 0, units + 2 * i);
}

} // namespace

QString TLanguageFileHeader::VersionText() const {
  return QStringLiteral("%1.%2.%3.%4").arg(Version[0]).arg(Version[1]).arg(Version[2]).arg(Version[3]);
}

std::optional<TLanguageFileHeader> ReadLanguageFileHeader(const QByteArray& bytes) {
  if (bytes.size() < TTranslation::DescriptionSize || !bytes.startsWith("VLF\r"))
    return std::nullopt;
  const auto* raw = reinterpret_cast<const uchar*>(bytes.constData());
  TLanguageFileHeader header;
  header.Author = HeaderText(bytes, TTranslation::AuthorOffset, TTranslation::AuthorLength);
  header.Language = HeaderText(bytes, TTranslation::LanguageOffset, TTranslation::LanguageLength);
  header.Comment = HeaderText(bytes, TTranslation::CommentOffset, TTranslation::CommentLength);
  // QDate refuses impossible dates by being invalid; keep it null then rather than invalid.
  const QDate created(qFromLittleEndian<int16_t>(raw + TTranslation::CreatedYearOffset),
                      raw[TTranslation::CreatedMonthOffset], raw[TTranslation::CreatedDayOffset]);
  header.Created = created.isValid() ? created : QDate();
  for (size_t i = 0; i < header.Version.size(); ++i)
    header.Version[i] = qFromLittleEndian<uint16_t>(raw + TTranslation::VersionOffset + 2 * i);
  // Any non-zero byte counts as official, though the writer stores only 1 or 0.
  header.Official = raw[TTranslation::OfficialOffset] != 0;
  return header;
}

void WriteLanguageFileHeader(QByteArray& file, const TLanguageFileHeader& header) {
  // One unit less than the field is written, so the field's last unit keeps what the buffer held.
  // WriteLanguageFile passes a zero-filled buffer, which makes that unit the closing NUL even of a
  // cut text.
  PutHeaderText(file, TTranslation::AuthorOffset, TTranslation::AuthorLength - 1, header.Author);
  PutHeaderText(file, TTranslation::LanguageOffset, TTranslation::LanguageLength - 1, header.Language);
  PutHeaderText(file, TTranslation::CommentOffset, TTranslation::CommentLength - 1, header.Comment);
  auto* raw = reinterpret_cast<uchar*>(file.data());
  const bool dated = header.Created.isValid();
  // All three parts of a missing date become zero; month 0 then reads back as a null date.
  raw[TTranslation::CreatedDayOffset] = dated ? uchar(header.Created.day()) : 0;
  raw[TTranslation::CreatedMonthOffset] = dated ? uchar(header.Created.month()) : 0;
  qToLittleEndian<int16_t>(dated ? int16_t(header.Created.year()) : 0, raw + TTranslation::CreatedYearOffset);
  for (size_t i = 0; i < header.Version.size(); ++i)
    qToLittleEndian<uint16_t>(header.Version[i], raw + TTranslation::VersionOffset + 2 * i);
  raw[TTranslation::OfficialOffset] = header.Official ? 1 : 0;
}
