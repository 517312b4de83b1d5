#pragma once
// Saves the active document: in place when its file exists in a format that holds it, through
// the save dialog otherwise, or under the next free numbered name; warns about what a chosen
// format loses. Each save runs as one action of the command factory.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Dialogs.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.FileCommandParameters.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.SaveDocumentHelper.h"
#include "ui/mainwindow/Velmira.FileDialogsHelper.h"

#include <memory>

class TSaveDocumentHelper : public ISaveDocumentHelper {
public:
  using Inject =
      TInject<ICommandFactory, IDocuments, TFileDialogsHelper, IDialogs, ILocalization, IFileCommandParameters>;
  TSaveDocumentHelper(std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<IDocuments> documents,
                      std::shared_ptr<TFileDialogsHelper> fileDialogsHelper, std::shared_ptr<IDialogs> dialogs,
                      std::shared_ptr<ILocalization> localization,
                      std::shared_ptr<IFileCommandParameters> parameters);

  // The Sync forms have finished saving when they return (the frame's close query needs it).
  void SaveSync() override { Save(Synchronous); }
  void SaveAsync() override { Save({}); }
  void SaveAsSync() { SaveAs(Synchronous); }
  void SaveAsAsync() override { SaveAs({}); }
  void SaveIterativeSync() { SaveIterative(Synchronous); }
  void SaveIterativeAsync() override { SaveIterative({}); }

  // Tells the user which features of the document format cannot hold, when there are any.
  void WarnUnsupportedFeatures(IDocument* document, const QString& format);

private:
  static inline const TCommandOptions Synchronous{TCommandOption::ExecuteSynchronous};

  void Save(TCommandOptions options);
  void SaveAs(TCommandOptions options);
  void SaveIterative(TCommandOptions options);
  void SaveInternal(TCommandOptions options);
  void SaveAsInternal(TCommandOptions options);
  void SaveIterativeInternal(TCommandOptions options);
  // The active document when it is to be saved in place: it is modified and its file exists
  // in a format that holds it. Runs Save As instead where the file is gone or cannot hold it.
  std::shared_ptr<IDocument> ModifiedInPlace(TCommandOptions options);
  void ExecuteSave(const std::shared_ptr<IDocument>& document, const QString& fileName,
                   TSaveDocumentCommandOptions saveOptions, TCommandOptions options);

  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<TFileDialogsHelper> FFileDialogsHelper;
  std::shared_ptr<IDialogs> FDialogs;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IFileCommandParameters> FParameters;
};

void RegisterSaveDocumentHelperTypes();
