/*
 * Resolves the messages on the first call, sorts them and asks them in turn until one answers
 * true; later calls do nothing.
 */
#include "app/services/Velmira.StartupWelcome.h"

#include "core/Core.TypesRegistry.h"

#include <algorithm>
#include <utility>

TStartupWelcome::TStartupWelcome(std::shared_ptr<TContainer> container, std::shared_ptr<IErrorHandler> errorHandler)
    : FContainer(std::move(container)), FErrorHandler(std::move(errorHandler)) {}

void TStartupWelcome::Show() {
  if (FShown)
    return;
  try {
    std::vector<std::shared_ptr<IStartupWelcomeMessage>> messages = FContainer->ResolveAll<IStartupWelcomeMessage>();
    // Stable, so that messages of one priority keep the order of their registration.
    std::stable_sort(messages.begin(), messages.end(),
                     [](const auto& a, const auto& b) { return a->Priority() < b->Priority(); });
    for (const std::shared_ptr<IStartupWelcomeMessage>& message : messages) {
      if (message->Show())
        break;
    }
  } catch (...) {
    // Set before the error is shown, so a Show called meanwhile returns at once; a failure also
    // uses up the run's one welcome.
    FShown = true;
    FErrorHandler->ShowError(TErrorCode::StartupShowWelcome);
    return;
  }
  // Also reached when no message answered true.
  FShown = true;
}

void RegisterStartupWelcomeTypes() { TTypesRegistry::Add<IStartupWelcome, TStartupWelcome>().AsSingleton(); }
