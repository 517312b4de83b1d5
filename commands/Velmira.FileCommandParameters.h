#pragma once
// The document-file commands' parameters for callers that run them by name (the menus, the
// save helper), and the dialog that asks for a new document's values.

#include "core/contracts/Velmira.Interfaces.FileCommandParameters.h"

class TFileCommandParameters : public IFileCommandParameters {
public:
  explicit TFileCommandParameters(TCommandDialogClass newDocumentDialog)
      : FNewDocumentDialog(std::move(newDocumentDialog)) {}

  TCommandParameterPtr SaveDocument(const QString& fileName, TSaveDocumentCommandOptions options) override;
  TCommandParameterPtr OpenDocument(const QString& fileName, bool addToRecent) override;
  TCommandParameterPtr OpenEvents(const QString& fileName) override;
  TCommandParameterPtr CloseDocument(int32_t documentID) override;
  TCommandDialogClass NewDocumentDialog() override { return FNewDocumentDialog; }

private:
  TCommandDialogClass FNewDocumentDialog;
};

// Registers the parameters as the program's one IFileCommandParameters, with that dialog.
void RegisterFileCommandParametersTypes(TCommandDialogClass newDocumentDialog);
