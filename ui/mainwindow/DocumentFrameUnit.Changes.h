#pragma once
// What a document's view draws again after the document's change set: the canvas, its marching
// ants and its grid-and-guides overlay, worked out from the changes alone.

#include "core/contracts/Velmira.Interfaces.Documents.h"
#include "document/Core.DocumentData.Changes.h"
#include "document/Core.History.Item.h"

#include <optional>
#include <vector>

// What the view refreshes after the history restored entries: the whole view repainted
// first when Viewport, then Area with Option when Area is set.
struct TUndoRedoRefresh {
  bool Viewport = false;
  std::optional<TRect> Area;
  TDocumentUpdateOption Option = TDocumentUpdateOption::Repaint;
};

// The refresh that the restore options call for.
TUndoRedoRefresh UndoRedoRefresh(const THistoryItemRestoreOptions& options);

// One step of a view's refresh, in the order the view takes them.
struct TCanvasRefresh {
  enum class TKind : uint8_t { Grid, Select, Update };
  TKind Kind = TKind::Update;
  TRect Area;
  TDocumentUpdateOption Option = TDocumentUpdateOption::Repaint;
  friend bool operator==(const TCanvasRefresh&, const TCanvasRefresh&) = default;
};

// After an undo or redo: the overlay and (with a live selection) the ants rebuilt, then what
// the restores call for. Otherwise: the overlay after guides or grids changed, the ants after the
// selection changed, the view resized after a size change or the changed area rebuilt, and the
// whole view repainted for overlay and ants.
std::vector<TCanvasRefresh> CanvasRefresh(const TDocumentChanges& changes, bool selectionPresent);
