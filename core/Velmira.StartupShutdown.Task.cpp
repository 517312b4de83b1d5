/*
 * Stores the shared services for derived tasks and turns a status text into a message with the
 * task as its sender.
 */
#include "core/Velmira.StartupShutdown.Task.h"

TStartupShutdownTaskBase::TStartupShutdownTaskBase(std::shared_ptr<IMessenger> messenger,
                                                   std::shared_ptr<IErrorHandler> errorHandler,
                                                   std::shared_ptr<IPreferences> preferences)
    : FMessenger(std::move(messenger)), FErrorHandler(std::move(errorHandler)),
      FPreferences(std::move(preferences)) {}

void TStartupShutdownTaskBase::UpdateStatus(const QString& text) {
  // Needs a messenger: the pointer is used without a test, unlike the other two services, which
  // are only stored here.
  FMessenger->SendMessage(this, std::make_unique<TStartupShutdownStatusChangedMessage>(text, true));
}
