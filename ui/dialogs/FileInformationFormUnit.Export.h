#pragma once
// The "File Information" window as a service (IFileInformationForm) over the open documents.

#include "core/contracts/Velmira.Interfaces.FileInformationForm.h"
#include "ui/dialogs/FileInformationFormUnit.h"
#include "ui/dialogs/Velmira.FormAccess.h"

class TFileInformationFormAccess : public IFileInformationForm {
public:
  TFileInformationFormAccess(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                             TFormRunner<TFileInformationForm> run = ModalFormRunner<TFileInformationForm>());

  void Show() override;

private:
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  TFormRunner<TFileInformationForm> FRun;
};

// Registers the access under IFileInformationForm.
void RegisterFileInformationFormTypes();
