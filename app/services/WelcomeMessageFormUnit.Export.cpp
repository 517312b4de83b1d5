/*
 * Shows a welcome message on the main thread and hands the user's answers back through the
 * caller's references. Each call makes a new window on the stack, fills it, runs it through a
 * replaceable function and reads its state before it is destroyed. Both collaborators may be null:
 * the window is then in English, or its web links do nothing.
 */
#include "app/services/WelcomeMessageFormUnit.Export.h"

#include "commands/Velmira.Command.ShowWebsite.h"
#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"

#include <array>

// The whole code is compared, not just its language part: 3079 gives German, 1033 English.
TVMWelcomeMessageLanguage WelcomeMessageLanguageOf(int32_t languageCode) {
  constexpr std::array<int32_t, 5> german = {1031, 2055, 3079, 4103, 5127};
  return std::find(german.begin(), german.end(), languageCode) != german.end() ? TVMWelcomeMessageLanguage::German
                                                                               : TVMWelcomeMessageLanguage::English;
}

TWelcomeMessageFormAccess::TWelcomeMessageFormAccess(std::shared_ptr<ILocalization> localization,
                                                     std::shared_ptr<ICommandFactory> commands, TRun run)
    : FLocalization(std::move(localization)), FCommands(std::move(commands)), FRun(std::move(run)) {
  if (!FRun)
    FRun = [](TWelcomeMessageForm& form) { return form.exec(); };
}

void TWelcomeMessageFormAccess::Show(const TVMWelcomeMessage& msg, bool isHideable, bool& doNotShowAgain,
                                     QString& runCommand) {
  TLog<TWelcomeMessageForm>::Info("Showing");
  // The lambda captures the caller's arguments by reference, so Synchronize has to block until it
  // has run.
  TMainThread::Synchronize([&] {
    TWelcomeMessageForm form(FLocalization ? WelcomeMessageLanguageOf(FLocalization->LanguageCode())
                                           : TVMWelcomeMessageLanguage::English);
    form.SetOnOpenWebsite([this](const QString& url) {
      if (FCommands)
        FCommands->Execute(CommandNameToString(TCommandName::ShowWebsite),
                           std::make_shared<TShowWebsiteCommandParameter>(url));
    });
    // The window keeps a pointer to the message; that holds here because the window ends with this
    // lambda, before the caller's reference does.
    form.SetContent(msg);
    form.SetIsHideable(isHideable);
    FRun(form);
    // Whatever the window's result.
    doNotShowAgain = form.DoNotShowAgain();
    // The command is only reported here; running it is left to the caller, after the window is
    // gone.
    runCommand = form.RunCommand();
  });
}

void RegisterWelcomeMessageFormTypes() {
  TTypesRegistry::Add<IWelcomeMessageForm, TWelcomeMessageFormAccess>().AsSingleton();
}
