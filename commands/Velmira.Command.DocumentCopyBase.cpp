/*
 * Checks whether a document may be copied, makes the copy and hands it to the document service.
 * Copy leaves its result in FData, and Update moves it from there into a new window, so Copy has
 * to run first. Commands built on this base can still change FData between the two calls.
 */
#include "commands/Velmira.Command.DocumentCopyBase.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"

int64_t FlattenedCopyEstimate(const TDocumentData& document) {
  return FlattenedCopyEstimate(document.Width(), document.Height(), document.Mode());
}

int64_t FlattenedCopyEstimate(int32_t width, int32_t height, TZTKColorMode mode) {
  // Only RGB16 is counted in the 16-bit format; every other mode is counted as RGBA8.
  return BitmapBytes(width, height,
                     BytesPerPixel(mode == TZTKColorMode::RGB16 ? TZTKColorFormat::RGBA16 : TZTKColorFormat::RGBA8));
}

TDocumentCopyCommandBase::TDocumentCopyCommandBase(std::shared_ptr<IDocuments> documents,
                                                   std::shared_ptr<ILocalization> localization,
                                                   std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : FDocuments(std::move(documents)),
      FLocalization(std::move(localization)),
      FCheck(std::move(check)),
      FProgress(std::move(progress)) {}

// Defined here, where TDocumentData is a complete type, because FData has to be able to delete it.
TDocumentCopyCommandBase::~TDocumentCopyCommandBase() = default;

TCanExecuteResult TDocumentCopyCommandBase::CanCopy(const std::shared_ptr<IDocument>& document, bool ownParameter,
                                                    int64_t estimate) {
  const TDocumentData* data = DocumentDataOf(document);
  if (!data || !ownParameter) return TCanExecuteResult::InvalidParameter;
  // Reads the document, so it must stay behind the null test above.
  if (data->Events().Protection().Enabled()) return TCanExecuteResult::NotSupported;
  return IsVirtualMemoryOk(*FCheck, estimate) ? TCanExecuteResult::Ok : TCanExecuteResult::OutOfMemory;
}

bool TDocumentCopyCommandBase::Copy(TDocumentData& source, const QString& name, TDocumentCopierContents contents,
                                    const QString& undoCaption, bool flatten, uint8_t flattenOpacity) {
  // Drops the copy of an earlier run, so that Update cannot open a stale one if this copy fails.
  FData.reset();
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  FData = TDocumentDataCopier(source).CopyTo(name, contents, FLocalization->TranslateText(undoCaption), flatten,
                                             FLocalization->TranslateText(QStringLiteral("Background")),
                                             flattenOpacity);
  return FData != nullptr;
}

void TDocumentCopyCommandBase::Update(std::shared_ptr<IDocument>& document) {
  document = nullptr;
  // The move empties FData, so a second Update opens nothing.
  if (FData) FDocuments->New(std::move(FData));
}
