#pragma once
// Printing as the File menu reaches it: whether a printer can print, and the printer set-up,
// print and print preview dialogs, each shown modally on the main thread.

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
};
