#pragma once
// Stand-in for the document-file commands' parameters and the new-document dialog until they
// exist: the dialog confirms at once, and every parameter is empty, which the commands refuse
// as invalid rather than guessing at a file.

#include "core/contracts/Velmira.Interfaces.FileCommandParameters.h"

namespace StandIn {

class TFileCommandParameters : public IFileCommandParameters {
public:
  TCommandParameterPtr SaveDocument(const QString& fileName, TSaveDocumentCommandOptions options) override;
  TCommandParameterPtr CloseDocument(int32_t documentID) override;
  TCommandDialogClass NewDocumentDialog() override;
};

} // namespace StandIn

void RegisterStandInFileCommandParametersTypes();
