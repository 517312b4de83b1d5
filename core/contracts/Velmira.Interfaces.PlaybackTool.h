#pragma once
// The playback tool: plays a loaded recording while it is the active tool, and passes pause,
// resume and cancel from the options panel to the player.

#include "core/contracts/Velmira.Interfaces.Events.h"

class IPlaybackTool {
public:
  virtual ~IPlaybackTool() = default;
  // Returns when playback has ended.
  virtual void Play(TEvents* events, int32_t historyCount) = 0;
  virtual void Pause() = 0;
  virtual void Resume() = 0;
  virtual void Cancel() = 0;
  // The playback progress in percent.
  virtual int32_t GetProgress() const = 0;
};

// Sent when a playback ended, with the player's final status and statistics.
class TPlaybackToolFinishedMessage : public TNotifyMessageOf<TEventsPlayerStatus, TEventsPlayerStatistics> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};
