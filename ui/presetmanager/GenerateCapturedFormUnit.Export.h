#pragma once
// The generate-captured window as a service (IGenerateCapturedForm).

#include "core/contracts/Velmira.Interfaces.PresetForms.h"
#include "ui/dialogs/Velmira.FormAccess.h"
#include "ui/presetmanager/GenerateCapturedFormUnit.h"

class TGenerateCapturedFormAccess : public IGenerateCapturedForm {
public:
  explicit TGenerateCapturedFormAccess(std::shared_ptr<ILocalization> localization,
                                       TFormRunner<TGenerateCapturedForm> run = ModalFormRunner<TGenerateCapturedForm>());

  // On OK name becomes the window's and data takes over the Gray8 mask.
  bool Show(const QString& caption, QString& name, TPaintCoreBuffer& data) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  TFormRunner<TGenerateCapturedForm> FRun;
};

// Registers the access under IGenerateCapturedForm.
void RegisterGenerateCapturedFormTypes();
