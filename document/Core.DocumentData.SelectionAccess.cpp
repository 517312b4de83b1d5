/*
 * Changes the engine document's selection and reports it as a Selection change to the document's
 * changes collector. Mask changes run inside an update bracket on the selection. The mapping
 * methods take the selection's location, shift it by the origin of a layer or saved selection and
 * clip it there. GetSelectedData builds on that mapping to copy pixels into a buffer of the
 * selection's size.
 */
#include "document/Core.DocumentData.SelectionAccess.h"

#include "document/Core.DocumentData.Changes.h"
#include "document/Core.Layer.h"
#include "document/Core.Selections.h"
#include "engine/ZTK.BitmapHelper.h"
#include "engine/ZTK.Document.h"
#include "engine/base/ZTK.Rounding.h"
#include "engine/ZTK.UpdateBracket.h"
#include "engine/composite/ZTK.ColorConversion.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

bool IsGroupOrNone(const TPixelLayer* layer) {
  return layer == nullptr || layer->Style() == TLayerStyle::Group;
}

// Without a collector for the document the change goes unrecorded.
void RecordSelection(const TZTKDocument& document) {
  if (TDocumentDataChanges* changes = DocumentChangesOf(document)) changes->Record(TDocumentChange::Selection);
}

}  // namespace

TZTKSelection& TSelectionAccess::Selection() const {
  return FDocument.Selection();
}

bool TSelectionAccess::IsPresent() const {
  return Selection().Valid();
}

const TFloatRect& TSelectionAccess::Location() const {
  return Selection().Location();
}

// Records a change even when value equals the present location.
void TSelectionAccess::SetLocation(const TFloatRect& value) {
  Selection().SetLocation(value);
  RecordSelection(FDocument);
}

TZTKBitmap& TSelectionAccess::Mask() const {
  return Selection().Mask();
}

void TSelectionAccess::ReleaseMask() {
  // Leaving here keeps a release without a selection from being recorded as a change.
  if (!IsPresent()) return;
  TZTKUpdateBracket update(Selection());
  Selection().ReleaseMask();
  RecordSelection(FDocument);
}

void TSelectionAccess::CreateMask(TColorGray16 value) {
  CreateMask({0, 0, FDocument.Width(), FDocument.Height()}, value);
}

void TSelectionAccess::CreateMask(const TRect& area, TColorGray16 value) {
  // The old mask goes first, so nothing of it is combined with the new one.
  ReleaseMask();
  TZTKSelection& selection = Selection();
  TZTKUpdateBracket update(selection);
  selection.CreateMask(area.Width(), area.Height(), area.Top, area.Left);
  TZTKBitmapHelper mask(selection.Mask());
  // An 8-bit mask takes its value from a table indexed by value itself, so value must stay within
  // 0..32768. A mask in neither gray format is not filled here.
  if (selection.Mask().ColorFormat() == TZTKColorFormat::Gray8)
    mask.Clear(TColorGray8(Channel16To8[value]));
  else if (selection.Mask().ColorFormat() == TZTKColorFormat::Gray16)
    mask.Clear(value);
  RecordSelection(FDocument);
}

void TSelectionAccess::AddMask(const TRect& area, const TZTKBitmap& data, TZTKSelectionAddMode mode,
                               TSelectionTrimMode trimMode) {
  TZTKSelection& selection = Selection();
  TZTKUpdateBracket update(selection);
  selection.AddMask(data, area, mode);
  // Auto leaves the mask untrimmed in Normal mode, and for an empty area in any mode.
  const bool trim = trimMode == TSelectionTrimMode::Always ||
                    (trimMode == TSelectionTrimMode::Auto && !area.IsEmpty() && mode != TZTKSelectionAddMode::Normal);
  if (trim) selection.TrimMask();
  RecordSelection(FDocument);
}

TFloatRect TSelectionAccess::LocationToLayer(const TPixelLayer* layer) const {
  if (IsGroupOrNone(layer)) return {};
  const float width = float(layer->Pixel().Width()), height = float(layer->Pixel().Height());
  if (!IsPresent()) return {0, 0, width, height};
  const TFloatRect& at = layer->Location();
  // Layer coordinates are document coordinates less the layer's origin. A selection from x 10 to
  // 60 over a 100 wide layer at x 30 becomes -20 to 30, clipped to 0 to 30.
  TFloatRect result = Location();
  result = {std::max(result.Left - at.Left, 0.0f), std::max(result.Top - at.Top, 0.0f),
            std::min(result.Right - at.Left, width), std::min(result.Bottom - at.Top, height)};
  // Clipping a selection that misses the layer turns the sides round: x 0 to 10 against a layer at
  // 30 gives left 0 and right -20. A selection that only touches the edge passes with zero width,
  // so callers still have to test for an empty result.
  if (result.Right < result.Left || result.Bottom < result.Top) return {};
  return result;
}

TRect TSelectionAccess::LocationToSelectionItem(const TSelectionItem* item) const {
  if (item == nullptr) return {};
  const TRect bounds = item->Mask().BoundsRect();
  if (!IsPresent()) return bounds;
  // The live location is fractional, while saved selections lie on whole pixels, so it is rounded
  // before the shift.
  const TRect selection = RoundRect(Location());
  const TRect& at = item->Location();
  const TRect moved{selection.Left - at.Left, selection.Top - at.Top, selection.Right - at.Left,
                    selection.Bottom - at.Top};
  return IntersectRect(moved, bounds);
}

// The buffer has the size of the rounded selection and the layer's colour format. A selection
// wholly off the layer still gives a buffer, all zeros, and not null.
std::unique_ptr<TZTKBuffer> TSelectionAccess::GetSelectedData(const TPixelLayer* layer) const {
  if (!IsPresent() || IsGroupOrNone(layer)) return nullptr;
  const TRect area = RoundRect(Location());
  if (area.IsEmpty()) return nullptr;
  auto buffer = std::make_unique<TZTKBuffer>();
  buffer->SetSize(area.Width(), area.Height(), layer->Pixel().ColorFormat());
  if (buffer->Empty()) return buffer;
  // Cleared first because the copy below fills only the part the layer covers.
  std::memset(buffer->Bits(), 0, buffer->Size());
  const TRect source = RoundRect(LocationToLayer(layer));
  if (source.IsEmpty()) return buffer;
  const TRect at = RoundRect(layer->Location());
  // Where the layer's pixels start in the buffer. With the layer at x 50 and the selection from x
  // 20, the first 30 columns stay zero; with the layer at x 10, x is 0 and source starts at column
  // 10 instead.
  const int32_t x = std::max(at.Left - area.Left, 0), y = std::max(at.Top - area.Top, 0);
  // Rounded separately, the two rectangles may disagree by a pixel: never write past the
  // buffer.
  const int32_t width = int32_t(std::min<int64_t>(source.Width(), buffer->Width() - x));
  const int32_t height = int32_t(std::min<int64_t>(source.Height(), buffer->Height() - y));
  if (width <= 0 || height <= 0) return buffer;
  const std::size_t rowBytes = std::size_t(width) * buffer->Bpp();
  // ReadRect fills tightly packed rows. They are copied one by one, as each target row starts at x
  // within a wider buffer row.
  std::vector<uint8_t> rows(rowBytes * std::size_t(height));
  TZTKBitmapHelper(layer->Pixel()).ReadRect(source.Left, source.Top, source.Left + width, source.Top + height,
                                            rows.data());
  for (int32_t row = 0; row < height; ++row)
    std::memcpy(buffer->GetPixelPtr(x, y + row), rows.data() + std::size_t(row) * rowBytes, rowBytes);
  return buffer;
}
