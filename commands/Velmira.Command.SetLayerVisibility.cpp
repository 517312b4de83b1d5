#include "commands/Velmira.Command.SetLayerVisibility.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"

TSetLayerVisibilityCommandParameter::TSetLayerVisibilityCommandParameter(const TPixelLayer& layer, bool value)
    : TSetLayerVisibilityCommandParameter(layer.Index(), value) {}

const TEventsPropertyList& TSetLayerVisibilityCommandParameter::Properties() const {
  using P = TSetLayerVisibilityCommandParameter;
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().Integer("LayerIndex", &P::LayerIndex).Boolean("Value", &P::Value);
  return properties;
}

TCanExecuteResult TSetLayerVisibilityCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                         const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TSetLayerVisibilityCommandParameter>(parameter);
  if (!values || !LayerAt(DocumentDataOf(document), values->LayerIndex)) return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TSetLayerVisibilityCommand::Execute(const std::shared_ptr<IDocument>& document,
                                         const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TSetLayerVisibilityCommandParameter>(parameter);
  TPixelLayer* layer = values ? LayerAt(data, values->LayerIndex) : nullptr;
  if (!layer) return false;
  layer->SetVisible(values->Value);
  data->SetModified(true);
  return true;
}

void TSetLayerVisibilityCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSetLayerVisibilityCommand() {
  RegisterCommand<TSetLayerVisibilityCommand, TSetLayerVisibilityCommandParameter>(TCommandName::SetLayerVisibility);
}
