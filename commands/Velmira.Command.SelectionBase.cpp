#include "commands/Velmira.Command.SelectionBase.h"

#include "commands/Velmira.Command.Helpers.h"

TSelectionCommandBase::TSelectionCommandBase(std::shared_ptr<IFrames> frames, std::shared_ptr<ILocalization> localization,
                                             std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress,
                                             std::shared_ptr<ISelectionValidator> selectionValidator)
    : FFrames(std::move(frames)),
      FLocalization(std::move(localization)),
      FCheck(std::move(check)),
      FProgress(std::move(progress)),
      FSelectionValidator(std::move(selectionValidator)) {}

void TSelectionCommandBase::UpdateNewSelection(const std::shared_ptr<IDocument>& document, bool repaint) {
  if (!document) return;
  document->Select(TDocumentSelectOption::Rebuild);
  if (repaint) document->Update(WholeDocumentArea, TDocumentUpdateOption::Repaint);
  FFrames->UpdateInfo(TFrameInfoUpdateOptions{TFrameInfoUpdateOption::Show, TFrameInfoUpdateOption::Selection},
                      FSelectionSize.cx, FSelectionSize.cy);
  FFrames->UpdateHistory(TFrameUpdateOptions{TFrameUpdateOption::AllItems});
  FFrames->UpdateSelections(TFrameUpdateOptions{TFrameUpdateOption::AllItems});
}

void TSelectionCommandBase::UpdateChangedSelection(const std::shared_ptr<IDocument>& document, bool hideEmpty) {
  ::UpdateChangedSelection(document, *FFrames, *FSelectionValidator, FSelectionSize, hideEmpty);
}
