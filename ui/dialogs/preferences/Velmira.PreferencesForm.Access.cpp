/*
 * Opens the preferences window, either through Show or through the command that calls it.
 * RegisterPreferencesFormTypes registers both; the access object is a singleton but holds a
 * function rather than the services, so they are resolved again for each new window. Show builds
 * the form, runs it and passes the result to FormDestroy.
 */
#include "ui/dialogs/preferences/Velmira.PreferencesForm.Access.h"

#include "core/Core.TypesRegistry.h"
#include "ui/dialogs/preferences/PreferencesFormUnit.h"

TPreferencesFormAccess::TPreferencesFormAccess(std::function<TPreferencesServices()> services,
                                               TFormRunner<TPreferencesForm> run)
    : FServices(std::move(services)), FRun(std::move(run)) {}

void TPreferencesFormAccess::Show() {
  TLog<TPreferencesFormAccess>::Info("Showing");
  // FormDestroy gets the result while the form still exists; without this step the form's
  // destructor would close the pages as rejected and an OK would be lost.
  RunForm<TPreferencesForm>(
      FRun, [this] { return std::make_unique<TPreferencesForm>(FServices()); }, [](TPreferencesForm&) {},
      [](TPreferencesForm& form, int result) { form.FormDestroy(result); });
}

TShowPreferencesCommand::TShowPreferencesCommand(std::shared_ptr<IPreferencesForm> form) : FForm(std::move(form)) {}

TCanExecuteResult TShowPreferencesCommand::CanExecute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  return TCanExecuteResult::Ok;
}

bool TShowPreferencesCommand::Execute(const std::shared_ptr<IDocument>&, const TCommandParameterPtr&) {
  FForm->Show();
  return true;
}

void TShowPreferencesCommand::Update(std::shared_ptr<IDocument>&) {}

TPreferencesServices ResolvePreferencesServices(TContainer& container) {
  TPreferencesServices services;
  services.Preferences = container.Resolve<IPreferences>();
  // Optional services are checked with HasService first and stay null when not registered; the
  // window tests Plugin and ErrorHandler before it uses them.
  services.Localization = container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr;
  services.Messenger = container.Resolve<IMessenger>();
  services.Dialogs = container.Resolve<IDialogs>();
  services.ColorDialog = container.HasService<IColorDialog>() ? container.Resolve<IColorDialog>() : nullptr;
  services.CommandFactory = container.Resolve<ICommandFactory>();
  services.Plugin = container.HasService<IPreferencesPlugin>() ? container.Resolve<IPreferencesPlugin>() : nullptr;
  services.ErrorHandler = container.HasService<IErrorHandler>() ? container.Resolve<IErrorHandler>() : nullptr;
  return services;
}

void RegisterPreferencesFormTypes(std::function<void(TPreferencesServices&)> complete) {
  TTypesRegistry::Add(typeid(IPreferencesForm), typeid(TPreferencesFormAccess), {},
                      [complete](TContainer& container) -> std::shared_ptr<void> {
                        // The inner function runs later, at Show, so it keeps the container's
                        // address, and the container must outlive the access object.
                        TContainer* at = &container;
                        return std::shared_ptr<IPreferencesForm>(std::make_shared<TPreferencesFormAccess>([at, complete] {
                          TPreferencesServices services = ResolvePreferencesServices(*at);
                          if (complete)
                            complete(services);
                          return services;
                        }));
                      })
      .AsSingleton();
  TTypesRegistry::Add<ICommand, TShowPreferencesCommand>(CommandNameToString(TCommandName::ShowPreferences));
}
