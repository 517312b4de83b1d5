/*
 * Lets a document be printed if the printer is available and memory suffices, then hands it to the
 * document printer. The estimate made by PrintDocumentMemoryNeed is used by CanExecute alone;
 * Execute does not check again and passes on the printer's own answer.
 */
#include "commands/Velmira.Command.PrintDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <algorithm>

namespace {

constexpr int64_t PrintBandRows = 512;

} // namespace

TPrintDocumentCommand::TPrintDocumentCommand(std::shared_ptr<IDocumentPrinter> printer,
                                             std::shared_ptr<IProgress> progress, std::shared_ptr<ICheck> check,
                                             std::shared_ptr<ILocalization> localization)
    : FDocumentPrinter(std::move(printer)),
      FProgress(std::move(progress)),
      FCheck(std::move(check)),
      FLocalization(std::move(localization)) {}

int64_t PrintDocumentMemoryNeed(const TDocumentData* document) {
  if (!document) return 0;
  const int64_t width = document->Width(), height = document->Height();
  const int64_t bpp = BytesPerPixel(document->ToColorFormat(TZTKColorFormat::RGBA8));
  // The 64-bit width keeps the products from overflowing 32 bits. At 4 bytes a pixel, 1000 x 2000
  // needs 8,000,000 for the page and 2 * 1000 * 512 * 4 = 4,096,000 for the bands, 12,096,000
  // together. A document lower than 512 rows counts bands of its own height.
  return width * height * 4 + 2 * width * std::min(height, PrintBandRows) * bpp;
}

TCanExecuteResult TPrintDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                    const TCommandParameterPtr&) {
  if (!document) return TCanExecuteResult::InvalidParameter;
  if (!FDocumentPrinter->CanPrint()) return TCanExecuteResult::NotSupported;
  const int64_t need = PrintDocumentMemoryNeed(DocumentDataOf(document));
  // Both kinds of memory must suffice; the answer does not tell which one fell short.
  if (!FCheck->IsMemoryOk(TCheckMemory::Virtual, need)) return TCanExecuteResult::OutOfMemory;
  if (!FCheck->IsMemoryOk(TCheckMemory::Physical, need)) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TPrintDocumentCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr&) {
  if (!document) return false;
  // A named local, so that the display stays up until Print has returned; an unnamed temporary
  // would be gone before printing began.
  const TCommandProgress progress(*FProgress, *FLocalization, 0, QStringLiteral("Printing document"));
  return FDocumentPrinter->Print(document);
}

void TPrintDocumentCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterPrintDocumentCommand() { RegisterCommand<TPrintDocumentCommand>(TCommandName::PrintDocument); }
