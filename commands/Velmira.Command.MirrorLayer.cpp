/*
 * Flips one layer, found by index, inside a history step run by the base class. Both CanExecute
 * and Execute set FDocumentData and FLayer themselves, so neither depends on pointers left by the
 * other. Execute hands RunInHistory a callback that saves the state the flip will change and one
 * that runs TLayerMirror.
 */
#include "commands/Velmira.Command.MirrorLayer.h"

#include "commands/Velmira.Command.Helpers.h"
#include "commands/Velmira.Command.LayerHelpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.LayerProperties.h"
#include "document/Core.History.Item.PixelLayerData.h"
#include "document/Core.History.Item.TextLayerData.h"
#include "document/Core.Layer.Mirror.h"

// The active layer is resolved now and stored as a number, so a later change of active layer
// doesn't alter the parameter.
TMirrorLayerCommandParameter::TMirrorLayerCommandParameter(const std::shared_ptr<IDocument>& document,
                                                           TBitmapMirrorKind kind)
    : TMirrorLayerCommandParameter(ActiveLayerIndex(document), kind) {}

const TEventsPropertyList& TMirrorLayerCommandParameter::Properties() const {
  using P = TMirrorLayerCommandParameter;
  static const TEventsPropertyList properties =
      TEventsPropertiesOf<P>().Integer("LayerIndex", &P::LayerIndex).Enumeration("Kind", &P::Kind, 2);
  return properties;
}

TMirrorLayerCommand::TMirrorLayerCommand(std::shared_ptr<ILocalization> localization, std::shared_ptr<ICheck> check,
                                         std::shared_ptr<IProgress> progress)
    : TDocumentCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

TCanExecuteResult TMirrorLayerCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                  const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TMirrorLayerCommandParameter>(parameter);
  if (!FDocumentData || !values || uint8_t(values->Kind) > uint8_t(TBitmapMirrorKind::Horizontal))
    return TCanExecuteResult::InvalidParameter;
  // The pointer is kept in a member for the checks that follow; it is valid only as long as the
  // layer exists, hence the new lookup in Execute.
  FLayer = LayerAt(FDocumentData, values->LayerIndex);
  if (!FLayer) return TCanExecuteResult::InvalidParameter;
  if (FLayer->Style() != TLayerStyle::Pixel) return TCanExecuteResult::NotSupported;
  // Adds up the bitmaps involved: with 4,000,000 bytes of pixels, 1,000,000 of impasto and a mask
  // of 1,000,000, the check asks for 6,000,000. The 64-bit sum leaves room for layers beyond 2 GB.
  int64_t required = BitmapBytes(FLayer->Pixel());
  if (FLayer->HasImpasto()) required += BitmapBytes(FLayer->Impasto());
  if (FDocumentData->Selection().IsPresent()) required += BitmapBytes(FDocumentData->Selection().Mask());
  if (!IsMemoryOk(required)) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TMirrorLayerCommand::Execute(const std::shared_ptr<IDocument>& document, const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TMirrorLayerCommandParameter>(parameter);
  // The assignment inside the condition is intended: it refreshes FLayer, which the history
  // callback below reads, and stops when the index names no layer.
  if (!values || !(FLayer = LayerAt(FDocumentData, values->LayerIndex))) return false;
  const QString caption = values->Kind == TBitmapMirrorKind::Vertical     ? QStringLiteral("Flip layer vertical")
                          : values->Kind == TBitmapMirrorKind::Horizontal ? QStringLiteral("Flip layer horizontal")
                                                                          : QString();
  return RunInHistory(
      caption,
      [this](THistoryItem& item) {
        item.ActiveLayer().Push(*FDocumentData);
        // The selection is saved with the layer, so that undoing the flip can bring it back.
        PushSelectionDrop(item, *FDocumentData);
        // Properties and pixel data are saved separately, since the flip changes the layer's place
        // as well as its content.
        item.LayerProperties().Push(FLayer);
        item.PixelLayerData().Push(FLayer);
        if (FLayer->Style() == TLayerStyle::Text) item.TextLayerData().Push(FLayer);
      },
      [&] {
        // The mirror finds the layer by index in the document data, and its progress handler has
        // to be set before Mirror runs.
        TLayerMirror mirror(*FDocumentData, values->LayerIndex);
        mirror.OnProgress = ProgressEvent();
        return mirror.Mirror(values->Kind);
      });
}

void TMirrorLayerCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterMirrorLayerCommand() {
  RegisterCommand<TMirrorLayerCommand, TMirrorLayerCommandParameter>(TCommandName::MirrorLayer);
}
