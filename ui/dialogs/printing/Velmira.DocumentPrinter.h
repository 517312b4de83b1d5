#pragma once
// The program's document printer: one page per document on the shared platform printer, laid
// out by the document's print settings, and the printing dialogs.

#include "core/contracts/Velmira.Interfaces.DocumentPrinter.h"
#include "ui/dialogs/models/Velmira.PrintLayout.h"
#include "ui/dialogs/printing/Velmira.PrinterDevice.h"

#include <atomic>
#include <memory>

class QPaintDevice;
class QPrinter;

class TDocumentPrinter : public IDocumentPrinter {
public:
  TDocumentPrinter();
  // Prints on the printer given instead of the platform's.
  explicit TDocumentPrinter(std::unique_ptr<QPrinter> printer);

  bool CanPrint() override;
  void ShowPrintSetupDialog() override;
  bool ShowPrintDialog() override;
  bool ShowPrintPreview(TDocumentData& document) override;
  bool Print(const std::shared_ptr<IDocument>& document) override;
  // The platform printer behind the dialogs and Print.
  TPrinterDevice& Device() { return FDevice; }

private:
  // The printable page of the current printer at the requested resolution.
  TPrintPage CurrentPage();

  TPrinterDevice FDevice;
  std::atomic<bool> FPrinting{false};
};

// The page layout of a document on a device whose resolution is dpi.
TPrintLayout DocumentPrintLayout(const TDocumentData& document, int32_t width, int32_t height, int32_t dpiX,
                                 int32_t dpiY, bool landscape);
// Draws the document's page on the device: image, caption (the file name without its folder)
// and marks. False when the device has no page area.
bool PaintDocumentPage(TDocumentData& document, QPaintDevice& device, bool landscape);

void RegisterDocumentPrinterTypes();
