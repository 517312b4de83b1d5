#include "ui/mainwindow/DocumentFrameUnit.Changes.h"

TUndoRedoRefresh UndoRedoRefresh(const THistoryItemRestoreOptions& options) {
  TUndoRedoRefresh refresh;
  const bool invalidate = options.RepaintMode == TRestoreRepaintMode::Invalidate;
  if (!options.Area.IsEmpty()) {
    if (options.UpdateSize) {
      refresh.Area = options.Area;
      refresh.Option = TDocumentUpdateOption::Resize;
    } else if (invalidate) {
      refresh.Area = options.Area;
      refresh.Option = TDocumentUpdateOption::Rebuild;
    } else {
      refresh.Area = WholeDocumentArea;
    }
  }
  if (options.UpdateViewport && (invalidate || options.Area.IsEmpty())) {
    refresh.Viewport = true;
    if (options.UpdateSize) {
      refresh.Area = WholeDocumentArea;
      refresh.Option = TDocumentUpdateOption::Resize;
    }
  }
  return refresh;
}

namespace {

using C = TDocumentChange;
using K = TCanvasRefresh::TKind;
using U = TDocumentUpdateOption;

std::vector<TCanvasRefresh> RestoreRefresh(const THistoryItemRestoreOptions& options, bool selectionPresent) {
  std::vector<TCanvasRefresh> steps{{K::Grid, {}, U::Repaint}};
  if (selectionPresent) steps.push_back({K::Select, {}, U::Repaint});
  const TUndoRedoRefresh refresh = UndoRedoRefresh(options);
  if (refresh.Viewport) steps.push_back({K::Update, WholeDocumentArea, U::Repaint});
  if (refresh.Area) steps.push_back({K::Update, *refresh.Area, refresh.Option});
  return steps;
}

}  // namespace

std::vector<TCanvasRefresh> CanvasRefresh(const TDocumentChanges& changes, bool selectionPresent) {
  if (changes.Contains(C::HistoryStep)) return RestoreRefresh(changes.Restore(), selectionPresent);
  std::vector<TCanvasRefresh> steps;
  const bool overlay = changes.Contains(C::Guides) || changes.Contains(C::Grid);
  if (overlay) steps.push_back({K::Grid, {}, U::Repaint});
  if (changes.Contains(C::Selection)) steps.push_back({K::Select, {}, U::Repaint});
  if (changes.Contains(C::Size))
    steps.push_back({K::Update, WholeDocumentArea, U::Resize});
  else if (changes.Contains(C::Pixels))
    steps.push_back({K::Update, changes.Area(), U::Rebuild});
  if (overlay || changes.Contains(C::Selection)) steps.push_back({K::Update, WholeDocumentArea, U::Repaint});
  return steps;
}
