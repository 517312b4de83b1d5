#include "ui/dialogs/printing/Velmira.PrinterDevice.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QtGlobal>

TPrinterDevice::TPrinterDevice()
    : FPrinter(std::make_unique<QPrinter>(QPrinter::HighResolution)),
      FPdfFile(qEnvironmentVariable("VELMIRA_PRINT_TO_PDF")) {
  if (!FPdfFile.isEmpty()) {
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
    FPrinter->setOutputFileName(FPdfFile);
  }
}

TPrinterDevice::TPrinterDevice(std::unique_ptr<QPrinter> printer) : FPrinter(std::move(printer)) {}

TPrinterDevice::~TPrinterDevice() = default;

bool TPrinterDevice::CanPrint() const {
  if (PrintsToPdf()) return true;
  const QString name = FPrinter->printerName();
  if (name.isEmpty()) return false;
  for (const QPrinterInfo& info : QPrinterInfo::availablePrinters()) {
    if (info.printerName() == name) return true;
  }
  return false;
}

bool TPrinterDevice::ShowPageSetup(QWidget* parent) {
  QPageSetupDialog dialog(FPrinter.get(), parent);
  return dialog.exec() == QDialog::Accepted;
}

bool TPrinterDevice::ShowPrintDialog(QWidget* parent) {
  QPrintDialog dialog(FPrinter.get(), parent);
  const bool accepted = dialog.exec() == QDialog::Accepted;
  // The dialog may switch to another output; the test file stays the destination.
  if (accepted && PrintsToPdf()) {
    FPrinter->setOutputFormat(QPrinter::PdfFormat);
    FPrinter->setOutputFileName(FPdfFile);
  }
  return accepted;
}
