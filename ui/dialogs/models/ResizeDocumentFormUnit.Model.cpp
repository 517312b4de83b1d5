/*
 * Builds on the shared size model and adds the anchor and fill colour that a canvas resize command
 * needs.
 */
#include "ui/dialogs/models/ResizeDocumentFormUnit.Model.h"

#include "commands/Velmira.Command.ResizeDocument.h"

TResizeDocumentModel::TResizeDocumentModel(TFormTexts texts, int32_t width, int32_t height, int32_t dpi,
                                           int32_t bytesPerPixel, TMeasurementUnit labelUnit)
    : TDocumentSizeModel(std::move(texts), width, height, dpi, bytesPerPixel, labelUnit) {}

// The button's index is cast straight to the enum, so the grid's order and TResizeAnchor's must
// agree: with only pressed[5] set, the result is TResizeAnchor(5).
TResizeAnchor TResizeDocumentModel::AnchorOf(const std::array<bool, 9>& pressed) {
  for (std::size_t i = 0; i < pressed.size(); ++i)
    if (pressed[i])
      return TResizeAnchor(i);
  return TResizeAnchor::Center;
}

QString TResizeDocumentModel::ClipQuestion() const {
  return Texts()("The new canvas size is smaller than the current canvas size; some clipping will occur. Proceed?");
}

// Takes the new size in pixels, whatever unit the edits show.
TCommandParameterPtr TResizeDocumentModel::Parameter(TResizeAnchor anchor, TColorRGB8 fillColor) const {
  return std::make_shared<TResizeDocumentCommandParameter>(NewWidth(), NewHeight(), anchor, fillColor);
}
