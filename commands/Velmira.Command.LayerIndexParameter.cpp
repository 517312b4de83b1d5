/*
 * Fills a layer index from the document's active layer and describes it as a named property, in a
 * list built once and then shared.
 */
#include "commands/Velmira.Command.LayerIndexParameter.h"

#include "commands/Velmira.Command.LayerHelpers.h"

TLayerIndexParameter::TLayerIndexParameter(const std::shared_ptr<IDocument>& document)
    : LayerIndex(ActiveLayerIndex(document)) {}

const TEventsPropertyList& TLayerIndexParameter::Properties() const {
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<TLayerIndexParameter>().Integer("LayerIndex", &TLayerIndexParameter::LayerIndex);
  return properties;
}
