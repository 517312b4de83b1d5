#pragma once
// What the "Canvas Size" dialog shows and hands on, without widgets: a new canvas size in
// whole pixels, independent in width and height, the side it grows or shrinks from and the
// colour of the new area.

#include "core/contracts/Velmira.Interfaces.Command.h"
#include "document/Core.DocumentData.Resizer.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "ui/dialogs/models/Velmira.DocumentSizeDialog.Model.h"

#include <array>
#include <optional>

class TResizeDocumentModel : public TDocumentSizeModel {
public:
  TResizeDocumentModel(TFormTexts texts, int32_t width, int32_t height, int32_t dpi, int32_t bytesPerPixel,
                       TMeasurementUnit labelUnit);

  // The anchor of the first pressed button of the 3 x 3 grid in reading order; Center when
  // none is pressed.
  static TResizeAnchor AnchorOf(const std::array<bool, 9>& pressed);
  // Some of the canvas would be cut off.
  bool Clips() const { return NewWidth() < CurrentWidth() || NewHeight() < CurrentHeight(); }
  // The question asked before the canvas is cut.
  QString ClipQuestion() const;
  TCommandParameterPtr Parameter(TResizeAnchor anchor, TColorRGB8 fillColor) const;
};
