#pragma once
// The welcome window as a service (IWelcomeMessageForm): made, run modally and freed on the
// main thread, whichever thread asks; web addresses it opens go to the ShowWebsite command.

#include "app/services/WelcomeMessageFormUnit.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.WelcomeMessage.h"

#include <functional>
#include <memory>

// German for the German locales' language codes, English otherwise.
TVMWelcomeMessageLanguage WelcomeMessageLanguageOf(int32_t languageCode);

class TWelcomeMessageFormAccess : public IWelcomeMessageForm {
public:
  // Runs a made window modally; tests answer for the user.
  using TRun = std::function<int(TWelcomeMessageForm& form)>;
  using Inject = TInject<ILocalization, ICommandFactory>;

  TWelcomeMessageFormAccess(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICommandFactory> commands,
                            TRun run = {});

  void Show(const TVMWelcomeMessage& msg, bool isHideable, bool& doNotShowAgain, QString& runCommand) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICommandFactory> FCommands;
  TRun FRun;
};

void RegisterWelcomeMessageFormTypes();
