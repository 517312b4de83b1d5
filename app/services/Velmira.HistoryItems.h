#pragma once
// A bounded list of unique entries, most recent first, as the colour and brush histories keep
// them. Every operation adds at most one entry, so trimming drops at most the last one.

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QString>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Session keys of the histories: "%s.%d" of a base name and a number from 1.
QString HistorySessionKey(const QString& base, int32_t number);
// The values of the keys HistorySessionKey(base, n) for n from 1 to maxNumber, in the order
// of n; gaps are skipped.
std::vector<std::pair<int32_t, QString>> NumberedSessionValues(const TSessionValues& values, const QString& base,
                                                               int32_t maxNumber);

template <class T, std::size_t N>
class THistoryItems {
public:
  static constexpr std::size_t MaxCount = N;

  THistoryItems() { FItems.reserve(N + 1); }

  int32_t GetCount() const { return int32_t(FItems.size()); }
  // Raises EArgumentOutOfRange outside 0 .. GetCount() - 1.
  const T& GetItem(int32_t index) const {
    if (index < 0 || index >= GetCount())
      throw EArgumentOutOfRange(QStringLiteral("Index %1 is out of range 0..%2").arg(index).arg(GetCount() - 1));
    return FItems[std::size_t(index)];
  }
  int32_t IndexOf(const T& value) const {
    auto it = std::find(FItems.begin(), FItems.end(), value);
    return it == FItems.end() ? -1 : int32_t(it - FItems.begin());
  }
  // First already: nothing. Elsewhere: moved to the front. Absent: inserted at the front.
  void Insert(const T& value) {
    const int32_t index = IndexOf(value);
    if (index == 0)
      return;
    if (index > 0)
      FItems.erase(FItems.begin() + index);
    FItems.insert(FItems.begin(), value);
    Trim();
  }
  // First already: nothing. Elsewhere: moved to the end. Absent: appended.
  void Add(const T& value) {
    const int32_t index = IndexOf(value);
    if (index == 0)
      return;
    if (index > 0)
      FItems.erase(FItems.begin() + index);
    FItems.push_back(value);
    Trim();
  }
  // Appended without looking for an equal entry (loading).
  void Append(const T& value) {
    FItems.push_back(value);
    Trim();
  }
  void Remove(const T& value) {
    const int32_t index = IndexOf(value);
    if (index >= 0)
      FItems.erase(FItems.begin() + index);
  }
  void Clear() { FItems.clear(); }

private:
  void Trim() {
    if (FItems.size() > N)
      FItems.pop_back();
  }
  std::vector<T> FItems;
};
