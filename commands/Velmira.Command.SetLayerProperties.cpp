/*
 * Applies the values of a properties dialog to a layer in one undoable step. Colour and position
 * are encoded when the parameter is built and decoded in Execute. For a group, Execute sets the
 * name and colour and passes the colour on to the linked layers; for other layers it also sets
 * position, blend mode and opacity. Old states are pushed to the history before the first setter
 * runs.
 */
#include "commands/Velmira.Command.SetLayerProperties.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"

TSetLayerPropertiesCommandParameter::TSetLayerPropertiesCommandParameter(int32_t layerIndex, QString name,
                                                                         TLayerColor color, TPoint position,
                                                                         uint8_t opacity, TZTKBlendMode blendMode)
    : LayerIndex(layerIndex), Name(std::move(name)), Color(TEventsLayerColor::Create(color)),
      Position(TEventsPoint::Create(position)), Opacity(opacity), BlendMode(blendMode) {}

// The layer's index is read once, at construction. If layers are reordered before the command
// runs, the parameter names whichever layer then has that index.
TSetLayerPropertiesCommandParameter::TSetLayerPropertiesCommandParameter(const TPixelLayer& layer, QString name,
                                                                         TLayerColor color, TPoint position,
                                                                         uint8_t opacity, TZTKBlendMode blendMode)
    : TSetLayerPropertiesCommandParameter(layer.Index(), std::move(name), color, position, opacity, blendMode) {}

// The filler blend mode has to be a valid one, because CanExecute tests it for groups too,
// although Execute does not use it for them.
TSetLayerPropertiesCommandParameter::TSetLayerPropertiesCommandParameter(int32_t layerIndex, QString name,
                                                                         TLayerColor color)
    : TSetLayerPropertiesCommandParameter(layerIndex, std::move(name), color, TPoint{0, 0}, 100, TZTKBlendMode::Blend) {}

TSetLayerPropertiesCommandParameter::TSetLayerPropertiesCommandParameter(const TPixelLayer& layer, QString name,
                                                                         TLayerColor color)
    : TSetLayerPropertiesCommandParameter(layer.Index(), std::move(name), color) {}

const TEventsPropertyList& TSetLayerPropertiesCommandParameter::Properties() const {
  using P = TSetLayerPropertiesCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Integer("LayerIndex", &P::LayerIndex)
                                                    .UnicodeString("Name", &P::Name)
                                                    .DynArray("Color", &P::Color)
                                                    .DynArray("Position", &P::Position)
                                                    .Integer("Opacity", &P::Opacity)
                                                    .Enumeration("BlendMode", &P::BlendMode, 256);
  return properties;
}

TCanExecuteResult TSetLayerPropertiesCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                         const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TSetLayerPropertiesCommandParameter>(parameter);
  // These tests depend on the parameter alone, so a bad blend mode or name is refused before the
  // document is looked at.
  if (!values || !IsBlendMode(values->BlendMode) || !IsRecordableName(values->Name))
    return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(DocumentDataOf(document), values->LayerIndex);
  if (!layer) return TCanExecuteResult::InvalidParameter;
  // Groups pass, unlike in the blend mode and opacity commands, since their name and colour can be
  // set.
  if (layer->IsBackground()) return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

bool TSetLayerPropertiesCommand::Execute(const std::shared_ptr<IDocument>& document,
                                         const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TSetLayerPropertiesCommandParameter>(parameter);
  TPixelLayer* layer = values ? LayerAt(data, values->LayerIndex) : nullptr;
  if (!layer) return false;
  // The style test is what makes the static_cast valid. From here on, a null group means an
  // ordinary layer.
  auto* group = layer->Style() == TLayerStyle::Group ? static_cast<TGroupLayer*>(layer) : nullptr;
  {
    TCommandHistoryEntry entry(*data, *FLocalization, QStringLiteral("Layer properties"));
    if (THistoryItem* item = entry.Item()) {
      item->ActiveLayer().Push(*data);
      item->LayerProperties().Push(layer);
      // The linked layers are stored too because their colour changes below. With the group alone
      // in the item, undo would have no earlier colour for them.
      if (group)
        for (const TPixelLayer* member : group->LinkedLayers()) item->LayerProperties().Push(member);
    }
  }
  if (!values->Name.isEmpty()) layer->SetName(values->Name);
  // Decoded once, so the group and its linked layers get the same colour.
  const TLayerColor color = TEventsLayerColor::ToLayerColor<TLayerColor>(values->Color);
  layer->SetColor(color);
  if (group) {
    // Only the colour is passed on; the linked layers keep their own names, positions, opacities
    // and blend modes.
    for (TPixelLayer* member : group->LinkedLayers()) member->SetColor(color);
  } else {
    const TPoint position = TEventsPoint::ToPoint(values->Position);
    const TZTKBitmap& pixel = layer->Pixel();
    // The right and bottom edges come from the bitmap's size, so any other size the location had
    // is replaced. Position (10, 20) with a 300 by 200 bitmap gives the edges 10, 20, 310 and 220.
    // The sums are made in 64 bits, since a position near the upper limit of a 32-bit integer
    // would overflow when the width or height is added.
    layer->SetLocation({float(position.X), float(position.Y), float(int64_t(position.X) + pixel.Width()),
                         float(int64_t(position.Y) + pixel.Height())});
    layer->SetBlendMode(values->BlendMode);
    layer->SetOpacity(values->Opacity);
  }
  // Reached by groups and ordinary layers alike, and set even when no value differs from before.
  data->SetModified(true);
  return true;
}

void TSetLayerPropertiesCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterSetLayerPropertiesCommand() {
  RegisterCommand<TSetLayerPropertiesCommand, TSetLayerPropertiesCommandParameter>(TCommandName::SetLayerProperties);
}
