#pragma once
// The gradient tool's drag of a new line. From press to release a thin line follows the
// pointer (at 45 degrees with Shift) and the quick info shows its start and extent; the menu,
// the palettes but the tool options and the document switching are blocked, and the marching
// ants are off, until the edit or the fill that the release starts has ended. A line under 4
// pixels both ways starts none.

#include "tools/Velmira.Tools.Gradient.EditOverlayHandle.h"
#include "tools/Velmira.Tools.Gradient.EventHandler.Base.h"

#include <memory>

class TGradientToolEventHandlerCreate : public TGradientToolEventHandlerBase {
public:
  using TGradientToolEventHandlerBase::TGradientToolEventHandlerBase;
  ~TGradientToolEventHandlerCreate() override;

  void EditingStarted(int32_t) override {}
  void EditingUpdated(int32_t) override {}
  void EditingStopped(int32_t, bool) override {}
  // On an active pixel layer, while nothing is edited and no drag is under way.
  bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) override;
  bool CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) override { return false; }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // No without an active pixel layer or while a gradient is edited; else the gradient cursor,
  // or the pixel when the tools' own cursors are off.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t, const TToolKeyboardEventData&) override {}
  void KeyboardUp(int32_t, const TToolKeyboardEventData&) override {}

  // The extent of the current drag after the constraint, signed.
  TSize Size() const { return FSize; }
  TPoint StartPos() const { return FStartPos; }
  bool IsDragging() const { return FDragging; }

private:
  void UpdateSize(const TToolMouseEventData& data);
  TRect DragLine() const;
  void RemoveOverlay();

  TPoint FStartPos;
  TSize FSize;
  std::unique_ptr<IGradientToolOverlayView> FOverlay;
  bool FDragging = false;
};
