#pragma once
// The reference reading of a session list: every key "Key.1" to "Key.99999" looked up in turn,
// as the stored format is defined. The library's own reader must answer the same.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"
#include "presets/Velmira.PresetIds.h"

#include <vector>

inline std::vector<QUuid> ProbeSessionIds(const TSessionValues& values, const QString& key) {
  std::vector<QUuid> ids;
  for (int32_t i = 1; i <= 99999; ++i)
    if (const auto found = values.find(QStringLiteral("%1.%2").arg(key).arg(i)); found != values.end())
      ids.push_back(PresetIdFromText(found->second));
  return ids;
}
