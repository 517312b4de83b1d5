#pragma once
// The start-up welcome: asks the registered start-up messages in order of priority and stops
// at the first that is shown. Once per run; a failing message becomes an error report.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.StartupWelcome.h"

#include <memory>

class TStartupWelcome : public IStartupWelcome {
public:
  using Inject = TInject<TContainer, IErrorHandler>;

  TStartupWelcome(std::shared_ptr<TContainer> container, std::shared_ptr<IErrorHandler> errorHandler);

  void Show() override;

private:
  bool FShown = false;
  std::shared_ptr<TContainer> FContainer;
  std::shared_ptr<IErrorHandler> FErrorHandler;
};

void RegisterStartupWelcomeTypes();
