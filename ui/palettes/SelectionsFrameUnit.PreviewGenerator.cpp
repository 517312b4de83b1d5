/*
 * Renders one saved selection as a thumbnail: it finds the selection, starts a preview buffer for
 * the document, stretches the mask into its scaled place and finishes the buffer into an image.
 */
#include "ui/palettes/SelectionsFrameUnit.PreviewGenerator.h"

#include "document/Core.DocumentData.h"
#include "document/Core.Selections.h"
#include "engine/composite/ZTK.BackBuffer.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/ZTK.UpdateBracket.h"
#include "ui/palettes/LayersFrameUnit.PreviewGenerator.h"

#include <cmath>

namespace {

// A coordinate times the scale, truncated toward zero.
int32_t Scaled(int32_t value, float scale) { return ClampPreviewCoordinate(std::trunc(double(value) * scale)); }

} // namespace

QImage TSelectionPreviewGenerator::Get(int32_t documentID, int32_t selectionID, QSize size) const {
  const TDocumentData* data = Data(documentID);
  const TSelectionItem* selection = data != nullptr ? data->Selections().GetByID(selectionID) : nullptr;
  if (selection == nullptr) {
    return QImage();
  }
  TZTKBackBuffer buffer;
  const TPreviewFit fit = StartPreview(buffer, *data, size);
  if (fit.IsEmpty()) {
    return QImage();
  }
  const TRect& location = selection->Location();
  // Each edge is scaled and truncated by itself: at scale 0.25, 10 and 51 become 2 and 12, while 1
  // and 3 both become 0.
  const TRect rect = WidenPreviewMark({Scaled(location.Left, fit.Scale), Scaled(location.Top, fit.Scale),
                                       Scaled(location.Right, fit.Scale), Scaled(location.Bottom, fit.Scale)});
  TZTKBitmap& mask = selection->Mask();
  // An empty mask is skipped, and the preview is still finished and returned.
  if (!mask.Empty()) {
    const TZTKUpdateBracket update(mask);
    StretchIntoPreview(buffer, mask, rect);
  }
  return FinishPreview(buffer);
}
