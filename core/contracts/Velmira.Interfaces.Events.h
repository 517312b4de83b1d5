#pragma once
// The recording contracts: loading and saving event files, playing a recording back, and the
// executors that replay one kind of events item each, with the player's status and messages.

#include "core/contracts/Velmira.Interfaces.EventsExecutor.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.EnumSet.h"

#include <QString>

#include <chrono>
#include <cstdint>

class TEvents;
class TEventsItem;

enum class TEventsProtectionKind : uint8_t;

class IEventsLoader {
public:
  virtual ~IEventsLoader() = default;
  // True when the file was read and accepted; historyCount is then the file's (−1 for none).
  virtual bool LoadFromFile(const QString& fileName, TEvents* events, int32_t& historyCount) = 0;
};

class IEventsSaver {
public:
  virtual ~IEventsSaver() = default;
  // True when the file was written. The list is left as it was given, also on failure.
  virtual bool SaveToFile(TEvents* events, int32_t historyCount, const QString& fileName,
                          TEventsProtectionKind protection, bool embedPresets) = 0;
};

enum class TEventsPlayerStatus : uint8_t { Idle, Playing, Paused, Canceled, Finished, Error };

struct TEventsPlayerStatistics {
  std::chrono::milliseconds Duration{0};
  int32_t Total = 0;
  int32_t Played = 0;

  friend bool operator==(const TEventsPlayerStatistics&, const TEventsPlayerStatistics&) = default;
};

// The player's new status.
class TEventsPlayerStatusChangedMessage : public TNotifyMessageOf<TEventsPlayerStatus> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

// The number of items and the 1-based position of the item just handled.
class TEventsPlayerProgressMessage : public TNotifyMessageOf<int32_t, int32_t> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

class IEventsPlayer {
public:
  virtual ~IEventsPlayer() = default;
  // Plays the list and returns when playback has ended; True when it ended Finished.
  // Refused (False) while a playback is Playing or Paused.
  virtual bool Play(TEvents* events, int32_t historyCount) = 0;
  virtual bool Pause() = 0;
  virtual bool Resume() = 0;
  virtual bool Cancel() = 0;
  virtual TEventsPlayerStatus GetStatus() const = 0;
  virtual TEventsPlayerStatistics GetStatistics() const = 0;
};

