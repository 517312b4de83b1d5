#include "presets/Velmira.UniqueNameIndex.h"

void TUniqueNameIndex::Clear() {
  FCounts.clear();
  FTakenCandidates.clear();
}

void TUniqueNameIndex::Add(const QString& key) { ++FCounts[key]; }

void TUniqueNameIndex::Remove(const QString& key) {
  const auto found = FCounts.find(key);
  if (found == FCounts.end())
    return;
  if (--found.value() > 0)
    return;
  FCounts.erase(found);
  FTakenCandidates.clear();
}
