#include "app/services/Velmira.HistoryItems.h"

#include <algorithm>

QString HistorySessionKey(const QString& base, int32_t number) { return base + QLatin1Char('.') + QString::number(number); }

std::vector<std::pair<int32_t, QString>> NumberedSessionValues(const TSessionValues& values, const QString& base,
                                                               int32_t maxNumber) {
  // Walks the keys with the prefix instead of asking for every possible number.
  const QString prefix = base + QLatin1Char('.');
  std::vector<std::pair<int32_t, QString>> result;
  for (auto it = values.lower_bound(prefix); it != values.end() && it->first.startsWith(prefix); ++it) {
    bool ok = false;
    const int32_t number = it->first.mid(prefix.size()).toInt(&ok);
    // Only the key's own spelling of the number: "History.01" and "History.+1" are not keys.
    if (ok && number >= 1 && number <= maxNumber && it->first == HistorySessionKey(base, number))
      result.emplace_back(number, it->second);
  }
  std::sort(result.begin(), result.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return result;
}
