#pragma once
// Help > About: shows the about window.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.AboutForm.h"
#include "core/contracts/Velmira.Interfaces.Command.h"

#include <memory>

class TShowAboutCommand : public ICommand {
public:
  using Inject = TInject<IAboutForm>;
  explicit TShowAboutCommand(std::shared_ptr<IAboutForm> aboutForm);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Shows the window on the main thread.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IAboutForm> FAboutForm;
};

void RegisterShowAboutCommand();
