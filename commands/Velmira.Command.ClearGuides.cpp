/*
 * Removes all guides of a document and hides them, within one history entry. Execute looks the
 * document data up again and does not rely on CanExecute having run.
 */
#include "commands/Velmira.Command.ClearGuides.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.Guides.h"

TClearGuidesCommand::TClearGuidesCommand(std::shared_ptr<IDocuments> documents,
                                         std::shared_ptr<ILocalization> localization,
                                         std::shared_ptr<IProgress> progress)
    : TGuideCommandBase(std::move(documents), std::move(localization), std::move(progress)) {}

TCanExecuteResult TClearGuidesCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                  const TCommandParameterPtr& parameter) {
  if (!DocumentDataOf(document) || !ParameterAs<TClearGuidesCommandParameter>(parameter))
    return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TClearGuidesCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  if (!FDocumentData || !ParameterAs<TClearGuidesCommandParameter>(parameter)) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0);
  {
    // The inner block ends the entry's life before the document is marked as modified, so the
    // entry spans the guide changes and nothing else.
    TCommandHistoryEntry entry(*FDocumentData, *FLocalization, QStringLiteral("Clear guides"));
    // Without a history item the guides are cleared all the same, only with nothing recorded.
    if (THistoryItem* item = entry.Item()) {
      // Both records are pushed before ClearGuides, while the grid still holds the guides; later
      // they would find none.
      item->GuideData().Push(FDocumentData);
      item->GuideClear().Push(FDocumentData);
    }
    TGridAccess& grid = FDocumentData->Grid();
    grid.ClearGuides();
    grid.SetGuidesVisible(false);
  }
  FDocumentData->SetModified(true);
  return true;
}

void TClearGuidesCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterClearGuidesCommand() {
  RegisterCommand<TClearGuidesCommand, TClearGuidesCommandParameter>(TCommandName::ClearGuides);
}
