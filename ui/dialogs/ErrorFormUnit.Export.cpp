#include "ui/dialogs/ErrorFormUnit.Export.h"

#include "commands/Velmira.Command.SendFeedback.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.ErrorReportUploader.h"
#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "ui/dialogs/ErrorFormUnit.h"

TFatalErrorFormAccess::TFatalErrorFormAccess(std::shared_ptr<ILocalization> localization, TFormRunner<TErrorForm> run,
                                             std::function<TErrorFormSending()> sending)
    : FLocalization(std::move(localization)), FRun(std::move(run)), FSending(std::move(sending)) {}

void TFatalErrorFormAccess::Show(const QString& errorMsg, const TErrorReportData& errorReport) {
  TLog<TFatalErrorFormAccess>::Info("Showing");
  try {
    RunForm<TErrorForm>(
        FRun, [this] { return std::make_unique<TErrorForm>(FLocalization, FSending ? FSending() : TErrorFormSending()); },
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
    // Resolved when a window opens: the error window may be the first to need them.
    auto sending = [&container]() {
      TErrorFormSending sending;
      if (!container.HasService<IErrorReportUploaderFactory>() || !container.HasService<IPreferences>())
        return sending;
      sending.Uploaders = container.Resolve<IErrorReportUploaderFactory>();
      sending.Address = ReportServiceAddress(*container.Resolve<IPreferences>());
      if (container.HasService<IProgress>())
        sending.Progress = container.Resolve<IProgress>();
      return sending;
    };
    std::shared_ptr<void> access = std::shared_ptr<IFatalErrorForm>(std::make_shared<TFatalErrorFormAccess>(
        std::move(localization), ModalFormRunner<TErrorForm>(), std::move(sending)));
    return access;
  });
}
