/*
 * Adds an empty pixel layer or a group above the active layer and records its creation for undo.
 * Execute notes the active layer and its index first, because a successful creation makes the new
 * layer active. The history entry follows the creation, as it describes the finished layer; a
 * move, by contrast, records before it acts. CanExecute refuses the styles for which Execute has
 * no branch.
 */
#include "commands/Velmira.Command.NewLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerList.h"

TNewLayerCommandParameter::TNewLayerCommandParameter(TLayerStyle style, QString name, uint8_t opacity,
                                                     TZTKBlendMode blendMode, TLayerColor color)
    : Style(style), Name(std::move(name)), Opacity(opacity), BlendMode(blendMode),
      Color(TEventsLayerColor::Create(color)) {}

void TNewLayerCommandParameter::SetDefaults() { *this = TNewLayerCommandParameter(); }

const TEventsPropertyList& TNewLayerCommandParameter::Properties() const {
  using P = TNewLayerCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Enumeration("Style", &P::Style, 256)
                                                    .UnicodeString("Name", &P::Name)
                                                    .Integer("Opacity", &P::Opacity)
                                                    .Enumeration("BlendMode", &P::BlendMode, 256)
                                                    .DynArray("Color", &P::Color);
  return properties;
}

TNewLayerCommand::TNewLayerCommand(std::shared_ptr<ILocalization> localization,
                                   std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : FLocalization(std::move(localization)),
      FCheck(std::move(check)),
      FProgress(std::move(progress)) {}

TCanExecuteResult TNewLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                               const TCommandParameterPtr& parameter) {
  const TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TNewLayerCommandParameter>(parameter);
  // The byte comparison takes Group as the highest style; a style added after it is refused until
  // this bound changes. The blend mode and name are checked for groups too, although a group does
  // not use the blend mode.
  if (!data || !values || uint8_t(values->Style) > uint8_t(TLayerStyle::Group) || !IsBlendMode(values->BlendMode) ||
      !IsRecordableName(values->Name))
    return TCanExecuteResult::InvalidParameter;
  // Execute would create nothing for this style and return false.
  if (values->Style == TLayerStyle::Text) return TCanExecuteResult::InvalidParameter;
  // A group is created without width, height or pixel format, so the bitmap checks below do not
  // concern it.
  if (values->Style == TLayerStyle::Group) return TCanExecuteResult::Ok;
  if (!FCheck->IsSizeOk(data->Width(), data->Height())) return TCanExecuteResult::SizeNotSupported;
  if (!IsVirtualMemoryOk(*FCheck, DocumentBitmapBytes(*data, TZTKColorFormat::RGBA8)))
    return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TNewLayerCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  TDocumentData* data = DocumentDataOf(document);
  auto* values = ParameterAs<TNewLayerCommandParameter>(parameter);
  if (!data || !values) return false;
  TCommandProgress progress(*FProgress, *FLocalization, 0, QStringLiteral("Creating new layer"));
  TLayerAccess& layers = data->Layer();
  // The layer active before is the one undo makes active again, wherever the group rules
  // place the new layer.
  const TPixelLayer* previous = layers.Active();
  // With layer 2 active, index 3 is requested. The group rules may settle on another place, so the
  // new layer is later reached through Active() and not through this index.
  const int32_t above = layers.ActiveIndex() + 1;
  const TLayerColor color = TEventsLayerColor::ToLayerColor<TLayerColor>(values->Color);
  bool created = false;
  // Opacity and blend mode go to pixel layers only; a group takes just the name and colour from
  // the parameter.
  if (values->Style == TLayerStyle::Pixel)
    created = layers.NewPixel(values->Name, data->Width(), data->Height(), data->ToColorFormat(TZTKColorFormat::RGBA8),
                              TColorRGBA8{0, 0, 0, 0}, values->Opacity, color, values->BlendMode, true, above);
  else if (values->Style == TLayerStyle::Group)
    created = layers.NewGroup(values->Name, color, true, above);
  // Leaves before the history and the modified flag are touched, so a failed creation leaves no
  // undo step. It also guards the next line, where Active() is the new layer only after a success.
  if (!created) return false;
  const TPixelLayer& layer = *layers.Active();
  {
    // The caption follows the style of the layer that was really made, not the parameter.
    TCommandHistoryEntry entry(*data, *FLocalization,
                               layer.Style() == TLayerStyle::Group ? QStringLiteral("New layer group")
                                                                   : QStringLiteral("New layer"));
    if (THistoryItem* item = entry.Item()) {
      // The pointer was taken before the insertion, so layers have to keep their addresses while
      // the list grows. It is null when no layer was active, and then no active layer is recorded.
      if (previous) item->ActiveLayer().Push(previous);
      PushCreatedLayer(*item, layer);
      item->LayerCreation().Push(&layer);
    }
  }
  data->SetModified(true);
  return true;
}

void TNewLayerCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterNewLayerCommand() {
  RegisterCommand<TNewLayerCommand, TNewLayerCommandParameter>(TCommandName::NewLayer);
}
