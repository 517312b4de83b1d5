#pragma once
// The document's live selection: the only way the rest of the program reads and changes the
// engine document's selection mask. It also maps the selection into the coordinates of a
// layer or a saved selection and copies the pixels under it out of a layer.

#include "engine/ZTK.Bitmap.h"
#include "engine/composite/ZTK.Buffer.h"
#include "engine/base/ZTK.ColorTypes.h"
#include "engine/ZTK.Selection.h"
#include "engine/base/ZTK.Types.h"

#include <memory>

class TPixelLayer;
class TSelectionItem;
class TZTKDocument;

// Whether AddMask crops the mask to its selected pixels afterwards; Auto crops after a
// combining mode with a real area.
enum class TSelectionTrimMode : uint8_t { Auto, Always, Never };

class TSelectionAccess {
public:
  explicit TSelectionAccess(TZTKDocument& document) : FDocument(document) {}

  // The mask is not empty.
  bool IsPresent() const;
  const TFloatRect& Location() const;
  void SetLocation(const TFloatRect& value);
  TZTKBitmap& Mask() const;

  // Discards the mask inside an update of the selection; nothing without a selection.
  void ReleaseMask();
  // A mask over the whole document filled with value (0..32768).
  void CreateMask(TColorGray16 value);
  // Replaces the selection by a mask covering area, filled with value (0..32768).
  void CreateMask(const TRect& area, TColorGray16 value);
  // Combines data, lying at area, into the selection by mode; trimMode says whether the mask
  // is cropped to its selected pixels afterwards.
  void AddMask(const TRect& area, const TZTKBitmap& data, TZTKSelectionAddMode mode, TSelectionTrimMode trimMode);

  // The selection in the layer's pixel coordinates, clipped to the layer; the whole layer
  // without a selection, (0, 0, 0, 0) for none or a group.
  TFloatRect LocationToLayer(const TPixelLayer* layer) const;
  // The selection in the saved mask's pixel coordinates, clipped to that mask.
  TRect LocationToSelectionItem(const TSelectionItem* item) const;
  // The layer's pixels under the selection's bounding rectangle, zeros where the rectangle
  // leaves the layer; the mask values are not applied. Null without a selection, for none or
  // a group, or for an empty rectangle.
  std::unique_ptr<TZTKBuffer> GetSelectedData(const TPixelLayer* layer) const;

private:
  TZTKSelection& Selection() const;

  TZTKDocument& FDocument;
};
