#pragma once
// File > Open Events: loads a VME event file and plays it back with the playback tool, then
// makes the tool that was active before active again. Not recorded.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Events.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

#include <memory>

class TOpenEventsCommandParameter : public TCommandParameter {
public:
  explicit TOpenEventsCommandParameter(QString fileName) : FileName(std::move(fileName)) {}

  QString FileName;
};

class TOpenEventsCommand : public ICommand {
public:
  using Inject = TInject<IDocuments, ITools, IEventsLoader>;
  TOpenEventsCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<ITools> tools,
                     std::shared_ptr<IEventsLoader> eventsLoader);

  // Refuses what is not a regular file as an invalid parameter, and a name without the
  // extension ".vme" (in any letter case) as not supported.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Answers True also when the file could not be loaded: the loader has told the user.
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Hands back the document active after the playback, so that it is refreshed.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  // Tools belong to the main thread; the command runs on a worker.
  void SetActiveTool(TToolName name);

  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IEventsLoader> FEventsLoader;
};

void RegisterOpenEventsCommand();
