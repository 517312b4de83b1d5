#pragma once
// What the palettes show anew after a document's change set: the refreshes of the layers,
// history, selections, info and navigator palettes, worked out from the changes and the
// document as it is now. Pure functions, so that each rule can be checked without a palette.

#include "document/Core.DocumentData.Changes.h"
#include "ui/mainwindow/Velmira.Interfaces.Frames.h"

#include <cstdint>
#include <vector>

class TDocumentData;

// One refresh of a palette with rows: its selected item and the options.
struct TFrameRefresh {
  int32_t SelectedItem = -1;
  TFrameUpdateOptions Options;
  friend bool operator==(const TFrameRefresh&, const TFrameRefresh&) = default;
};

// One refresh of the info palette for a point or a size.
struct TFrameInfoRefresh {
  TFrameInfoUpdateOptions Options;
  int32_t X = 0, Y = 0;
  friend bool operator==(const TFrameInfoRefresh&, const TFrameInfoRefresh&) = default;
};

// The whole list when layers came, went or moved, a group or two or more layers' pixels
// changed, or the size, mode or an undo changed everything; the row (and preview) of each other
// changed layer; the new active row alone otherwise. The active layer's row folds into the
// whole list's refresh.
std::vector<TFrameRefresh> LayersRefresh(const TDocumentChanges& changes, const TDocumentData& document);
// All entries whenever the history changed.
std::vector<TFrameRefresh> HistoryRefresh(const TDocumentChanges& changes);
// The whole list after the live or the saved selections changed (with the previews when masks
// or the size changed), a renamed saved selection's row otherwise.
std::vector<TFrameRefresh> SelectionsRefresh(const TDocumentChanges& changes, const TDocumentData& document);
// The size after a size change or an undo, and the live selection's mask size (hidden without
// a selection) after it changed.
std::vector<TFrameInfoRefresh> InfoRefresh(const TDocumentChanges& changes, const TDocumentData& document);
// The preview when the pixels of layers changed.
TFrameNavigatorUpdateOptions NavigatorRefresh(const TDocumentChanges& changes);
