#pragma once
// A messenger for tests: keeps the start-up status texts it was sent, delivers nothing.
// Replaced by the program's messenger where a test needs delivery.

#include "core/contracts/Velmira.Interfaces.StartupShutdown.h"

#include <QStringList>

class TRecordingMessenger : public IMessenger {
public:
  int32_t SubscribeToMessage(TMessageClass, TMessageListener) override { return 1; }
  void Unsubscribe(TMessageClass, int32_t, bool) override {}
  void SendMessage(const void* sender, std::unique_ptr<TMessageBase> message) override { SendMessage(sender, *message); }
  void SendMessage(const void*, const TMessageBase& message) override {
    if (const auto* status = dynamic_cast<const TStartupShutdownStatusChangedMessage*>(&message))
      Statuses.append(status->ValueA() + (status->ValueB() ? QStringLiteral(" (true)") : QStringLiteral(" (false)")));
  }

  QStringList Statuses;  // each text with its flag: "Loading Fonts (true)"
};
