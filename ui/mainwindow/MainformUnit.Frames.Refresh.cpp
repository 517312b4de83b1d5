/*
 * Works out from a change set which rows, lists and previews the palettes have to draw again.
 * LayersRefresh first decides whether the whole list and whether all previews are due, then
 * collects row refreshes for what these leave uncovered and folds the active layer's row into the
 * list refresh. The other functions map kinds of change to options more directly. An empty result
 * means there is nothing to refresh, and a selected item of -1 means none.
 */
#include "ui/mainwindow/MainformUnit.Frames.Refresh.h"

#include "document/Core.DocumentData.h"
#include "ui/mainwindow/DocumentFrameUnit.Changes.h"

#include <algorithm>
#include <utility>

namespace {

using C = TDocumentChange;
using O = TFrameUpdateOption;

// An undo that draws pixels again (rather than only repainting) may have changed any preview.
bool RestoreRedrawsPixels(const TDocumentChanges& changes) {
  const TUndoRedoRefresh refresh = UndoRedoRefresh(changes.Restore());
  return refresh.Area && refresh.Option != TDocumentUpdateOption::Repaint;
}

// The refreshes of single rows, in the order their layers were first named.
class TRowRefreshes {
public:
  void Add(int32_t id, O option) {
    auto row = std::find_if(FRows.begin(), FRows.end(), [id](const TFrameRefresh& r) { return r.SelectedItem == id; });
    // The iterator is taken from insert because the old end is no longer valid once the vector has
    // grown.
    if (row == FRows.end()) row = FRows.insert(FRows.end(), TFrameRefresh{id, {}});
    row->Options.Include(option);
  }
  // The options of the row, taken out of the list.
  TFrameUpdateOptions Take(int32_t id) {
    const auto row = std::find_if(FRows.begin(), FRows.end(), [id](const TFrameRefresh& r) { return r.SelectedItem == id; });
    if (row == FRows.end()) return {};
    // Copied first, since erasing the row invalidates the iterator to it.
    const TFrameUpdateOptions options = row->Options;
    FRows.erase(row);
    return options;
  }
  std::vector<TFrameRefresh>& Rows() { return FRows; }

private:
  std::vector<TFrameRefresh> FRows;
};

bool IsGroup(const TLayerAccess& layers, int32_t id) {
  // The ID of a layer that has since been deleted finds nothing and counts as no group.
  const TPixelLayer* layer = layers.GetByID(id);
  return layer != nullptr && layer->Style() == TLayerStyle::Group;
}

}  // namespace

std::vector<TFrameRefresh> LayersRefresh(const TDocumentChanges& changes, const TDocumentData& document) {
  const TLayerAccess& layers = document.Layer();
  const TPixelLayer* active = layers.Active();
  const int32_t activeID = active != nullptr ? active->ID() : -1;
  const std::vector<int32_t>& pixels = changes.Items(C::LayerPixels);
  const std::vector<int32_t>& properties = changes.Items(C::LayerProperties);
  const bool restored = changes.Contains(C::HistoryStep);
  // Pixels changed in two or more layers count as a change to every layer, which brings the whole
  // list and all previews. A single layer keeps to its own row.
  const bool everyLayer = changes.Contains(C::Size) || changes.Contains(C::Mode) || pixels.size() > 1;
  const bool previews = everyLayer || (restored && RestoreRedrawsPixels(changes));
  const bool list = everyLayer || restored || changes.Contains(C::LayerAdded) || changes.Contains(C::LayerDeleted) ||
                    changes.Contains(C::LayerMoved) ||
                    std::any_of(properties.begin(), properties.end(), [&](int32_t id) { return IsGroup(layers, id); });
  // An undo's whole list covers its rows; the whole list covers the rows' properties and the
  // active row, all previews each row's preview.
  TRowRefreshes rows;
  // With only the pixels of layer 5 changed, this block adds SelectedItem for row 5 and the next
  // adds SelectedPreview to the same row, so the palette gets one refresh with both options.
  if (!restored && !list) {
    for (int32_t id : properties) rows.Add(id, O::SelectedItem);
    for (int32_t id : pixels) rows.Add(id, O::SelectedItem);
    if (changes.Contains(C::ActiveLayer) && activeID >= 0) rows.Add(activeID, O::Selected);
  }
  // Tested apart from the list, which does not cover previews. If layer 3 moves while 8 is active,
  // the result is AllItems for 8 and then SelectedPreview for 3; if 3 itself is active, both
  // options go into one refresh.
  if (!restored && !previews) {
    for (int32_t id : pixels) rows.Add(id, O::SelectedPreview);
    for (int32_t id : changes.Items(C::LayerMoved)) rows.Add(id, O::SelectedPreview);
  }
  // A row whose layer is gone has nothing to show.
  std::erase_if(rows.Rows(), [&](const TFrameRefresh& row) { return layers.GetByID(row.SelectedItem) == nullptr; });
  // Rows() returns a reference to the member, so without the move the vector would be copied.
  if (!list) return std::move(rows.Rows());
  TFrameUpdateOptions options = rows.Take(activeID);
  options.Include(O::AllItems);
  if (previews) options.Include(O::AllPreviews);
  std::vector<TFrameRefresh> result{{activeID, options}};
  result.insert(result.end(), rows.Rows().begin(), rows.Rows().end());
  return result;
}

std::vector<TFrameRefresh> HistoryRefresh(const TDocumentChanges& changes) {
  if (!changes.Contains(C::History)) return {};
  return {{-1, {O::AllItems}}};
}

std::vector<TFrameRefresh> SelectionsRefresh(const TDocumentChanges& changes, const TDocumentData& document) {
  const TSelectionItem* active = document.Selections().Active();
  const int32_t activeID = active != nullptr ? active->ID() : -1;
  const bool everything = changes.Contains(C::HistoryStep) || changes.Contains(C::Size) || changes.Contains(C::Mode);
  const bool masks = everything || changes.Contains(C::SavedSelectionPixels);
  // The list refresh already covers renamed rows, so the properties are looked at only when none
  // of these changes occurred.
  if (masks || changes.Contains(C::Selection) || changes.Contains(C::SavedSelectionAdded) ||
      changes.Contains(C::SavedSelectionDeleted) || changes.Contains(C::ActiveSavedSelection)) {
    TFrameUpdateOptions options{O::AllItems};
    if (masks) options.Include(O::AllPreviews);
    return {{activeID, options}};
  }
  std::vector<TFrameRefresh> result;
  for (int32_t id : changes.Items(C::SavedSelectionProperties)) result.push_back({id, {O::SelectedItem}});
  return result;
}

std::vector<TFrameInfoRefresh> InfoRefresh(const TDocumentChanges& changes, const TDocumentData& document) {
  using I = TFrameInfoUpdateOption;
  const bool restored = changes.Contains(C::HistoryStep);
  std::vector<TFrameInfoRefresh> result;
  // Size needs no numbers: TFrames::UpdateInfo calls UpdateSize without X and Y.
  if (restored || changes.Contains(C::Size) || changes.Contains(C::Resolution)) result.push_back({{I::Size}, 0, 0});
  if (restored || changes.Contains(C::Selection)) {
    if (document.Selection().IsPresent()) {
      const TZTKBitmap& mask = document.Selection().Mask();
      result.push_back({{I::Show, I::Selection}, mask.Width(), mask.Height()});
    } else {
      // Leaving out Show is what hides the selection size, as TFrames::UpdateInfo then passes
      // false along with the zeros.
      result.push_back({{I::Selection}, 0, 0});
    }
  }
  return result;
}

TFrameNavigatorUpdateOptions NavigatorRefresh(const TDocumentChanges& changes) {
  if (changes.Contains(C::LayerPixels)) return {TFrameNavigatorUpdateOption::Preview};
  // DocumentChanged takes the empty set as a sign not to call the navigator at all.
  return {};
}
