#pragma once
// The painting tools' settings in the session's Tools section: flat keys of the tool name and
// the setting, each holding text. A value that cannot be read leaves the setting as it was,
// so these readers answer none for it.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// "-1" for True, "0" for False.
QString SessionBooleanText(bool value);
// A whole number (non-zero is True) or the words True or False in any case.
std::optional<bool> SessionBoolean(const QString& text);
// A decimal whole number from 0 to max.
std::optional<uint32_t> SessionNumber(const QString& text, uint32_t max);
// The leading whole number of text, leniently: blanks before it skipped, a sign, a hexadecimal
// prefix "$", "0x" or "x" (either case), and then the digits that follow; 0 without any, and
// the nearest 32-bit value for a number beyond that range.
int32_t SessionLenientNumber(const QString& text);
// The value of a key that is present; none for a missing one.
std::optional<QString> SessionValue(const TSessionValues& values, const QString& key);

// The value whose name equals text without regard to case.
template <class E, std::size_t N>
std::optional<E> SessionEnumeration(const std::array<QString, N>& names, const QString& text) {
  for (std::size_t i = 0; i < N; ++i) {
    if (names[i].compare(text, Qt::CaseInsensitive) == 0)
      return E(i);
  }
  return std::nullopt;
}

// Hands the value of key, when present and readable by parse, to store.
template <class Parse, class Store>
void ReadSessionValue(const TSessionValues& values, const QString& key, Parse parse, Store store) {
  if (const auto text = SessionValue(values, key))
    if (const auto value = parse(*text))
      store(*value);
}
