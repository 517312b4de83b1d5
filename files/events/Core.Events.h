#pragma once
// A recording: the ordered events items of one document, of a file loaded for playback or of
// a list being saved, with the recording's protection. Items are shared: a command's
// parameters belong to the list and to the command that ran them.

#include "files/events/Core.Events.Item.h"
#include "files/events/Core.Events.Protection.h"

#include <memory>
#include <vector>

class TEvents {
public:
  // The version of the events model the list is made in.
  static constexpr int32_t CurrentVersion = 8;

  int32_t Count() const { return int32_t(FItems.size()); }
  // The item at a position; null outside 0..Count−1.
  std::shared_ptr<TEventsItem> GetItem(int32_t index) const;
  // A copy of the list of items (the items are shared, not copied).
  std::vector<std::shared_ptr<TEventsItem>> AllItems() const { return FItems; }
  int32_t Version() const { return FVersion; }
  TEventsProtection& Protection() { return FProtection; }
  const TEventsProtection& Protection() const { return FProtection; }

  // Adding or inserting no item does nothing; Insert clamps the position to the list.
  void Add(std::shared_ptr<TEventsItem> item);
  void Insert(int32_t index, std::shared_ptr<TEventsItem> item);
  // Takes the item out of the list; an item not in it is left alone.
  void Remove(const TEventsItem* item);
  // Empties the list; the protection stays.
  void Clear() { FItems.clear(); }

private:
  std::vector<std::shared_ptr<TEventsItem>> FItems;
  int32_t FVersion = CurrentVersion;
  TEventsProtection FProtection;
};
