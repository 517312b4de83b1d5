#pragma once
// File > Print: prints the document on one page through the document printer, with the
// progress display up while the page is made. It takes no parameter and records nothing.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.DocumentPrinter.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"

#include <cstdint>
#include <memory>

class TDocumentData;

class TPrintDocumentCommand : public ICommand {
public:
  using Inject = TInject<IDocumentPrinter, IProgress, ICheck, ILocalization>;
  TPrintDocumentCommand(std::shared_ptr<IDocumentPrinter> printer, std::shared_ptr<IProgress> progress,
                        std::shared_ptr<ICheck> check, std::shared_ptr<ILocalization> localization);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  void Update(std::shared_ptr<IDocument>& document) override;

private:
  std::shared_ptr<IDocumentPrinter> FDocumentPrinter;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<ILocalization> FLocalization;
};

// What printing holds beside the document: the opaque page image (4 bytes a pixel) and two
// bands of 512 rows in the document's format with alpha; 0 for no document data. 64 bits.
int64_t PrintDocumentMemoryNeed(const TDocumentData* document);

void RegisterPrintDocumentCommand();
