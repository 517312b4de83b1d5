#pragma once
// Reads an event file into a recording. Damage never raises: a file that is no event file
// answers Invalid, another version Unsupported; a file cut short or with damaged chunks keeps
// the items before the damage (and every intact chunk after it).

#include "files/events/Core.Events.h"
#include "files/events/Core.Events.Writer.h"

#include <QString>
#include <functional>

enum class TEventsReaderResult : uint8_t { Invalid, Unsupported, Abort, Ok };

class TEventsReader {
public:
  explicit TEventsReader(TEvents* events);

  // Asked when the file was made by another creator; False aborts the reading.
  std::function<bool(uint8_t creator)> OnConfirmCreator;
  // Asked with the list read; False makes the result Invalid.
  std::function<bool(TEvents& events)> OnCheckEvents;

  TEventsReaderResult ReadVME(TStream* stream, const TEventsProgress& progress = {});
  // Invalid for a missing or unreadable file.
  TEventsReaderResult ReadVME(const QString& fileName, const TEventsProgress& progress = {});

  // Reads one item record; null for an unknown key (the record is consumed all the same).
  // A record larger than the stream's rest raises EStreamReadError before allocating.
  static std::shared_ptr<TEventsItem> ReadItem(TStream& stream);

  // The history count the file stored; −1 when it had none.
  int32_t HistoryCount() const { return FHistoryCount; }
  // Whether the protection record was damaged or altered: the recording was then read as
  // fully protected, and the user may be told why.
  bool ProtectionDamaged() const { return FProtectionDamaged; }

private:
  TEvents* FEvents;
  int32_t FHistoryCount = -1;
  bool FProtectionDamaged = false;

  void ReadChunk(uint8_t id, QByteArray& payload, uint8_t cryptKey, uint32_t infoHash);
};
