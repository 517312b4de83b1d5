#pragma once
// The selection of an engine document: a Gray8 or Gray16 mask saying how strongly each pixel
// is selected, placed in the document by a floating-point location, with the operations the
// selection tools use. The mask operations are free routines that work on any gray bitmap.

#include "engine/ZTK.Bitmap.h"
#include "engine/base/ZTK.Persistent.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>
#include <functional>
#include <memory>

class TZTKDocument;

enum class TZTKSelectionAddMode : uint8_t { Normal, Add, Subtract, Cut };

using TZTKSelectionOnMaskChangedEvent = std::function<void()>;

// Each mask operation returns the new location, or the old one when it has nothing to do
// (an empty or non-gray mask or data). Pixel values: 0 = not selected, 255 or 32768 = fully.

// Gives the mask the size of newLocation (rounded), keeping the pixels at their document
// position and cutting off what falls outside. A change of position alone is not applied.
TFloatRect ResizeMaskBitmap(TZTKBitmap& mask, const TFloatRect& oldLocation, const TFloatRect& newLocation,
                            bool fill);
// Every value v becomes full - v.
void InvertMaskBitmap(TZTKBitmap& mask);
// Shrinks the mask to the bounding box of its non-zero pixels; an all-zero mask empties.
TFloatRect TrimMaskBitmap(TZTKBitmap& mask, const TFloatRect& location);
// Combines data, lying at dataRect in the document, into the mask by mode. With grow the
// mask first grows to hold both; otherwise data outside the mask is dropped. Data of the
// other gray depth is converted to the mask's depth pixel by pixel.
TFloatRect AddMaskBitmap(TZTKBitmap& mask, const TZTKBitmap& data, const TFloatRect& location, const TRect& dataRect,
                         TZTKSelectionAddMode mode, bool grow);

// The selection owns its mask. Every operation that changes the mask runs in the selection's
// update bracket and ends with MaskChanged. None takes the object lock: callers sharing a
// selection between threads lock it themselves.
class TZTKSelection : public TZTKThreadPersistent {
public:
  explicit TZTKSelection(TZTKDocument* document = nullptr);
  ~TZTKSelection() override;

  TZTKBitmap& Mask() const { return *FMask; }
  const TFloatRect& Location() const { return FLocation; }
  // Stored as given, without notification.
  void SetLocation(const TFloatRect& value) { FLocation = value; }
  // The mask's format; for an empty mask, Gray16 in an RGB16 document and Gray8 otherwise.
  TZTKColorFormat ColorFormat() const;

  void CreateMask(int32_t width, int32_t height);
  // A mask of a new size is all 0; one of the same size keeps its pixels.
  void CreateMask(int32_t width, int32_t height, int32_t top, int32_t left);
  void ReleaseMask();
  bool Valid() const;
  // Fits the location's right and bottom to the mask, then fires OnMaskChanged.
  void MaskChanged();
  // The largest value of the written tiles; 0 for an empty or non-gray mask.
  uint16_t MaxMaskValue() const;
  void ResizeMask(const TFloatRect& newLocation);
  void InvertMask();
  void TrimMask();
  // Combines data lying at srcRect in the document into the selection.
  void AddMask(const TZTKBitmap& data, const TRect& srcRect, TZTKSelectionAddMode mode);

  TZTKSelectionOnMaskChangedEvent OnMaskChanged;

private:
  TZTKDocument* FDocument;
  std::unique_ptr<TZTKBitmap> FMask;
  TFloatRect FLocation;
};
