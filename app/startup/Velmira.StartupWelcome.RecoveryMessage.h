#pragma once
// The start-up message that offers to restore the documents of a session that ended without
// closing properly: each recovery copy opens as a new untitled document. It answers true once
// it has asked, so that no other start-up message follows the question.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.RecoveryInformation.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.StartupWelcome.h"

#include <memory>

class TRecoveryMessage : public IStartupWelcomeMessage {
public:
  static constexpr int32_t RecoveryPriority = 100;

  using Inject = TInject<IRecoveryInformation, IDialogs, IErrorHandler, ILocalization, ICommandFactory,
                         IDocuments>;

  TRecoveryMessage(std::shared_ptr<IRecoveryInformation> recoveryInformation,
                   std::shared_ptr<IDialogs> dialogs, std::shared_ptr<IErrorHandler> errorHandler,
                   std::shared_ptr<ILocalization> localization, std::shared_ptr<ICommandFactory> commandFactory,
                   std::shared_ptr<IDocuments> documents);

  int32_t Priority() override { return RecoveryPriority; }
  bool Show() override;

private:
  // True when the user was asked.
  bool Offer();

  std::shared_ptr<IRecoveryInformation> FRecoveryInformation;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<IErrorHandler> FErrorHandler;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IDocuments> FDocuments;
};

void RegisterRecoveryMessageTypes();
