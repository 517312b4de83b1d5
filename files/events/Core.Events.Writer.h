#pragma once
// Writes a recording as an event file: header, information record, the protection and
// history-count chunks, then one scrambled chunk per item. The item record (key, size,
// property stream) is also the unit of the events block of documents.

#include "files/events/Core.Events.h"

#include <QString>
#include <functional>

// Called after each item with the number of items and the item's position.
using TEventsProgress = std::function<void(int32_t total, int32_t current)>;

class TEventsWriter {
public:
  TEventsWriter(const TEvents* events, const TEventsProtection* protection);

  // Writes a whole file from the stream's position; False without a stream or a list.
  // An item or a stream that raises passes the exception on.
  bool WriteVME(TStream* stream, int32_t historyCount, const TEventsProgress& progress = {});
  // Writes the file atomically: on any failure the old file stays byte-identical and the
  // exception is passed on.
  bool WriteVME(const QString& fileName, int32_t historyCount, const TEventsProgress& progress = {});

  // Writes the item's key (−1 for an unregistered class), its stream's size and the stream.
  static bool WriteItem(const TEventsItem* item, TStream* stream);

private:
  const TEvents* FEvents;
  const TEventsProtection* FProtection;
};
