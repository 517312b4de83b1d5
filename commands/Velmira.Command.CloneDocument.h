#pragma once
// Image > Clone: opens a flattened copy of the document's layers at a reduced opacity, to
// paint over, and makes the source document the clone source of the brush tool.

#include "commands/Velmira.Command.DocumentCopyBase.h"
#include "commands/Velmira.Command.EventsItem.h"
#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

#include <cstdint>

class TCloneDocumentCommandParameter : public TCommandEventsItem {
public:
  TCloneDocumentCommandParameter() = default;
  TCloneDocumentCommandParameter(QString name, uint8_t opacity) : Name(std::move(name)), Opacity(opacity) {}

  void SetDefaults() override { *this = TCloneDocumentCommandParameter(); }
  const TEventsPropertyList& Properties() const override;

  QString Name;
  // The opacity of the clone's one layer, in percent.
  uint8_t Opacity = 25;
};

class TCloneDocumentCommand : public TDocumentCopyCommandBase {
public:
  using Inject = TInject<IDocuments, ILocalization, ICheck, IProgress, ITools>;
  TCloneDocumentCommand(std::shared_ptr<IDocuments> documents, std::shared_ptr<ILocalization> localization,
                        std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                        std::shared_ptr<ITools> tools);

  TCanExecuteResult CanExecute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;
  bool Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) override;

private:
  std::shared_ptr<ITools> FTools;
};

void RegisterCloneDocumentCommand();
