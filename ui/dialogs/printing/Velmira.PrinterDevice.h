#pragma once
// The one platform printer the program prints on: a high-resolution QPrinter behind its page
// set-up and print dialogs. When VELMIRA_PRINT_TO_PDF names a file, the only printer offered
// is a PDF printer writing there. A printer handed in (one whose engines a caller supplies)
// is used as it is. The platform printer is made on first use: making it loads the platform's
// print support, which no start of the program should wait for.

#include <QString>

#include <memory>
#include <mutex>

class QPrinter;
class QWidget;

class TPrinterDevice {
public:
  TPrinterDevice();
  explicit TPrinterDevice(std::unique_ptr<QPrinter> printer);
  ~TPrinterDevice();
  TPrinterDevice(const TPrinterDevice&) = delete;
  TPrinterDevice& operator=(const TPrinterDevice&) = delete;

  // A printer is installed and the current one is among the installed ones (or the PDF file).
  bool CanPrint() const;
  // Modal dialogs; true when the user confirmed.
  bool ShowPageSetup(QWidget* parent);
  bool ShowPrintDialog(QWidget* parent);
  QPrinter& Printer() const;
  bool PrintsToPdf() const { return !FPdfFile.isEmpty(); }

private:
  mutable std::once_flag FMade;
  mutable std::unique_ptr<QPrinter> FPrinter;
  QString FPdfFile;
};
