/*
 * Gives one layer a new blend mode and stores its earlier state for undo. CanExecute refuses
 * unknown modes and layers that cannot be adjusted; Execute looks the layer up again by index,
 * fills a history entry and only then sets the mode. Execute does not test the mode itself, so it
 * relies on CanExecute having been asked.
 */
#include "commands/Velmira.Command.SetLayerBlendMode.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"

TSetLayerBlendModeCommandParameter::TSetLayerBlendModeCommandParameter(const TPixelLayer& layer, TZTKBlendMode value)
    : TSetLayerBlendModeCommandParameter(layer.Index(), value) {}

const TEventsPropertyList& TSetLayerBlendModeCommandParameter::Properties() const {
  using P = TSetLayerBlendModeCommandParameter;
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().Integer("LayerIndex", &P::LayerIndex).Enumeration("Value", &P::Value, 256);
  return properties;
}

TCanExecuteResult TSetLayerBlendModeCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                        const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TSetLayerBlendModeCommandParameter>(parameter);
  // The mode is judged before the layer, so an unknown mode gives InvalidParameter whatever layer
  // the index names.
  if (!values || !IsBlendMode(values->Value)) return TCanExecuteResult::InvalidParameter;
  return CheckAdjustableLayer(LayerAt(DocumentDataOf(document), values->LayerIndex));
}

bool TSetLayerBlendModeCommand::Execute(const std::shared_ptr<IDocument>& document,
                                        const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TSetLayerBlendModeCommandParameter>(parameter);
  // The layer is null for a foreign parameter class or when the lookup finds none, and then
  // nothing is recorded or changed.
  TPixelLayer* layer = values ? LayerAt(data, values->LayerIndex) : nullptr;
  if (!layer) return false;
  {
    TCommandHistoryEntry entry(*data, *FLocalization, QStringLiteral("Blending change"));
    if (THistoryItem* item = entry.Item()) {
      // Both pushes happen while the layer still has its old mode. The active layer is stored as
      // well as the properties of the layer being changed, which need not be the active one.
      item->ActiveLayer().Push(*data);
      item->LayerProperties().Push(layer);
    }
  }
  // The block above has already destroyed the history entry, so the change falls outside its
  // lifetime.
  layer->SetBlendMode(values->Value);
  data->SetModified(true);
  return true;
}

void TSetLayerBlendModeCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSetLayerBlendModeCommand() {
  RegisterCommand<TSetLayerBlendModeCommand, TSetLayerBlendModeCommandParameter>(TCommandName::SetLayerBlendMode);
}
