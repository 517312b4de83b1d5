/*
 * Builds the parameter objects of four file commands behind one interface, so that callers need
 * not include the commands' own headers. Each call makes a new object and only stores values; no
 * file is touched here.
 */
#include "commands/Velmira.FileCommandParameters.h"

#include "commands/Velmira.Command.CloseDocument.h"
#include "commands/Velmira.Command.OpenDocument.h"
#include "commands/Velmira.Command.OpenEvents.h"
#include "commands/Velmira.Command.SaveDocument.h"
#include "core/Core.TypesRegistry.h"

TCommandParameterPtr TFileCommandParameters::SaveDocument(const QString& fileName, TSaveDocumentCommandOptions options) {
  return std::make_shared<TSaveDocumentCommandParameter>(fileName, options);
}

TCommandParameterPtr TFileCommandParameters::OpenDocument(const QString& fileName, bool addToRecent) {
  return std::make_shared<TOpenDocumentCommandParameter>(fileName, addToRecent);
}

TCommandParameterPtr TFileCommandParameters::OpenEvents(const QString& fileName) {
  return std::make_shared<TOpenEventsCommandParameter>(fileName);
}

TCommandParameterPtr TFileCommandParameters::CloseDocument(int32_t documentID) {
  return std::make_shared<TCloseDocumentCommandParameter>(documentID);
}

// The dialog is captured by value, because the lambda outlives this call. As a singleton, the one
// object made from it gives the same dialog function to whoever asks.
void RegisterFileCommandParametersTypes(TCommandDialogClass newDocumentDialog) {
  TTypesRegistry::Add(typeid(IFileCommandParameters), typeid(TFileCommandParameters), {},
                      [newDocumentDialog](TContainer&) {
                        return std::shared_ptr<void>(std::make_shared<TFileCommandParameters>(newDocumentDialog));
                      })
      .AsSingleton();
}
