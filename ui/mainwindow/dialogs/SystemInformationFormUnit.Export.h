#pragma once
// The System Information window as a service (ISystemInformationForm): made, run modally and
// freed on the main thread, whichever thread asks.

#include "core/contracts/Velmira.Interfaces.SystemInformationForm.h"

#include <QDialog>

#include <functional>
#include <memory>

class TSystemInformationForm;

class TSystemInformationFormAccess : public ISystemInformationForm {
public:
  using TMake = std::function<std::unique_ptr<TSystemInformationForm>()>;
  using TRun = std::function<int(QDialog& form)>;
  explicit TSystemInformationFormAccess(TMake make, TRun run = {});

  void Show() override;

private:
  TMake FMake;
  TRun FRun;
};

// Registers the access under ISystemInformationForm. The window shows the Defaults and
// FileVersions parts of ISystemInformation and reports a failed copy through IErrorHandler.
void RegisterSystemInformationFormTypes();
