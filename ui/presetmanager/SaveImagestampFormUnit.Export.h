#pragma once
// The capture-image-stamp window as a service (ISaveImagestampForm).

#include "core/contracts/Velmira.Interfaces.PresetForms.h"
#include "ui/dialogs/Velmira.FormAccess.h"
#include "ui/presetmanager/SaveImagestampFormUnit.h"

class TSaveImagestampFormAccess : public ISaveImagestampForm {
public:
  TSaveImagestampFormAccess(std::shared_ptr<ILocalization> localization, std::shared_ptr<IDocuments> documents,
                            std::shared_ptr<IPreferences> preferences,
                            TFormRunner<TSaveImagestampForm> run = ModalFormRunner<TSaveImagestampForm>());

  // The incoming segment size and count are not shown. False, the window never shown, while
  // there is no active document with an active pixel layer to capture from.
  bool Show(QString& name, QSize& segmentSize, int32_t& segmentCount) override;

private:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IPreferences> FPreferences;
  TFormRunner<TSaveImagestampForm> FRun;
};

// Registers the access under ISaveImagestampForm.
void RegisterSaveImagestampFormTypes();
