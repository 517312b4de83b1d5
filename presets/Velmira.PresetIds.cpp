/*
 * Forms ids by overwriting the tail of a base id and converts ids to and from one strict text
 * form. A name passes through upper-casing, the hash and NameBaseId in turn; changing any of these
 * steps would give existing names other ids.
 */
#include "presets/Velmira.PresetIds.h"

#include "core/Core.Translation.Hash.h"

namespace {

const QUuid NameBaseId{0x67B4E7EB, 0x62A3, 0x47F9, 0x98, 0xC5, 0x31, 0xB2, 0xB3, 0x4D, 0x6B, 0x4F};

bool IsUpperHexDigit(QChar c) { return (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F'); }

} // namespace

QUuid PresetIdWithValue(const QUuid& baseId, uint32_t value) {
  QUuid id = baseId;
  // The value 0x12345678 is stored as 78 56 34 12, so the id's text ends in 78563412.
  for (int i = 0; i < 4; ++i)
    id.data4[4 + i] = uchar(value >> (8 * i));
  return id;
}

QUuid PresetIdFromHash(uint32_t hash) { return PresetIdWithValue(NameBaseId, hash); }

QUuid PresetIdFromName(const QString& name) { return PresetIdFromHash(SuperFastHash(name.toUpper())); }

QString PresetIdToText(const QUuid& id) { return id.toString(QUuid::WithBraces).toUpper(); }

QUuid PresetIdFromText(const QString& text) {
  // QUuid alone would also take lower case, no braces and missing digits.
  constexpr qsizetype Length = 38;
  // A wrong length makes valid false first, which keeps front, back and the loop's indexing within
  // the text.
  bool valid = text.size() == Length && text.front() == u'{' && text.back() == u'}';
  for (qsizetype i = 1; valid && i < Length - 1; ++i)
    valid = (i == 9 || i == 14 || i == 19 || i == 24) ? text[i] == u'-' : IsUpperHexDigit(text[i]);
  if (!valid)
    throw EPresetIdError(QStringLiteral("'%1' is not a valid preset id").arg(text));
  return QUuid::fromString(text);
}
