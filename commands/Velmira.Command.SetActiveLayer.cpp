/*
 * Switches the active layer of a document to the one a list index names. The index travels in the
 * parameter, whose property list exposes it by name; CanExecute checks it against the layer count
 * and Execute applies it. Execute does not repeat the range check, so CanExecute has to accept the
 * parameter first.
 */
#include "commands/Velmira.Command.SetActiveLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"

TSetActiveLayerCommandParameter::TSetActiveLayerCommandParameter(const TPixelLayer& layer) : LayerIndex(layer.Index()) {}

const TEventsPropertyList& TSetActiveLayerCommandParameter::Properties() const {
  static const TEventsPropertyList properties = TEventsPropertiesOf<TSetActiveLayerCommandParameter>().Integer(
      "LayerIndex", &TSetActiveLayerCommandParameter::LayerIndex);
  return properties;
}

TCanExecuteResult TSetActiveLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                     const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TSetActiveLayerCommandParameter>(parameter);
  // With three layers the indexes 0 to 2 pass, while 3 and the default -1 are refused. The null
  // tests stand first because the later ones read through both pointers.
  const TDocumentData* data = DocumentDataOf(document);
  // An index that names no layer (a menu opened before the layers changed, a recording replayed
  // on another document) is refused rather than taken as some other layer.
  if (!data || !values || values->LayerIndex < 0 || values->LayerIndex >= data->Layer().Count())
    return TCanExecuteResult::InvalidParameter;
  return TCanExecuteResult::Ok;
}

bool TSetActiveLayerCommand::Execute(const std::shared_ptr<IDocument>& document,
                                     const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TSetActiveLayerCommandParameter>(parameter);
  if (!data || !values) return false;
  // Choosing the layer that is already active still returns true but leaves the modified flag as
  // it was.
  if (values->LayerIndex != data->Layer().ActiveIndex()) {
    data->Layer().SetActiveIndex(values->LayerIndex);
    data->SetModified(true);
  }
  return true;
}

void TSetActiveLayerCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSetActiveLayerCommand() {
  RegisterCommand<TSetActiveLayerCommand, TSetActiveLayerCommandParameter>(TCommandName::SetActiveLayer);
}
