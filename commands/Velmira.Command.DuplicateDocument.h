#pragma once
// Image > Duplicate: opens a complete copy of the document (layers, impasto, grid, saved
// selections and recorded events), optionally flattened, under a new name.

#include "commands/Velmira.Command.DocumentCopyBase.h"
#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"

#include <QString>

class TDuplicateDocumentCommandParameter : public TCommandEventsItem {
public:
  TDuplicateDocumentCommandParameter() = default;
  TDuplicateDocumentCommandParameter(QString name, bool flatten) : Name(std::move(name)), Flatten(flatten) {}

  void SetDefaults() override { *this = TDuplicateDocumentCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  QString Name;
  // Merges every layer into one background layer.
  bool Flatten = false;
};

class TDuplicateDocumentCommand : public TDocumentCopyCommandBase {
public:
  using Inject = TInject<IDocuments, ILocalization, ICheck, IProgress>;
  TDuplicateDocumentCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                            std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
      : TDocumentCopyCommandBase(std::move(documents), std::move(localization), std::move(check),
                                 std::move(progress)) {}

  // Without flattening the copy shares the layers' tiles and asks for no memory.
  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
};

void RegisterDuplicateDocumentCommand();
