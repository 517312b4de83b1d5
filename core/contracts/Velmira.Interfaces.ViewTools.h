#pragma once
// The view tools as the document windows, option panels and the navigator drive them:
// panning, zooming and turning the active document's view.
// Their ordinals are stored in the program's files: keep the order and append only.

#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "engine/base/ZTK.Types.h"

#include <cstdint>

enum class TZoomToolDirection : uint8_t { ZoomIn, ZoomOut };

// Every operation but the direction's acts on the active document, and does nothing without
// one or while the zoom tool is in use.
class IZoomTool {
public:
  virtual ~IZoomTool() = default;
  virtual TZoomToolDirection GetDirection() const = 0;
  virtual void SetDirection(TZoomToolDirection value) = 0;
  // 100 %, centred.
  virtual void ActualPixels() = 0;
  // The whole document in the view, also above 100 %, centred.
  virtual void FitOnScreen() = 0;
  // 72 / the document's dots per inch (1 without them), centred.
  virtual void PrintSize() = 0;
  // scale: 1 = 100 %.
  virtual void ZoomTo(float scale) = 0;
  // One step in or out, keeping the document point scrollPos under the mouse cursor.
  virtual void ZoomIn(TPoint scrollPos) = 0;
  virtual void ZoomOut(TPoint scrollPos) = 0;
  // One step in or out, the view left where it is.
  virtual void ZoomIn() = 0;
  virtual void ZoomOut() = 0;
};

class IRotateViewTool {
public:
  virtual ~IRotateViewTool() = default;
  // angle in whole degrees; a negative one counts from 360.
  virtual void RotateTo(int32_t angle) = 0;
  // Back to 0 degrees.
  virtual void Reset() = 0;
};

// The view angle of the active document may have changed: its angle, 0 without one.
class TRotateViewToolAngleChangedMessage : public TNotifyMessageOf<int32_t> {
public:
  using TNotifyMessageOf::TNotifyMessageOf;
};

class IHandTool {
public:
  virtual ~IHandTool() = default;
  // Centres the active document in its view; nothing while the hand tool drags.
  virtual void CenterDocument() = 0;
};
