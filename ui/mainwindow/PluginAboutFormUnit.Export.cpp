/*
 * Shows a plug-in's about box modally on the main thread and registers that access with the types
 * registry. The registered factory builds each window from container services, and Show fills it
 * and runs it.
 */
#include "ui/mainwindow/PluginAboutFormUnit.Export.h"

#include "core/Core.Logging.h"
#include "core/Core.MainThread.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"

TPluginAboutFormAccess::TPluginAboutFormAccess(TMake make, TRun run) : FMake(std::move(make)), FRun(std::move(run)) {
  // An empty runner falls back to exec, so FRun can be called unchecked; FMake has no such
  // fallback and must be set.
  if (!FRun)
    FRun = [](QDialog& form) { return form.exec(); };
}

void TPluginAboutFormAccess::Show(const QString& title, const QString& copyright, const QString& comment) {
  TLog<TPluginAboutFormAccess>::Info("Showing");
  // The lambda captures the three texts by reference, which relies on Synchronize returning only
  // after it has run.
  TMainThread::Synchronize([&] {
    const std::unique_ptr<TPluginAboutForm> form = FMake();
    form->SetTitle(title);
    form->SetCopyright(copyright);
    form->SetComment(comment);
    FRun(*form);
  });
}

void RegisterPluginAboutFormTypes(std::function<uint16_t()> buildYear) {
  TTypesRegistry::Add(typeid(IPluginAboutForm), typeid(TPluginAboutFormAccess), {}, [buildYear](TContainer& container) {
    auto make = [&container, buildYear] {
      std::shared_ptr<ILocalization> localization =
          container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr;
      // Without a buildYear function the window gets the year 0.
      return std::make_unique<TPluginAboutForm>(container.Resolve<ICommandFactory>(), buildYear ? buildYear() : 0,
                                                std::move(localization));
    };
    std::shared_ptr<void> access = std::shared_ptr<IPluginAboutForm>(std::make_shared<TPluginAboutFormAccess>(make));
    return access;
  });
}
