/*
 * Registers the System Information window as a modal service whose factory collects the report
 * lines anew for each window it makes.
 */
#include "ui/mainwindow/SystemInformationFormUnit.Export.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.ErrorHandler.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.SystemInformation.h"

void RegisterSystemInformationFormTypes() {
  TTypesRegistry::Add(
      typeid(ISystemInformationForm), typeid(TSystemInformationFormAccess), {}, [](TContainer& container) {
        auto make = [&container] {
          const QStringList lines = container.Resolve<ISystemInformation>()->Get(
              {TSystemInformationContent::Defaults, TSystemInformationContent::FileVersions}, QString());
          // The error handler is looked up only when a copy fails, and without one the failure is
          // not shown. The lambda holds the container by reference, so the container must outlive
          // the window.
          auto copyFailed = [&container] {
            if (container.HasService<IErrorHandler>())
              container.Resolve<IErrorHandler>()->ShowError(TErrorCode::ExecuteCommand, false);
          };
          std::shared_ptr<ILocalization> localization =
              container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr;
          return std::make_unique<TSystemInformationForm>(lines, copyFailed, std::move(localization));
        };
        // Converting to the interface first makes the untyped pointer hold the interface's
        // address, as a later cast back to ISystemInformationForm needs.
        std::shared_ptr<void> access =
            std::shared_ptr<ISystemInformationForm>(std::make_shared<TSystemInformationFormAccess>(make));
        return access;
      });
}
