#pragma once
// What title bars and tabs ask of the object that drags panels to a new place: arm a drag on a
// press, run it once the pointer has moved far enough, and drop or disarm it afterwards.

#include <QPointF>

class TFireDockPanelBase;

class IDockDragSource {
public:
  virtual ~IDockDragSource() = default;
  // Arms a drag; nothing moves yet.
  virtual void StartDrag() = 0;
  // Whether a drag is armed.
  virtual bool IsDragStart() const = 0;
  // Drags panel from position (absolute, logical units) until the button is released.
  virtual void ExecDrag(TFireDockPanelBase* panel, QPointF position) = 0;
  // Carries out the drop found while dragging.
  virtual void AcceptDrag() = 0;
  // Ends and disarms the drag.
  virtual void StopDrag() = 0;
};

// Runs an armed drag of panel from position to its end: the drop when the drag is still armed
// afterwards, then the disarming.
inline void FireRunDockDrag(IDockDragSource& drag, TFireDockPanelBase* panel, QPointF position) {
  drag.ExecDrag(panel, position);
  if (drag.IsDragStart()) {
    drag.AcceptDrag();
  }
  drag.StopDrag();
}
