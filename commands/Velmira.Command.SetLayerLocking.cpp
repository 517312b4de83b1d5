/*
 * Replaces the whole set of locks on one layer, found by its list index. CanExecute checks the
 * lock bits and the index, and Execute looks the layer up again and stores the set without a
 * history entry.
 */
#include "commands/Velmira.Command.SetLayerLocking.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"

TSetLayerLockingCommandParameter::TSetLayerLockingCommandParameter(const TPixelLayer& layer, TLayerLocking value)
    : TSetLayerLockingCommandParameter(layer.Index(), value) {}

const TEventsPropertyList& TSetLayerLockingCommandParameter::Properties() const {
  using P = TSetLayerLockingCommandParameter;
  // The mask spans all 32 bits. A narrower one could drop a stray bit while reading, and
  // CanExecute would then accept a set that differs from the recorded one.
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().Integer("LayerIndex", &P::LayerIndex).Set("Value", &P::Value, 0xFFFFFFFFu);
  return properties;
}

TCanExecuteResult TSetLayerLockingCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                      const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TSetLayerLockingCommandParameter>(parameter);
  // Only the existence of the layer is tested, not its kind, so groups are not turned away here as
  // they are for blend mode and opacity.
  if (!values || !IsLayerLocking(values->Value) || !LayerAt(DocumentDataOf(document), values->LayerIndex))
    return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TSetLayerLockingCommand::Execute(const std::shared_ptr<IDocument>& document,
                                      const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TSetLayerLockingCommandParameter>(parameter);
  TPixelLayer* layer = values ? LayerAt(data, values->LayerIndex) : nullptr;
  if (!layer) return false;
  // The new set replaces the old one rather than adding to it: a lock absent from Value is
  // released.
  layer->SetLocking(values->Value);
  data->SetModified(true);
  return true;
}

void TSetLayerLockingCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSetLayerLockingCommand() {
  RegisterCommand<TSetLayerLockingCommand, TSetLayerLockingCommandParameter>(TCommandName::SetLayerLocking);
}
