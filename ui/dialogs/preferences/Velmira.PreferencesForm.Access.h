#pragma once
// Edit > Preferences...: the window's access service (IPreferencesForm) and the command
// "ShowPreferences" that opens it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.PreferencesForm.h"
#include "ui/dialogs/Velmira.FormAccess.h"
#include "ui/dialogs/preferences/PreferencesFormUnit.h"

#include <functional>
#include <memory>

class TPreferencesFormAccess : public IPreferencesForm {
public:
  // services is asked at every opening, on the main thread.
  explicit TPreferencesFormAccess(std::function<TPreferencesServices()> services,
                                  TFormRunner<TPreferencesForm> run = ModalFormRunner<TPreferencesForm>());

  void Show() override;

private:
  std::function<TPreferencesServices()> FServices;
  TFormRunner<TPreferencesForm> FRun;
};

class TShowPreferencesCommand : public ICommand {
public:
  using Inject = TInject<IPreferencesForm>;
  explicit TShowPreferencesCommand(std::shared_ptr<IPreferencesForm> form);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IPreferencesForm> FForm;
};

// The services of the window from the container; the shell adds the folders and memory facts.
TPreferencesServices ResolvePreferencesServices(TContainer& container);
// Registers IPreferencesForm and "ShowPreferences"; complete fills in what the container does
// not know (the folders, the default language file, the machine's memory).
void RegisterPreferencesFormTypes(std::function<void(TPreferencesServices&)> complete);
