#pragma once
// The save-captured window as a service (ISaveCapturedForm).

#include "core/contracts/Velmira.Interfaces.PresetForms.h"
#include "ui/dialogs/Velmira.FormAccess.h"
#include "ui/presetmanager/SaveCapturedFormUnit.h"

class TSaveCapturedFormAccess : public ISaveCapturedForm {
public:
  explicit TSaveCapturedFormAccess(std::shared_ptr<ILocalization> localization,
                                   TFormRunner<TSaveCapturedForm> run = ModalFormRunner<TSaveCapturedForm>());

  // Both boxes start unchecked whatever updateBrush and createBrush say.
  bool Show(const QString& caption, const QString& prompt, QString& name, bool& updateBrush, bool& createBrush,
            QString& brushName) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  TFormRunner<TSaveCapturedForm> FRun;
};

// Registers the access under ISaveCapturedForm.
void RegisterSaveCapturedFormTypes();
