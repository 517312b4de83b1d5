/*
 * Clears the selected part of one layer, pixels and impasto together. CanExecute checks the layer,
 * the selection and the memory; Execute hands RunOnLayer, from the base class, one callback that
 * records the layer for undo and one that clears it. Both callbacks work on FDocumentData, which
 * the base class shares with this one.
 */
#include "commands/Velmira.Command.ClearLayerContent.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.Layer.Filler.h"
#include "engine/composite/ZTK.ColorConversion.h"

TClearLayerContentCommand::TClearLayerContentCommand(std::shared_ptr<ILocalization> localization,
                                                     std::shared_ptr<IProgress> progress,
                                                     std::shared_ptr<IColors> colors, std::shared_ptr<ICheck> check)
    : TLayerContentCommandBase(std::move(localization), std::move(check), std::move(progress)),
      FColors(std::move(colors)) {}

TCanExecuteResult TClearLayerContentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                        const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TClearLayerContentCommandParameter>(parameter);
  if (!DocumentDataOf(document) || !values) return TCanExecuteResult::InvalidParameter;
  // Has to come before the selection test: this method does not set FDocumentData itself and uses
  // it only once CheckLayer has returned Ok.
  if (const TCanExecuteResult layer = CheckLayer(document, values->LayerIndex); layer != TCanExecuteResult::Ok)
    return layer;
  if (!FDocumentData->Selection().IsPresent()) return TCanExecuteResult::NotSupported;
  // The cost per pixel follows the document's own depth, so a 16-bit document is charged more for
  // the same selection than an 8-bit one.
  const int32_t bytesPerPixel = BytesPerPixel(FDocumentData->ToColorFormat(TZTKColorFormat::RGBA8));
  if (!IsSelectedAreaMemoryOk(bytesPerPixel)) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TClearLayerContentCommand::Execute(const std::shared_ptr<IDocument>& document,
                                        const TCommandParameterPtr& parameter) {
  auto* values = ParameterAs<TClearLayerContentCommandParameter>(parameter);
  if (!values) return false;
  return RunOnLayer(
      document, values->LayerIndex, QStringLiteral("Delete"),
      [this](THistoryItem& item, const TPixelLayer& layer) { PushLayerRewrite(item, *FDocumentData, layer); },
      [this](TPixelLayer& layer) {
        // Built from the index of the layer handed in, so the filler works on the layer that
        // RunOnLayer picked.
        TLayerFiller filler(*FDocumentData, layer.Index());
        filler.OnProgress() = ProgressEvent();
        const TColorRGB8 background = FColors->GetBackgroundColor();
        // The filler takes a 16-bit colour whatever the document's depth, so each 8-bit background
        // channel goes through the widening table first.
        filler.Clear(TColorRGB16{Channel8To16[background.B], Channel8To16[background.G], Channel8To16[background.R]},
                     TLayerFillerOptions{TLayerFillerOption::Pixel, TLayerFillerOption::Impasto});
      });
}

void TClearLayerContentCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterClearLayerContentCommand() {
  RegisterCommand<TClearLayerContentCommand, TClearLayerContentCommandParameter>(TCommandName::ClearLayerContent);
}
