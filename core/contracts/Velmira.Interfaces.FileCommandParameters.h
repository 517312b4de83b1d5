#pragma once
// What the shell needs to run the document-file commands by name without knowing their
// parameter classes: the commands' module makes the parameters and the new-document dialog.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "engine/base/ZTK.EnumSet.h"

#include <QString>

#include <cstdint>

// AsCopy: the document keeps its file name and modified flag; Iterative: it keeps its file
// name but counts as saved; Silent: the plug-in shows no options.
enum class TSaveDocumentCommandOption : uint8_t { AsCopy, Iterative, Silent };
using TSaveDocumentCommandOptions = TZTKEnumSet<TSaveDocumentCommandOption>;

class IFileCommandParameters {
public:
  virtual ~IFileCommandParameters() = default;
  virtual TCommandParameterPtr SaveDocument(const QString& fileName, TSaveDocumentCommandOptions options) = 0;
  // addToRecent: the file goes to the top of the recent files once it opened.
  virtual TCommandParameterPtr OpenDocument(const QString& fileName, bool addToRecent) = 0;
  virtual TCommandParameterPtr OpenEvents(const QString& fileName) = 0;
  // documentID: the no-document ID (-1) without a document.
  virtual TCommandParameterPtr CloseDocument(int32_t documentID) = 0;
  // The new-document dialog, which answers NewDocument's parameter once confirmed.
  virtual TCommandDialogClass NewDocumentDialog() = 0;
};
