#pragma once
// One drag of a guide, from its start to its stop: the history entry "Drag guide" (the active
// layer and the guides) and the block of the interface come at the start; the steps move the
// guide along its axis and repaint its old and new line; the stop records the guide's index
// and the offset as item 2001. Locked or hidden guides and an index outside the guides start
// nothing. The block and the entry are released on every path. Main thread.

#include "tools/move/Velmira.Tools.Move.EventHandler.UpdateInfo.h"
#include "tools/move/Velmira.Tools.Move.Gesture.h"
#include "tools/move/Velmira.Tools.Move.Guide.Mover.h"
#include "tools/move/Velmira.Tools.Move.Services.h"

#include <QString>

#include <cstdint>
#include <memory>

class TMoveToolMoveGuide {
public:
  explicit TMoveToolMoveGuide(TMoveToolServices services);
  TMoveToolMoveGuide(const TMoveToolMoveGuide&) = delete;
  TMoveToolMoveGuide& operator=(const TMoveToolMoveGuide&) = delete;

  void StartMoving(int32_t documentID, int32_t guideIndex, TPoint startPos, bool showQuickInfo);
  // Moves the guide by pos - the start position along its axis.
  void UpdateMoving(int32_t documentID, TPoint pos);
  // Empty when not moving.
  TMoveToolEventHandlerUpdateInfo StopMoving(int32_t documentID);

  bool IsMoving() const { return FGesture.Running(); }
  int32_t GuideToMove() const { return FGuideToMove; }

private:
  void Repaint(const TRect& area) const;
  QString QuickInfoText() const;
  void Reset();

  TMoveToolServices FServices;
  TMoveToolGuideMover FMover;
  TMoveToolGesture FGesture{FServices};
  int32_t FGuideToMove = -1;
  TPoint FStartPos;
  TPoint FLastPos;
};
