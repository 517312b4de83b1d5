/*
 * The enum value is the array index, so a new entry needs another slot in FEntries.
 */
#include "document/Core.DocumentData.Statistics.h"

void TDocumentDataStatistics::Increment(TStatisticsEntry entry) {
  FEntries[static_cast<std::size_t>(entry)].fetch_add(1);
}

int32_t TDocumentDataStatistics::Get(TStatisticsEntry entry) const {
  return FEntries[static_cast<std::size_t>(entry)].load();
}
