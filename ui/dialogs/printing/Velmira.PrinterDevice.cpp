/*
 * Creates the printer when it is first needed and runs both dialogs on that same object, so that
 * what the user sets in them holds for later printing.
 */
#include "ui/dialogs/printing/Velmira.PrinterDevice.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtGlobal>

TPrinterDevice::TPrinterDevice() : FPdfFile(qEnvironmentVariable("VELMIRA_PRINT_TO_PDF")) {}

TPrinterDevice::TPrinterDevice(std::unique_ptr<QPrinter> printer) : FPrinter(std::move(printer)) {}

TPrinterDevice::~TPrinterDevice() = default;

QPrinter& TPrinterDevice::Printer() const {
  // Runs once even when several threads ask together, and lets a const method create the printer.
  // A printer handed to the constructor is returned unchanged.
  std::call_once(FMade, [this] {
    if (FPrinter)
      return;
    FPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!FPdfFile.isEmpty()) {
      FPrinter->setOutputFormat(QPrinter::PdfFormat);
      FPrinter->setOutputFileName(FPdfFile);
    }
  });
  return *FPrinter;
}

bool TPrinterDevice::CanPrint() const {
  // With a PDF file as destination the answer needs neither the printer object nor the list of
  // installed printers.
  if (PrintsToPdf()) return true;
  const QString name = Printer().printerName();
  if (name.isEmpty()) return false;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
    if (info.printerName() == name) return true;
  }
  return false;
}

bool TPrinterDevice::ShowPageSetup(QWidget* parent) {
  QPageSetupDialog dialog(&Printer(), parent);
  return dialog.exec() == QDialog::Accepted;
}

bool TPrinterDevice::ShowPrintDialog(QWidget* parent) {
  QPrintDialog dialog(&Printer(), parent);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // The dialog may switch to another output; the test file stays the destination.
  if (accepted && PrintsToPdf()) {
    // FPrinter can be used directly, because Printer() has already filled it for the dialog.
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
    FPrinter->setOutputFileName(FPdfFile);
  }
  return accepted;
}
