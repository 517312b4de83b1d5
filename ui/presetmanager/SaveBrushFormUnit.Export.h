#pragma once
// The save-brush window as a service (ISaveBrushForm).

#include "core/contracts/Velmira.Interfaces.PresetForms.h"
#include "ui/dialogs/Velmira.FormAccess.h"
#include "ui/presetmanager/SaveBrushFormUnit.h"

class TSaveBrushFormAccess : public ISaveBrushForm {
public:
  TSaveBrushFormAccess(std::shared_ptr<IBrushLibrary> brushLibrary, std::shared_ptr<ILocalization> localization,
                       TFormRunner<TSaveBrushForm> run = ModalFormRunner<TSaveBrushForm>());

  // The incoming category name is not shown.
  bool Show(const QString& caption, const QString& prompt, QString& name, QUuid& categoryId,
            QString& categoryName) override;

private:
  std::shared_ptr<IBrushLibrary> FBrushLibrary;
  std::shared_ptr<ILocalization> FLocalization;
  TFormRunner<TSaveBrushForm> FRun;
};

// Registers the access under ISaveBrushForm.
void RegisterSaveBrushFormTypes();
