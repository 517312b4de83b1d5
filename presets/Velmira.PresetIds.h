#pragma once
// Preset ids: ids formed from names and from 32-bit values, and the one text form that the
// session and the preset files store.

#include "core/base/Core.Exception.h"

#include <QString>
#include <QUuid>

#include <cstdint>

// Raised for a text that is not an id's text form.
class EPresetIdError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

// The base id with the last four bytes of its memory form (the last eight hexadecimal digits of
// its text form) replaced by value, low byte first.
QUuid PresetIdWithValue(const QUuid& baseId, uint32_t value);

// The names' base {67B4E7EB-62A3-47F9-98C5-31B2B34D6B4F} with the hash in its last four bytes;
// it turns the integer ids of older files into ids.
QUuid PresetIdFromHash(uint32_t hash);

// The id of a name: SuperFastHash over the UTF-16 code units of the name in upper case. The
// casing is Unicode's own, not the user's locale, so that an id stays the same under every
// locale; names that differ only in letter case share an id.
QUuid PresetIdFromName(const QString& name);

// A brace, 32 upper-case hexadecimal digits in groups of 8, 4, 4, 4 and 12 split by hyphens, a
// brace.
QString PresetIdToText(const QUuid& id);
// The id of a text in exactly that form; raises EPresetIdError for any other.
QUuid PresetIdFromText(const QString& text);
