#pragma once
// The welcome messages shown at start, and the window that shows one.

#include "core/contracts/Velmira.Interfaces.SessionStore.h"

#include <QString>

#include <cstdint>

// The occasion messages are shown on; stored by name in the message file's filters.
enum class TWelcomeMessageOrigin : uint8_t { Startup };

struct TWelcomeMessageShowResult {
  bool Result = false;  // a message was shown
  QString RunCommand;   // the menu command the user asked for in it, or empty
};

class IWelcomeMessage {
public:
  virtual ~IWelcomeMessage() = default;
  // Copies every pair of the session's section.
  virtual bool LoadSession(const TSessionValues& values) = 0;
  // Adds or replaces the service's pairs in the section's values.
  virtual bool SaveSession(TSessionValues& values) = 0;
  // Shows at most one message, the first whose rules hold.
  virtual TWelcomeMessageShowResult ShowMessages(TWelcomeMessageOrigin origin) = 0;
};

class TVMWelcomeMessage;

class IWelcomeMessageForm {
public:
  virtual ~IWelcomeMessageForm() = default;
  // Shows the message modally (any thread: the window runs on the main thread); hands back
  // the "Do not show again" choice and the menu command the user picked, whatever the result.
  virtual void Show(const TVMWelcomeMessage& msg, bool isHideable, bool& doNotShowAgain, QString& runCommand) = 0;
};
