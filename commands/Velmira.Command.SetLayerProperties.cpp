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

TSetLayerPropertiesCommandParameter::TSetLayerPropertiesCommandParameter(const TPixelLayer& layer, QString name,
                                                                         TLayerColor color, TPoint position,
                                                                         uint8_t opacity, TZTKBlendMode blendMode)
    : TSetLayerPropertiesCommandParameter(layer.Index(), std::move(name), color, position, opacity, blendMode) {}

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
  if (!values || !IsBlendMode(values->BlendMode) || !IsRecordableName(values->Name))
    return TCanExecuteResult::InvalidParameter;
  const TPixelLayer* layer = LayerAt(DocumentDataOf(document), values->LayerIndex);
  if (!layer) return TCanExecuteResult::InvalidParameter;
  if (layer->IsBackground()) return TCanExecuteResult::NotSupported;
  return TCanExecuteResult::Ok;
}

bool TSetLayerPropertiesCommand::Execute(const std::shared_ptr<IDocument>& document,
                                         const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TSetLayerPropertiesCommandParameter>(parameter);
  FOriginalBounds = TRect{};
  if (!values || !(FLayer = LayerAt(data, values->LayerIndex))) return false;
  auto* group = FLayer->Style() == TLayerStyle::Group ? static_cast<TGroupLayer*>(FLayer) : nullptr;
  {
    TCommandHistoryEntry entry(*data, *FLocalization, QStringLiteral("Layer properties"));
    if (THistoryItem* item = entry.Item()) {
      item->ActiveLayer().Push(*data);
      item->LayerProperties().Push(FLayer);
      if (group)
        for (const TPixelLayer* member : group->LinkedLayers()) item->LayerProperties().Push(member);
    }
  }
  if (!values->Name.isEmpty()) FLayer->SetName(values->Name);
  const TLayerColor color = TEventsLayerColor::ToLayerColor<TLayerColor>(values->Color);
  FLayer->SetColor(color);
  if (group) {
    for (TPixelLayer* member : group->LinkedLayers()) member->SetColor(color);
  } else {
    FOriginalBounds = FLayer->Bounds();
    const TPoint position = TEventsPoint::ToPoint(values->Position);
    const TZTKBitmap& pixel = FLayer->Pixel();
    FLayer->SetLocation({float(position.X), float(position.Y), float(int64_t(position.X) + pixel.Width()),
                         float(int64_t(position.Y) + pixel.Height())});
    FLayer->SetBlendMode(values->BlendMode);
    FLayer->SetOpacity(values->Opacity);
  }
  data->SetModified(true);
  return true;
}

void TSetLayerPropertiesCommand::Update(std::shared_ptr<IDocument>& document) {
  if (!document || !FLayer) return;
  const TRect area = FLayer->Visible() ? UnionArea(FLayer->Bounds(), FOriginalBounds) : TRect{};
  const bool group = FLayer->Style() == TLayerStyle::Group;
  UpdateChangedLayer(*document, *FFrames, *FLayer, area,
                     TFrameUpdateOptions{group ? TFrameUpdateOption::AllItems : TFrameUpdateOption::SelectedItem});
}

void RegisterSetLayerPropertiesCommand() {
  RegisterCommand<TSetLayerPropertiesCommand, TSetLayerPropertiesCommandParameter>(TCommandName::SetLayerProperties);
}
