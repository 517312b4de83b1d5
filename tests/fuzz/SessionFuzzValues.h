#pragma once
// The session targets' input: UTF-8 text whose lines alternate between a name and its value.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>

inline TSessionValues FuzzSessionValues(const uint8_t* data, size_t size) {
  const QStringList lines =
      QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)).split(QLatin1Char('\n'));
  TSessionValues values;
  for (qsizetype i = 0; i + 1 < lines.size(); i += 2)
    values[lines[i]] = lines[i + 1];
  return values;
}
