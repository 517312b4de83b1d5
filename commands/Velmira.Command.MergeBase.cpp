#include "commands/Velmira.Command.MergeBase.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"

TMergeCommandBase::TMergeCommandBase(std::shared_ptr<IFrames> frames, std::shared_ptr<ILocalization> localization,
                                     std::shared_ptr<ICheck> check)
    : FFrames(std::move(frames)), FLocalization(std::move(localization)), FCheck(std::move(check)) {}

void TMergeCommandBase::Update(std::shared_ptr<IDocument>& document) {
  if (!document) return;
  if (const TPixelLayer* merged = DocumentDataOf(document)->Layer().Active())
    document->Update(merged->Bounds(), TDocumentUpdateOption::Rebuild);
  UpdateLayersAndHistory(*FFrames, TFrameUpdateOptions{TFrameUpdateOption::AllItems, TFrameUpdateOption::SelectedPreview});
}
