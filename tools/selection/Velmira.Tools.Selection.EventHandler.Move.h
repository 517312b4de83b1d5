#pragma once
// The selection tool's move of the selection's outline: a press on a selected pixel in Normal
// mode drags it, and the arrow keys nudge it while a selection exists (one pixel, ten with
// Shift). A drag, or a key sequence up to its release with the repeats of a held key, is one
// move. The marching ants stop while it runs.

#include "tools/selection/Velmira.Tools.Selection.EventHandler.Base.h"
#include "tools/selection/Velmira.Tools.Selection.Move.h"

#include <memory>

class TSelectionToolEventHandlerMove : public TSelectionToolEventHandlerBase {
public:
  explicit TSelectionToolEventHandlerMove(TSelectionToolsBase& selectionTool);
  ~TSelectionToolEventHandlerMove() override;

  // A press inside the selection that would replace it (Normal by the setting and no modifier
  // choosing another mode) while no move is under way.
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) override;
  // A nudge key while the document has a selection.
  bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) override;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // The move cursor where a press would move, else No; No also when the tools' own cursors
  // are off.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  const TSelectionToolMoveSelection& Mover() const { return *FMover; }

private:
  bool Inside(int32_t documentID, const TToolMouseEventData& data) const;

  std::unique_ptr<TSelectionToolMoveSelection> FMover;
  TPoint FKeyboardPos;
};
