#pragma once
// The error window as a service (IFatalErrorForm). Reporting an error never raises a new one:
// a window that fails to be made, filled or shown is logged under "Failed to show".

#include "core/contracts/Velmira.Interfaces.Forms.h"
#include "ui/dialogs/Velmira.FormAccess.h"

#include <memory>

#include "ui/dialogs/ErrorFormUnit.h"

class ILocalization;

class TFatalErrorFormAccess : public IFatalErrorForm {
public:
  explicit TFatalErrorFormAccess(std::shared_ptr<ILocalization> localization = nullptr,
                                 TFormRunner<TErrorForm> run = ModalFormRunner<TErrorForm>(),
                                 std::function<TErrorFormSending()> sending = {});

  void Show(const QString& errorMsg, const TErrorReportData& errorReport) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  TFormRunner<TErrorForm> FRun;
  std::function<TErrorFormSending()> FSending;
};

// Registers the access under IFatalErrorForm; it translates through ILocalization when that is
// registered, and sends through IErrorReportUploaderFactory to the report service that
// IPreferences names (read when a window opens), under IProgress, when they are registered.
void RegisterErrorFormTypes();
