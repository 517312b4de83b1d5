/*
 * Lays a document out on a single page and paints it, and ties the printer, its dialogs and the
 * preview window together. The preview page and the print run both ask the printer for the same
 * resolution, so that positions chosen in the preview are measured on the same pixel grid as the
 * printed page. Print claims the busy flag, prepares the shared printer and hands over to
 * PaintDocumentPage, which builds the layout, renders the picture and draws both on the device.
 * ShowPrintPreview prints nothing itself; it tells its caller whether printing was chosen.
 */
#include "ui/dialogs/printing/Velmira.DocumentPrinter.h"

#include "commands/Velmira.Command.Helpers.h"
#include "core/Core.Container.h"
#include "core/Core.TypesRegistry.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "document/Core.DocumentData.h"
#include "ui/dialogs/models/Velmira.PrintLayout.h"
#include "ui/dialogs/printing/PrintPreviewFormUnit.h"
#include "ui/dialogs/printing/Velmira.PrinterImage.h"
#include "ui/dialogs/printing/Velmira.PrinterPage.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>

namespace {

constexpr int PrinterRequestedDpi = 1200;

// Marks a print run as busy for the life of one scope. The exchange returns the previous value, so
// just the caller that turned false into true owns the flag. A nested or concurrent guard is not
// the owner and leaves the flag set when it is destroyed, so the first run stays protected.
class TPrintingGuard {
public:
  explicit TPrintingGuard(std::atomic<bool>& flag) : FFlag(flag), FOwned(!flag.exchange(true)) {}
  ~TPrintingGuard() {
    if (FOwned) FFlag = false;
  }
  TPrintingGuard(const TPrintingGuard&) = delete;
  TPrintingGuard& operator=(const TPrintingGuard&) = delete;
  bool Owned() const { return FOwned; }

private:
  std::atomic<bool>& FFlag;
  bool FOwned;
};

// The colour dialog for "Background...", when the program registered one.
std::shared_ptr<IColorDialog> PreviewColorDialog() {
  TContainer& container = GlobalContainer();
  if (!container.IsBuilt() || !container.HasService<IColorDialog>()) return nullptr;
  return container.Resolve<IColorDialog>();
}

// The program's localization for the preview's texts, when it registered one.
std::shared_ptr<ILocalization> PreviewLocalization() {
  TContainer& container = GlobalContainer();
  if (!container.IsBuilt() || !container.HasService<ILocalization>()) return nullptr;
  return container.Resolve<ILocalization>();
}

} // namespace

TPrintLayout DocumentPrintLayout(const TDocumentData& document, int32_t width, int32_t height, int32_t dpiX,
                                 int32_t dpiY, bool landscape) {
  const TPrintPage page{width, height, dpiX, dpiY, landscape};
  const TPrintSource source{document.Width(), document.Height(), document.Dpi()};
  return TPrintLayout(page, source, document.PrintSettings());
}

bool PaintDocumentPage(TDocumentData& document, QPaintDevice& device, bool landscape) {
  TDocumentDataPrintSettings& settings = document.PrintSettings();
  // settings refers to the document's own settings, so defaults set here stay in the document.
  // This has to come before the layout, which reads the same settings again through the document.
  if (!settings.Valid()) settings.SetDefaults();
  const TPrintLayout layout =
      DocumentPrintLayout(document, device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY(), landscape);
  // Leaves before the picture is rendered and before the painter begins, because beginning on a
  // printer starts a print job.
  if (!layout.CanPrint()) return false;
  TPrinterPageContent content;
  content.Image = PrinterImage(document, layout.Has(TDocumentDataPrintSettingsOption::Negative));
  content.Caption = QFileInfo(document.FileName()).fileName();
  content.Background = settings.Background();
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintPrinterPage(painter, layout, content);
  return painter.end();
}

TDocumentPrinter::TDocumentPrinter() = default;

TDocumentPrinter::TDocumentPrinter(std::unique_ptr<QPrinter> printer) : FDevice(std::move(printer)) {}

bool TDocumentPrinter::CanPrint() { return FDevice.CanPrint(); }

void TDocumentPrinter::ShowPrintSetupDialog() { FDevice.ShowPageSetup(QApplication::activeWindow()); }

bool TDocumentPrinter::ShowPrintDialog() { return FDevice.ShowPrintDialog(QApplication::activeWindow()); }

TPrintPage TDocumentPrinter::CurrentPage() {
  QPrinter& printer = FDevice.Printer();
  // The resolution must be set before the sizes are read, since QPrinter measures the page in
  // pixels at its current resolution: 8 printable inches are 9600 pixels at 1200 dpi. A printer
  // may settle on a nearby value, so the dpi is read back instead of assumed.
  printer.setResolution(PrinterRequestedDpi);
  return {printer.width(), printer.height(), printer.logicalDpiX(), printer.logicalDpiY(),
          printer.pageLayout().orientation() == QPageLayout::Landscape};
}

bool TDocumentPrinter::ShowPrintPreview(TDocumentData& document) {
  // The form calls this while it runs, so capturing this is enough. A cancelled set-up leaves page
  // as it was; a confirmed one measures it again, as paper and orientation may have changed.
  TPrintPreviewForm form(document, CurrentPage(), [this](TPrintPage& page) {
    if (!FDevice.ShowPageSetup(QApplication::activeWindow())) return false;
    page = CurrentPage();
    return true;
  }, QApplication::activeWindow(), PreviewColorDialog(), PreviewLocalization());
  // Done gives false just as Cancel does, although its settings have been written to the document.
  return form.Execute() == TPrintPreviewResult::Print;
}

bool TDocumentPrinter::Print(const std::shared_ptr<IDocument>& document) {
  TDocumentData* data = DocumentDataOf(document);
  if (!data) return false;
  const TPrintingGuard guard(FPrinting);
  QPrinter& printer = FDevice.Printer();
  // Refuses a second run while one is in progress, and also a printer that something else is
  // already painting on. Resolution and document name are touched only after this check.
  if (!guard.Owned() || printer.printerState() == QPrinter::Active) return false;
  if (!data->PrintSettings().Valid()) data->PrintSettings().SetDefaults();
  printer.setDocName(QFileInfo(data->FileName()).fileName());
  printer.setResolution(PrinterRequestedDpi);
  const bool landscape = printer.pageLayout().orientation() == QPageLayout::Landscape;
  const bool painted = PaintDocumentPage(*data, printer, landscape);
  // The painter can end normally on a job that was cancelled or failed, so the printer's own state
  // is asked too.
  return painted && printer.printerState() != QPrinter::Aborted && printer.printerState() != QPrinter::Error;
}

// One shared instance matters here: the busy flag and the printer chosen in the dialogs live in
// the object.
void RegisterDocumentPrinterTypes() { TTypesRegistry::Add<IDocumentPrinter, TDocumentPrinter>().AsSingleton(); }
