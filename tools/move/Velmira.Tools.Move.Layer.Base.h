#pragma once
// One move gesture of a layer or group, from its start to its stop: the history entry and the
// block of the interface come at the start, before anything moves; the steps move the layers
// and the selection's outline and repaint at once or through the repainter; the stop records
// the offset applied. The block and the entry are released on every path, also when a step
// raises or the document closes meanwhile. Main thread.

#include "engine/base/ZTK.EnumSet.h"
#include "tools/move/Velmira.Tools.Move.EventHandler.UpdateInfo.h"
#include "tools/move/Velmira.Tools.Move.Gesture.h"
#include "tools/move/Velmira.Tools.Move.Layer.Mover.h"
#include "tools/move/Velmira.Tools.Move.Layer.Repainter.h"
#include "tools/move/Velmira.Tools.Move.Services.h"

#include <QString>

#include <cstdint>
#include <memory>

class TDocumentData;
class TPixelLayer;

// QuickInfo shows the layer's place while it moves; LimitFps repaints through the repainter
// rather than at every step.
enum class TMoveToolMoveLayerOption : uint8_t { QuickInfo, LimitFps };
using TMoveToolMoveLayerOptions = TZTKEnumSet<TMoveToolMoveLayerOption>;

class TMoveToolMoveLayerBase {
public:
  explicit TMoveToolMoveLayerBase(TMoveToolServices services, TMoveToolMoveLayerRepainter::TNow now = {});
  virtual ~TMoveToolMoveLayerBase() = default;
  TMoveToolMoveLayerBase(const TMoveToolMoveLayerBase&) = delete;
  TMoveToolMoveLayerBase& operator=(const TMoveToolMoveLayerBase&) = delete;

  // Nothing without the document, its data or a layer, and while moving. A position-locked
  // layer, or a group whose members are all locked, starts nothing and sets IsLocked. The
  // layer becomes the active one.
  void StartMoving(int32_t documentID, TPixelLayer* layer, TPoint startPos, TMoveToolMoveLayerOptions options);
  // Moves by pos - the start position; snapToBounds snaps when the preference allows it.
  void UpdateMoving(int32_t documentID, TPoint pos, bool snapToBounds);
  // The final place, the event item (while the document still has its data), the interface
  // back, and what the palettes show anew; empty when not moving.
  TMoveToolEventHandlerUpdateInfo StopMoving(int32_t documentID, bool snapToBounds);

  bool IsMoving() const { return FGesture.Running(); }
  // Whether the last start was refused for a lock; read once by the caller.
  bool TakeLocked() { return std::exchange(FIsLocked, false); }
  const TMoveToolLayerMover& Mover() const { return FMover; }
  TMoveToolMoveLayerRepainter& Repainter() { return FRepainter; }

protected:
  virtual void AddHistoryEntry(TDocumentData& data) = 0;
  virtual void AddEventsItem(TDocumentData& data, TPoint offset) = 0;

  const TMoveToolServices& Services() const { return FServices; }
  TPixelLayer* LayerToMove() const { return FLayerToMove; }

private:
  bool SnapAllowed(bool snapToBounds) const;
  void Repaint(const TChangedArea& area);
  QString QuickInfoText() const;
  void Reset();

  TMoveToolServices FServices;
  TMoveToolLayerMover FMover;
  TMoveToolMoveLayerRepainter FRepainter;
  TMoveToolGesture FGesture{FServices};
  bool FIsLocked = false;
  TPoint FStartPos;
  TPoint FLastPos;
  TPixelLayer* FLayerToMove = nullptr;
  TMoveToolMoveLayerOptions FOptions;
};
