#pragma once
// Printing as the File menu reaches it: whether a printer can print, the printer set-up, print
// and print preview dialogs, each shown modally on the main thread, and the print itself.

#include <memory>

class IDocument;
class TDocumentData;

class IDocumentPrinter {
public:
  virtual ~IDocumentPrinter() = default;
  // At least one printer is installed and the current printer is among them.
  virtual bool CanPrint() = 0;
  // The printer set-up dialog; nothing follows from its answer.
  virtual void ShowPrintSetupDialog() = 0;
  // The print dialog; true when the user confirmed printing.
  virtual bool ShowPrintDialog() = 0;
  // The print preview of the document's print settings, which it writes back when closed
  // with OK or Close; true only for OK.
  virtual bool ShowPrintPreview(TDocumentData& document) = 0;
  // Prints the document on one page of the current printer; false without a document, while
  // the printer is busy, or when the job was aborted.
  virtual bool Print(const std::shared_ptr<IDocument>& document) = 0;
};
