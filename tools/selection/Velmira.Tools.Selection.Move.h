#pragma once
// Moves the outline of a document's selection, shared by the selection, magic wand and lasso
// tools. A move runs from a start on a document with a selection to its stop: the history
// entry is added at the start, before anything moves, with the selection's place only (the
// mask stays as it is); the menu, palettes and document switching are blocked meanwhile; the
// stop records the offset applied as an event item. Main thread.

#include "tools/Velmira.Tools.MoveServices.h"
#include "tools/selection/Velmira.Tools.Selection.Move.Mover.h"

#include <QString>

#include <cstdint>
#include <memory>

using TSelectionToolMoveServices = TToolMoveServices;

class TSelectionToolMoveSelection {
public:
  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};

  explicit TSelectionToolMoveSelection(TSelectionToolMoveServices services);
  ~TSelectionToolMoveSelection();
  TSelectionToolMoveSelection(const TSelectionToolMoveSelection&) = delete;
  TSelectionToolMoveSelection& operator=(const TSelectionToolMoveSelection&) = delete;

  // Nothing for a document that is not open or has no selection; showQuickInfo shows the
  // selection's place while it moves.
  void StartMoving(int32_t documentID, TPoint startPos, bool showQuickInfo);
  // Moves the selection by pos - the start position; snapToBounds snaps when the preference
  // allows it.
  void UpdateMoving(int32_t documentID, TPoint pos, bool snapToBounds);
  // The final place, the event item (when the document still has data) and the interface back.
  void StopMoving(int32_t documentID, bool snapToBounds);

  bool IsMoving() const { return FIsMoving; }
  int32_t DocumentID() const { return FDocumentID; }

private:
  bool SnapAllowed(bool snapToBounds) const;
  // Repaints the area and a margin around it for the outline's width.
  void Repaint(int32_t documentID, const TRect& area) const;
  QString QuickInfoText() const;

  TSelectionToolSelectionMover FMover;
  bool FIsMoving = false;
  TPoint FStartPos;
  TPoint FLastPos;
  int32_t FDocumentID = NoDocumentID;
  bool FQuickInfoShown = false;
  TSelectionToolMoveServices FServices;
};
