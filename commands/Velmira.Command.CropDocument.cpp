/*
 * Turns the live selection into a whole-pixel rectangle and has TDocumentDataCropper cut the
 * document to it. Execute gives RunInHistory two steps: one fills the undo record, the other does
 * the cropping. Both work on the document that Execute has just stored in FDocumentData.
 */
#include "commands/Velmira.Command.CropDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.Cropper.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.Guides.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.SelectionData.h"
#include "engine/base/ZTK.Rounding.h"

TCropDocumentCommand::TCropDocumentCommand(std::shared_ptr<ILocalization> localization,
                                           std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TDocumentCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

TCanExecuteResult TCropDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                   const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  if (!FDocumentData || !ParameterAs<TCropDocumentCommandParameter>(parameter))
    return TCanExecuteResult::InvalidParameter;
  if (!FDocumentData->Selection().IsPresent()) return TCanExecuteResult::NotSupported;
  // A crop touches the whole document and its record takes in every layer, so the check is for the
  // whole document and not for the selected rectangle.
  if (!IsMemoryOk(WholeDocumentBytes(*FDocumentData))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TCropDocumentCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  if (!FDocumentData || !ParameterAs<TCropDocumentCommandParameter>(parameter)) return false;
  const TDocumentData& data = *FDocumentData;
  return RunInHistory(
      QStringLiteral("Crop"),
      [&data](THistoryItem& item) {
        PushDocumentSnapshot(item, data);
        // The selection stays and moves with the crop: its record applies both ways.
        if (data.Selection().IsPresent()) item.SelectionData().Push(data);
        // Which layer and which saved selection are active is recorded beside their contents, so
        // that undo brings back both.
        item.ActiveLayer().Push(data);
        item.ActiveSelection().Push(&data);
        item.LayerArrangement().Push(data);
        PushLayers(item, data, TLayerRecords::All);
        PushSavedSelections(item, data, true);
        item.GuideData().Push(&data);
      },
      [this] {
        // The rectangle is read before the cropper runs, because the selection moves with the crop
        // and would give other coordinates afterwards.
        const TRect area = RoundRect(FDocumentData->Selection().Location());
        TDocumentDataCropper cropper(*FDocumentData);
        // Has to come before Crop, or the work would run without reporting progress.
        BindProgress(cropper);
        return cropper.Crop(area);
      });
}

void TCropDocumentCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterCropDocumentCommand() {
  RegisterCommand<TCropDocumentCommand, TCropDocumentCommandParameter>(TCommandName::CropDocument);
}
