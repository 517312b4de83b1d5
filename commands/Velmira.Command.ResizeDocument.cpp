/*
 * Changes the size of the canvas around the existing layers, placed by an anchor, with a fill
 * colour for the resizer to use. CanExecute refuses unusable parameters and estimates the memory
 * for the new size; Execute hands RunInHistory a recording step and a resizing step, so that both
 * become one undo step. Settings can also come from a recorded event, so the checks do not assume
 * values chosen in a dialog.
 */
#include "commands/Velmira.Command.ResizeDocument.h"

#include "commands/Velmira.Command.Helpers.h"
#include "document/Core.DocumentData.h"
#include "document/Core.History.Item.ActiveLayer.h"
#include "document/Core.History.Item.ActiveSelection.h"
#include "document/Core.History.Item.Guides.h"
#include "document/Core.History.Item.LayerArrangement.h"
#include "files/events/Core.Events.Types.h"

TResizeDocumentCommandParameter::TResizeDocumentCommandParameter(int32_t width, int32_t height, TResizeAnchor anchor,
                                                                 TColorRGB8 fillColor)
    : Width(width), Height(height), Anchor(anchor), FillColor(TEventsColorRGB8::Create(fillColor)) {}

// The colour is black as three components, the number CanExecute insists on.
void TResizeDocumentCommandParameter::SetDefaults() {
  Width = Height = 0;
  Anchor = TResizeAnchor::Center;
  FillColor = TEventsColorRGB8::Create(TColorRGB8{0, 0, 0});
}

const TEventsPropertyList& TResizeDocumentCommandParameter::Properties() const {
  using P = TResizeDocumentCommandParameter;
  static const TEventsPropertyList properties = TEventsPropertiesOf<P>()
                                                    .Integer("Width", &P::Width)
                                                    .Integer("Height", &P::Height)
                                                    .Enumeration("Anchor", &P::Anchor, 9)
                                                    .DynArray("FillColor", &P::FillColor);
  return properties;
}

TResizeDocumentCommand::TResizeDocumentCommand(std::shared_ptr<ILocalization> localization,
                                               std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress)
    : TDocumentCommandBase(std::move(localization), std::move(check), std::move(progress)) {}

// The background alone is rebuilt; every other layer only moves. It is counted at the size it
// takes, so that an enlargement is checked for what it allocates.
int64_t TResizeDocumentCommand::Estimate(const TDocumentData& document, int32_t width, int32_t height) {
  // In floating point: a recorded size may be anything up to the largest integers.
  double bytes = 0;
  // A document with neither background nor selection has an estimate of 0, whatever size is asked
  // for.
  if (document.Layer().HasBackground()) {
    // Both factors are converted before multiplying. With 2,147,483,647 on each side and 3 bytes a
    // pixel the result is about 1.4e19, more than a signed 64-bit integer can hold.
    const double pixels = double(width) * double(height);
    bytes += pixels * BytesPerPixel(document.ToColorFormat(TZTKColorFormat::RGB8));
    // When there is a background it is layer 0. Its impasto has to match the new size as well, so
    // it is counted over the same pixels.
    if (document.Layer().GetLayer(0)->HasImpasto())
      bytes += pixels * BytesPerPixel(document.ToColorFormat(TZTKColorFormat::Impasto8));
  }
  // The mask is counted at its present size, not at the new one.
  if (document.Selection().IsPresent()) bytes += double(BitmapBytes(document.Selection().Mask()));
  return EstimateBytes(bytes);
}

TCanExecuteResult TResizeDocumentCommand::CanExecute(const std::shared_ptr<IDocument>& document,
                                                     const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TResizeDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return TCanExecuteResult::InvalidParameter;
  // Refused only if both sides are unchanged; a change of width alone is a valid resize.
  if (values->Width == FDocumentData->Width() && values->Height == FDocumentData->Height())
    return TCanExecuteResult::InvalidParameter;
  // Both values may come from a file: the anchor could be any byte, and the colour is an array of
  // variable length that must hold exactly three components.
  if (uint8_t(values->Anchor) > uint8_t(TResizeAnchor::BottomRight) || values->FillColor.size() != 3)
    return TCanExecuteResult::InvalidParameter;
  // Memory is tested before the size limit, so a size that fails both is reported as OutOfMemory.
  if (!IsMemoryOk(Estimate(*FDocumentData, values->Width, values->Height))) return TCanExecuteResult::OutOfMemory;
  if (!FCheck->IsSizeOk(values->Width, values->Height)) return TCanExecuteResult::SizeNotSupported;
  return TCanExecuteResult::Ok;
}

bool TResizeDocumentCommand::Execute(const std::shared_ptr<IDocument>& document,
                                     const TCommandParameterPtr& parameter) {
  FDocumentData = DocumentDataOf(document);
  auto* values = ParameterAs<TResizeDocumentCommandParameter>(parameter);
  if (!FDocumentData || !values) return false;
  const TDocumentData& data = *FDocumentData;
  return RunInHistory(
      QStringLiteral("Canvas size"),
      [&data](THistoryItem& item) { PushCanvasChange(item, data); },
      [&] {
        TDocumentDataResizer resizer(*FDocumentData);
        // Connected before Resize starts, so that its steps reach the progress display. What
        // Resize returns goes back to RunInHistory, whose answer becomes that of Execute.
        BindProgress(resizer);
        return resizer.Resize(values->Width, values->Height, values->Anchor,
                              TEventsColorRGB8::ToColorRGB8(values->FillColor));
      });
}

// Leaves the reference as it is, so the caller keeps the document it passed in: resizing changes
// that document and creates no other.
void TResizeDocumentCommand::Update(std::shared_ptr<IDocument>&) {}

void RegisterResizeDocumentCommand() {
  RegisterCommand<TResizeDocumentCommand, TResizeDocumentCommandParameter>(TCommandName::ResizeDocument);
}
