#pragma once
// The names a list of presets holds, for finding a free name without reading the list: each
// name is held by its key (the form in which matching names are equal) with how many items hold
// it. For each name asked for, it also remembers how many of the name's numbered candidates
// were found taken, so that asking again starts behind them; removing a name forgets that, as
// it may free a candidate.
//
// Not thread-safe: the owner guards it together with the list it mirrors.

#include <QHash>
#include <QString>

#include <cstdint>

class TUniqueNameIndex {
public:
  void Clear();
  void Add(const QString& key);
  // Nothing for a key no item holds.
  void Remove(const QString& key);
  bool Holds(const QString& key) const { return FCounts.contains(key); }

  // The first of candidate(name, 0) ... candidate(name, last - 1) whose key(candidate) is
  // not held, else candidate(name, last). Candidate 0 is usually the name itself.
  template <class TCandidate, class TKey>
  QString Unique(const QString& name, int32_t last, TCandidate candidate, TKey key) {
    int32_t n = FTakenCandidates.value(name, 0);
    QString result = candidate(name, n);
    while (n < last && Holds(key(result)))
      result = candidate(name, ++n);
    FTakenCandidates.insert(name, n);
    return result;
  }

private:
  QHash<QString, int32_t> FCounts;
  // How many candidates of a name were taken when it was last asked for.
  QHash<QString, int32_t> FTakenCandidates;
};
