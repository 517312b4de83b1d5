/*
 * Applies one set of locks to the layers linked to a group, as a single history step. CanExecute
 * and Execute share GroupWithLayers, so both reject a missing layer, another style or an empty
 * group in the same way. Execute records the members first, then changes them and marks the
 * document modified.
 */
#include "commands/Velmira.Command.LockGroupedLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"

namespace {

// The group at the index when it has layers; null otherwise.
TGroupLayer* GroupWithLayers(const TDocumentData* document, int32_t index) {
  TPixelLayer* layer = LayerAt(document, index);
  // The style is tested before the static_cast below, which checks nothing itself.
  if (!layer || layer->Style() != TLayerStyle::Group) return nullptr;
  auto* group = static_cast<TGroupLayer*>(layer);
  return group->LinkedLayers().empty() ? nullptr : group;
}

}  // namespace

TLockGroupedLayerCommandParameter::TLockGroupedLayerCommandParameter(const std::shared_ptr<IDocument>& document,
                                                                     TLayerLocking value)
    : LayerIndex(ActiveLayerIndex(document)), Value(value) {}

const TEventsPropertyList& TLockGroupedLayerCommandParameter::Properties() const {
  using P = TLockGroupedLayerCommandParameter;
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().Integer("LayerIndex", &P::LayerIndex).Set("Value", &P::Value, 0xFFFFFFFFu);
  return properties;
}

TCanExecuteResult TLockGroupedLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                       const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TLockGroupedLayerCommandParameter>(parameter);
  // The lock set is tested before the group, so an unknown lock bit gives InvalidParameter even
  // when the index names no group. An empty set is accepted.
  if (!data || !values || !IsLayerLocking(values->Value)) return TCanExecuteResult::InvalidParameter;
  if (!GroupWithLayers(data, values->LayerIndex)) return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

bool TLockGroupedLayerCommand::Execute(const std::shared_ptr<IDocument>& document,
                                       const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TLockGroupedLayerCommandParameter>(parameter);
  // A group found here also proves that data is not null, because LayerAt returns null without a
  // document; the dereferences below rely on that.
  TGroupLayer* group = values ? GroupWithLayers(data, values->LayerIndex) : nullptr;
  if (!group) return false;
  {
    // The entry closes with this block, before the locks change, so it holds the members' old
    // properties. If the history gives no item, the locks are still set, but nothing is recorded.
    TCommandHistoryEntry entry(*data, *FLocalization, QStringLiteral("Lock all layers in group"));
    if (THistoryItem* item = entry.Item()) {
      item->ActiveLayer().Push(*data);
      // One push per member, since their earlier locks may differ and undo has to bring back each
      // one's own.
      for (const TPixelLayer* member : group->LinkedLayers()) item->LayerProperties().Push(member);
    }
  }
  // The members receive the same value, without their earlier locks being merged in. The group's
  // own locking is not set here.
  for (TPixelLayer* member : group->LinkedLayers()) member->SetLocking(values->Value);
  data->SetModified(true);
  return true;
}

void TLockGroupedLayerCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterLockGroupedLayerCommand() {
  RegisterCommand<TLockGroupedLayerCommand, TLockGroupedLayerCommandParameter>(TCommandName::LockGroupedLayer);
}
