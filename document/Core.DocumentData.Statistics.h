#pragma once
// How many pixel, group and text layers and saved selections a document has made: commands
// number default names with them ("Layer %d"). They only grow; deleting never lowers them.

#include <array>
#include <atomic>
#include <cstdint>

enum class TStatisticsEntry : uint8_t { PixelLayerCount, GroupLayerCount, TextLayerCount, SelectionCount };

class TDocumentDataStatistics {
public:
  // Atomic: layers are also created on command worker threads.
  void Increment(TStatisticsEntry entry);
  int32_t Get(TStatisticsEntry entry) const;

  int32_t PixelLayerCount() const { return Get(TStatisticsEntry::PixelLayerCount); }
  int32_t GroupLayerCount() const { return Get(TStatisticsEntry::GroupLayerCount); }
  int32_t TextLayerCount() const { return Get(TStatisticsEntry::TextLayerCount); }
  int32_t SelectionCount() const { return Get(TStatisticsEntry::SelectionCount); }

private:
  std::array<std::atomic<int32_t>, 4> FEntries{};
};
