#pragma once
// One recorded event of a document: the base of command parameters, tool operations and
// preset changes that can be replayed.

class TEventsItem {
public:
  TEventsItem() = default;
  virtual ~TEventsItem();
  TEventsItem(const TEventsItem&) = delete;
  TEventsItem& operator=(const TEventsItem&) = delete;
};
