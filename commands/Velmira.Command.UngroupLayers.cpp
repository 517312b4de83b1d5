#include "commands/Velmira.Command.UngroupLayers.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"

#include <algorithm>

TUngroupLayersCommand::TUngroupLayersCommand(std::shared_ptr<ILocalization> localization)
    : FLocalization(std::move(localization)) {}

TCanExecuteResult TUngroupLayersCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                    const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TUngroupLayersCommandParameter>(parameter);
  if (!data || !values || values->LayerIndex < 0) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  if (!layer || layer->Style() != TLayerStyle::Group || DeletionLeavesNoLayer(*data, *layer, false))
    return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

bool TUngroupLayersCommand::Execute(const std::shared_ptr<IDocument>& document,
                                    const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TUngroupLayersCommandParameter>(parameter);
  if (!data || !values) return false;
  const TPixelLayer* group = LayerAt(data, values->LayerIndex);
  if (!group || group->Style() != TLayerStyle::Group) return false;
  {
    TCommandHistoryEntry entry(*data, *FLocalization, QStringLiteral("Ungroup layers"));
    if (THistoryItem* item = entry.Item()) {
      const TRestoreDirections backOnly{TRestoreDirection::Back};
      item->ActiveLayer().Push(*data);
      item->LayerArrangement().Push(*data);
      item->LayerProperties().SetPopDirections(backOnly);
      item->LayerProperties().Push(group);
      item->GroupLayerData().SetPopDirections(backOnly);
      item->GroupLayerData().Push(group);
      item->LayerDeletion().Push(group);
      for (const TPixelLayer* member : static_cast<const TGroupLayer*>(group)->LinkedLayers())
        item->LayerProperties().Push(member);
    }
  }
  TLayerAccess& layers = data->Layer();
  layers.Delete(values->LayerIndex, false);
  layers.SetActiveIndex(std::clamp(values->LayerIndex - 1, 0, std::max(layers.Count() - 1, 0)));
  data->SetModified(true);
  return true;
}

void TUngroupLayersCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterUngroupLayersCommand() {
  RegisterCommand<TUngroupLayersCommand, TUngroupLayersCommandParameter>(TCommandName::UngroupLayers);
}
