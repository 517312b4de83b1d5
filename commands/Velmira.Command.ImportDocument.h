#pragma once
// File > Import: runs an import plug-in by its registered name and opens the document it
// makes. Not recorded; the new document gets the event that creates it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"

#include <QByteArray>

#include <memory>

class TDocumentData;

class TImportDocumentCommandParameter : public TCommandParameter {
public:
  explicit TImportDocumentCommandParameter(QByteArray filterName) : FilterName(std::move(filterName)) {}

  // The plug-in's registered name.
  QByteArray FilterName;
};

class TImportDocumentCommand : public ICommand {
public:
  using Inject = TInject<IDocuments, IPluginHost, ILocalization>;
  TImportDocumentCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<IPluginHost> pluginHost,
                         std::shared_ptr<ILocalization> localization);
  ~TImportDocumentCommand() override;

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Opens the new document's window; hands back no document.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::unique_ptr<TDocumentData> FData;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IPluginHost> FPluginHost;
  std::shared_ptr<ILocalization> FLocalization;
};

void RegisterImportDocumentCommand();
