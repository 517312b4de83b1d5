#pragma once
// The one message the user sees when the main window first comes up: the candidates are
// asked in order of priority until one is shown.

#include <cstdint>

class IStartupWelcomeMessage {
public:
  virtual ~IStartupWelcomeMessage() = default;
  // Lower comes first.
  virtual int32_t Priority() = 0;
  // True when the message was shown to the user.
  virtual bool Show() = 0;
};

class IStartupWelcome {
public:
  virtual ~IStartupWelcome() = default;
  // Once per run; later calls do nothing.
  virtual void Show() = 0;
};
