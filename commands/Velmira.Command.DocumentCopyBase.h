#pragma once
// The base of the commands that open a copy of the whole document (Duplicate, Clone): their
// services, the refusals they share, the copy made on the worker and its window opened on the
// main thread.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "document/Core.DocumentData.Copier.h"
#include "engine/base/ZTK.ColorTypes.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDocumentData;

// The bytes of a flattened copy: one layer of the document's size in its RGBA format.
int64_t FlattenedCopyEstimate(const TDocumentData& document);
int64_t FlattenedCopyEstimate(int32_t width, int32_t height, TZTKColorMode mode);

class TDocumentCopyCommandBase : public ICommand {
public:
  ~TDocumentCopyCommandBase() override;
  // Opens the copy's window and hands back no document: the source neither refreshes nor
  // records the parameter.
  void Update(std::shared_ptr<IDocument>& document) override;

protected:
  TDocumentCopyCommandBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                           std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);

  // Without a document or the command's parameter: InvalidParameter; a protected recording
  // may not be copied: NotSupported; the copy's bytes must fit: OutOfMemory.
  TCanExecuteResult CanCopy(const std::shared_ptr<IDocument>& document, bool ownParameter, int64_t estimate);
  // Makes the copy under the progress display; captions are translated here. False when the
  // copier made none.
  bool Copy(TDocumentData& source, const QString& name, TDocumentCopierContents contents, const QString& undoCaption,
            bool flatten, uint8_t flattenOpacity);

  std::unique_ptr<TDocumentData> FData;
  std::shared_ptr<IDocuments> FDocuments;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
};
