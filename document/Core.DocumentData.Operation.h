#pragma once
// The common ground of the operations that change a whole document at once (crop, colour
// mode, canvas and image size, turns and flips): the document they work on, their progress
// with 100 steps per transformed bitmap, and the chores they share.

#include "core/bitmap/Core.ProcessProgress.h"
#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

class TDocumentData;
class TPixelLayer;

class TDocumentDataOperation {
public:
  explicit TDocumentDataOperation(TDocumentData& document) : FDocument(document) {}
  virtual ~TDocumentDataOperation() = default;
  TDocumentDataOperation(const TDocumentDataOperation&) = delete;
  TDocumentDataOperation& operator=(const TDocumentDataOperation&) = delete;

  // The percent of the whole operation.
  TProcessProgressEvent OnProgress;

protected:
  void StartProgress(int32_t total);
  void StepProgress();
  // The event through which one bitmap routine reports its own percent; each call moves on
  // to the next 100 steps.
  TProcessProgressEvent BitmapProgress();
  // 100 steps for each saved mask, each pixel or text layer and each impasto bitmap.
  int32_t BitmapSteps() const;
  // Gives the engine document a new size, keeping resolution and mode.
  void ResizeCanvas(int32_t width, int32_t height);
  // Records in the document's change set that every layer's and saved selection's pixels,
  // the live selection and the whole image changed: called once an operation succeeded.
  void RecordWholeDocument();
  // The layer is a text layer no longer: its pixels are about to be turned or flipped.
  static void ConvertToPixel(TPixelLayer& layer);
  static bool HasPixels(const TPixelLayer& layer);

  TDocumentData& FDocument;
  TProcessProgress FProgress;
  int32_t FProgressStep = 0;
};

// Copies srcRect of src unchanged into dst with its top-left corner at at, clipped to both
// bitmaps (same format); the rest of dst keeps its pixels.
void CopyBitmapRect(TZTKBitmap& src, const TRect& srcRect, TZTKBitmap& dst, TPoint at);
// Cuts a non-empty bitmap to rect, which lies inside it; an empty rect leaves it 0 x 0.
void CropBitmap(TZTKBitmap& bitmap, const TRect& rect);
// An 8-bit colour on the 16-bit channel scale.
TColorRGB16 WidenColor(const TColorRGB8& color);
// The rectangle moved by (dx, dy).
TFloatRect MoveRect(const TFloatRect& rect, float dx, float dy);
TRect MoveRect(const TRect& rect, int32_t dx, int32_t dy);
