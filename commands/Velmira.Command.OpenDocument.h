#pragma once
// File > Open: opens a document file through the file-format plug-in for its extension, or
// brings the window of a document already open from that file to the front, and keeps the
// recent-files list. Its parameter is not recorded: opening a file is not part of a
// document's history; a file without events gets the event that creates it.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.MostRecentlyUsed.h"
#include "core/contracts/Velmira.Interfaces.PluginHost.h"

#include <QString>

#include <memory>

class TDocumentData;

class TOpenDocumentCommandParameter : public TCommandParameter {
public:
  TOpenDocumentCommandParameter() = default;
  TOpenDocumentCommandParameter(QString fileName, bool updateMRU)
      : FileName(std::move(fileName)), UpdateMRU(updateMRU) {}

  QString FileName;
  // Puts the file at the top of the recent-files list once it opened.
  bool UpdateMRU = true;
};

class TOpenDocumentCommand : public ICommand {
public:
  using Inject = TInject<IDocuments, IPluginHost, ILocalization, IMostRecentlyUsed>;
  TOpenDocumentCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<IPluginHost> pluginHost,
                       std::shared_ptr<ILocalization> localization, std::shared_ptr<IMostRecentlyUsed> mru);
  ~TOpenDocumentCommand() override;

  // Refuses what is not a regular file (missing, a folder, a pipe, a device) as an invalid
  // parameter, and a file no plug-in reads as not supported. The open document plays no part.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  // Opens the window of the document read, or activates the one already open; hands back no
  // document, so that nothing is refreshed or recorded.
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::unique_ptr<TDocumentData> FData;
  QString FFileName;
  std::shared_ptr<IDocument> FExistingDocument;
  bool FUpdateMRU = false;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<IPluginHost> FPluginHost;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IMostRecentlyUsed> FMRU;
};

void RegisterOpenDocumentCommand();
