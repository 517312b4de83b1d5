/*
 * Deletes a layer in three steps: record what is about to go, remove it, then choose the new
 * active layer. What gets recorded depends on the kind of layer and on DeleteGrouped, since the
 * members of a group either go with it or stay behind. CanExecute guards the rule that a document
 * keeps a layer; Execute repeats only the lookups.
 */
#include "commands/Velmira.Command.DeleteLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.GroupLayerData.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "document/Core.History.Item.LayerList.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.TextLayerData.h"

#include <algorithm>

namespace {

// For records that apply on undo only. On redo the layer goes away again, so there is nothing to
// write its contents to.
const TRestoreDirections BackOnly{TRestoreDirection::Back};

// The properties and pixels of a layer about to go, and its deletion.
void PushDeletedLayer(THistoryItem& item, const TPixelLayer& layer) {
  item.LayerProperties().Push(&layer);
  item.PixelLayerData().Push(&layer);
  // Text layers carry data of their own beside their pixels, and undo needs both.
  if (layer.Style() == TLayerStyle::Text) item.TextLayerData().Push(&layer);
  item.LayerDeletion().Push(&layer);
}

}  // namespace

TDeleteLayerCommandParameter::TDeleteLayerCommandParameter(const std::shared_ptr<IDocument>& document,
                                                           bool deleteGrouped)
    : LayerIndex(ActiveLayerIndex(document)), DeleteGrouped(deleteGrouped) {}

const TEventsPropertyList& TDeleteLayerCommandParameter::Properties() const {
  using P = TDeleteLayerCommandParameter;
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().Integer("LayerIndex", &P::LayerIndex).Boolean("DeleteGrouped", &P::DeleteGrouped);
  return properties;
}

TDeleteLayerCommand::TDeleteLayerCommand(std::shared_ptr<ILocalization> localization)
    : FLocalization(std::move(localization)) {}

TCanExecuteResult TDeleteLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                  const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TDeleteLayerCommandParameter>(parameter);
  if (!data || !values) return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  if (!layer) return TCanExecuteResult::InvalidParameter;
  // The count alone is not enough: a group deleted with its members takes several layers at once,
  // which may be all there are.
  if (layer->IsBackground() || data->Layer().Count() <= 1 || DeletionLeavesNoLayer(*data, *layer, values->DeleteGrouped))
    return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

bool TDeleteLayerCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TDeleteLayerCommandParameter>(parameter);
  if (!data || !values) return false;
  const TPixelLayer* layer = LayerAt(data, values->LayerIndex);
  if (!layer) return false;
  // Read while the layer is still in the list; the pointer is not used after Delete.
  const bool group = layer->Style() == TLayerStyle::Group;
  {
    TCommandHistoryEntry entry(*data, *FLocalization,
                               group ? QStringLiteral("Delete layer group") : QStringLiteral("Delete layer"));
    if (THistoryItem* item = entry.Item()) {
      item->ActiveLayer().Push(*data);
      // The directions are set for all four kinds of record first, whichever of them the branches
      // below then fill.
      item->LayerProperties().SetPopDirections(BackOnly);
      item->PixelLayerData().SetPopDirections(BackOnly);
      item->TextLayerData().SetPopDirections(BackOnly);
      item->GroupLayerData().SetPopDirections(BackOnly);
      if (group) {
        // Recorded for groups only, as deleting one also affects how its members are arranged.
        item->LayerArrangement().Push(*data);
        item->LayerProperties().Push(layer);
        item->GroupLayerData().Push(layer);
        item->LayerDeletion().Push(layer);
        // The cast holds because the style was found to be Group. Members that go get a full
        // record with their deletion, members that stay only their properties.
        for (const TPixelLayer* member : static_cast<const TGroupLayer*>(layer)->LinkedLayers()) {
          if (values->DeleteGrouped)
            PushDeletedLayer(*item, *member);
          else
            item->LayerProperties().Push(member);
        }
      } else {
        PushDeletedLayer(*item, *layer);
      }
    }
  }
  TLayerAccess& layers = data->Layer();
  const int32_t deleted = layers.Delete(values->LayerIndex, values->DeleteGrouped);
  // Activates the index below the one Delete returned, within the list: 3 gives 2, and 0 gives 0
  // instead of -1. The inner max keeps the upper bound from falling below 0, which std::clamp does
  // not allow.
  layers.SetActiveIndex(std::clamp(deleted - 1, 0, std::max(layers.Count() - 1, 0)));
  data->SetModified(true);
  return true;
}

void TDeleteLayerCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterDeleteLayerCommand() {
  RegisterCommand<TDeleteLayerCommand, TDeleteLayerCommandParameter>(TCommandName::DeleteLayer);
}
