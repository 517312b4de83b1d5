#pragma once
// The start-up question whether the program may look for updates once a day. It is asked once,
// at the first start with an update address set, and only a "Yes" allows the daily check;
// closing the box or "No" leaves it off. Help > Check for Updates... works either way, since
// the user starts it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.StartupWelcome.h"

#include <memory>

class TUpdateConsentMessage : public IStartupWelcomeMessage {
public:
  // After the recovered documents, before the welcome message.
  static constexpr int32_t UpdateConsentPriority = 150;
  static const char* const Question;

  using Inject = TInject<IPreferences, IDialogs, ILocalization>;
  TUpdateConsentMessage(std::shared_ptr<IPreferences> preferences, std::shared_ptr<IDialogs> dialogs,
                        std::shared_ptr<ILocalization> localization);

  int32_t Priority() override { return UpdateConsentPriority; }
  // True when it asked.
  bool Show() override;

private:
  std::shared_ptr<IPreferences> FPreferences;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterUpdateConsentMessageTypes();
