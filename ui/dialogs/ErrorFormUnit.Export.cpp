#include "ui/dialogs/ErrorFormUnit.Export.h"

#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/dialogs/ErrorFormUnit.h"

TFatalErrorFormAccess::TFatalErrorFormAccess(std::shared_ptr<ILocalization> localization, TFormRunner<TErrorForm> run)
    : FLocalization(std::move(localization)), FRun(std::move(run)) {}

void TFatalErrorFormAccess::Show(const QString& errorMsg, const TErrorReportData& errorReport) {
  TLog<TFatalErrorFormAccess>::Info("Showing");
  try {
    RunForm<TErrorForm>(
        FRun, [this] { return std::make_unique<TErrorForm>(FLocalization); },
        [&](TErrorForm& form) {
          form.SetErrorReport(errorReport);
          form.SetErrorMsg(errorMsg);
        },
        [](TErrorForm&, int) {});
  } catch (const std::exception& e) {
    TLog<TFatalErrorFormAccess>::Error(e, "Failed to show");
  } catch (...) {
    TLog<TFatalErrorFormAccess>::Error("Failed to show");
  }
}

void RegisterErrorFormTypes() {
  TTypesRegistry::Add(typeid(IFatalErrorForm), typeid(TFatalErrorFormAccess), {}, [](TContainer& container) {
    std::shared_ptr<ILocalization> localization =
        container.HasService<ILocalization>() ? container.Resolve<ILocalization>() : nullptr;
    std::shared_ptr<void> access =
        std::shared_ptr<IFatalErrorForm>(std::make_shared<TFatalErrorFormAccess>(std::move(localization)));
    return access;
  });
}
