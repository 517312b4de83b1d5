#pragma once
// The crop tool's drag of the first rectangle. From press to release a plain outline follows
// the pointer (held to the ratio of the settings, or squared with Shift without one) and the
// quick info shows its place and size; the menu, the palettes but the tool options and the
// document switching are blocked, and the selection's outline is hidden, until the pending
// crop that the release starts has ended. A rectangle under 2 x 2 pixels starts none.

#include "tools/Velmira.Tools.Base.ShapeOverlayHandle.h"
#include "tools/crop/Velmira.Tools.Crop.EventHandler.Base.h"

#include <QString>

#include <memory>

class TCropToolEventHandlerCreate : public TCropToolEventHandlerBase {
public:
  using TCropToolEventHandlerBase::TCropToolEventHandlerBase;
  ~TCropToolEventHandlerCreate() override;

  void EditingStarted(int32_t) override {}
  void EditingStopped(int32_t, bool) override {}
  // While no crop is pending and no drag is under way.
  bool CanHandleMouse(int32_t, const TToolMouseEventData&) override { return !FCropTool.IsEditing() && !FDragging; }
  bool CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) override { return false; }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // No while a crop is pending; else the crop cursor, or the pixel when the tools' own cursors
  // are off.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t, const TToolKeyboardEventData&) override {}
  void KeyboardUp(int32_t, const TToolKeyboardEventData&) override {}

  // The extent of the current drag after the constraints, signed.
  TSize Size() const { return FSize; }

private:
  void UpdateSize(const TToolMouseEventData& data);
  // The drag's rectangle in viewport pixels; empty when the document is gone.
  TRect GetViewRect(int32_t documentID) const;
  void DrawRect(const TRect& viewRect);
  void RemoveOverlay();
  // The tool's Start with the normalised rectangle, or its Cancel for one under 2 x 2.
  void Finish(int32_t documentID);

  TPoint FStartPos;
  TSize FSize;
  std::unique_ptr<IToolShapeOverlay> FOverlay;
  bool FDragging = false;
};
