#pragma once
// The error window as a service (IFatalErrorForm). Reporting an error never raises a new one:
// a window that fails to be made, filled or shown is logged under "Failed to show".

#include "core/contracts/Velmira.Interfaces.Forms.h"
#include "ui/dialogs/Velmira.FormAccess.h"

#include <memory>

class ILocalization;
class TErrorForm;

class TFatalErrorFormAccess : public IFatalErrorForm {
public:
  explicit TFatalErrorFormAccess(std::shared_ptr<ILocalization> localization = nullptr,
                                 TFormRunner<TErrorForm> run = ModalFormRunner<TErrorForm>());

  void Show(const QString& errorMsg, const TErrorReportData& errorReport) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  TFormRunner<TErrorForm> FRun;
};

// Registers the access under IFatalErrorForm; it translates through ILocalization when that is
// registered.
void RegisterErrorFormTypes();
