/*
 * Collects the colours of an area into the colour set, either from a rendering of the whole
 * document or straight from the active layer. CanExecute checks the tolerance and, for the
 * rendering, the memory. Execute picks the source and the matching rectangle, then lets
 * CaptureSwatches change the library directly, so Update has nothing left to do.
 */
#include "commands/Velmira.Command.CaptureColorSet.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.DocumentData.Renderer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Rounding.h"

TCaptureColorSetCommand::TCaptureColorSetCommand(std::shared_ptr<IProgress> progress,
                                                 std::shared_ptr<IColorSetLibrary> colorSet,
                                                 std::shared_ptr<ILocalization> localization,
                                                 std::shared_ptr<ICheck> check)
    : TCaptureCommandBase(std::move(progress), std::move(localization), std::move(check)),
      FColorSet(std::move(colorSet)) {}

TCanExecuteResult TCaptureColorSetCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                      const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCaptureColorSetCommandParameter>(parameter);
  const TDocumentData* data = DocumentDataOf(document);
  if (!values || values->FTolerance > MaxTolerance || !data) return TCanExecuteResult::InvalidParameter;
  // Only the rendering needs a bitmap of its own, so the memory check is for all layers alone:
  // 2000 x 1000 pixels at 4 bytes take 8,000,000 bytes.
  if (!values->FAllLayers) return TCanExecuteResult::Ok;
  if (!IsMemoryOk(BitmapBytes(data->Width(), data->Height(), 4))) return TCanExecuteResult::OutOfMemory;
  return TCanExecuteResult::Ok;
}

bool TCaptureColorSetCommand::Execute(const std::shared_ptr<IDocument>& document,
                                      const TCommandParameterPtr& parameter) {
  const auto* values = ParameterAs<TCaptureColorSetCommandParameter>(parameter);
  if (!values) return false;
  return RunCapture(document, [&](TDocumentData& data) {
    const bool append = !values->FReplaceColorSet;
    TSelectionAccess& selection = data.Selection();
    if (values->FAllLayers) {
      TZTKBitmap rendered;
      rendered.SetSize(data.Width(), data.Height(), TZTKColorFormat::RGBA8);
      TDocumentDataRenderer(data).RenderTo(rendered, TRenderOptions::NoImpasto, 255);
      // The rendering has the document's size, so the selection's document coordinates fit it
      // unchanged; without a selection the whole document is read.
      const TRect area =
          selection.IsPresent() ? RoundRect(selection.Location()) : TRect{0, 0, data.Width(), data.Height()};
      return FColorSet->CaptureSwatches(&rendered, area, values->FTolerance, append);
    }
    // The layer's own pixels, read in place.
    const TPixelLayer* layer = CapturedLayer(data);
    // CanExecute does not test for this, so a group or a missing active layer shows up only as a
    // failed Execute.
    if (!layer) return false;
    // The layer's bitmap has its own origin, so the selection must be translated to layer
    // coordinates before rounding; the document rectangle would read the wrong pixels on a shifted
    // layer.
    return FColorSet->CaptureSwatches(&layer->Pixel(), RoundRect(selection.LocationToLayer(layer)),
                                      values->FTolerance, append);
  });
}

void TCaptureColorSetCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterCaptureColorSetCommand() { RegisterCommand<TCaptureColorSetCommand>(TCommandName::CaptureColorSet); }
