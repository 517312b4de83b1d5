#pragma once
// The text editor's marks over a document's canvas view while a text layer is edited: the
// baselines, the alignment marker and the blinking caret. The tools are core code and reach
// the view only through this handle, whose factory the view layer installs once
// (Velmira.Tools.Text.EditOverlay). The handle takes its overlay out of the view when it goes;
// when the view frees the overlay first, its calls do nothing from then on. Without a factory,
// or for a document without a view, no handle is made. Main thread only.

#include "tools/Velmira.Tools.Base.OverlayFactory.h"

class TLayerTextRenderer;
class TTextLayer;
class TTextToolCaret;

class ITextToolEditOverlay {
public:
  virtual ~ITextToolEditOverlay() = default;
  // Shows or hides the baselines and the alignment marker.
  virtual void SetBaseLine(bool value) = 0;
  // Starts or stops the caret's blinking; either way the caret is hidden until the next tick.
  virtual void SetCaretTimer(bool value) = 0;
  // While locked (nesting) the caret stands shown; locking and unlocking show it at once.
  virtual void LockCaret() = 0;
  virtual void UnlockCaret() = 0;
  // Lays the baselines and the marker out again after the text or its layout changed.
  virtual void Update() = 0;
  // Whether the view still holds the overlay.
  virtual bool Alive() const = 0;
};

// The renderer, the layer and the caret are not owned and must outlive the handle.
using TTextToolEditOverlays =
    TToolOverlayFactory<ITextToolEditOverlay, TLayerTextRenderer*, TTextLayer*, TTextToolCaret*>;
