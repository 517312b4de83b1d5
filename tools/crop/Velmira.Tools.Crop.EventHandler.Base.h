#pragma once
// The base of the crop tool's sub-handlers: each owns one kind of press or key sequence, says
// beforehand whether it takes an event, and hears when a crop becomes pending and when it ends.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/crop/Velmira.Tools.Crop.Base.h"

#include <cstdint>
#include <memory>

class TCropToolEventHandlerBase {
public:
  explicit TCropToolEventHandlerBase(TCropToolBase& cropTool) : FCropTool(cropTool) {}
  virtual ~TCropToolEventHandlerBase() = default;
  TCropToolEventHandlerBase(const TCropToolEventHandlerBase&) = delete;
  TCropToolEventHandlerBase& operator=(const TCropToolEventHandlerBase&) = delete;

  virtual void EditingStarted(int32_t documentID) = 0;
  // apply: the pending crop is to be made, else dropped.
  virtual void EditingStopped(int32_t documentID, bool apply) = 0;
  virtual bool CanHandleMouse(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual bool CanHandleKeyboard(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void MouseDown(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseMove(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseUp(int32_t documentID, const TToolMouseEventData& data) = 0;
  virtual void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) = 0;
  virtual void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) = 0;
  virtual void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) = 0;

protected:
  // Null when the ID names no open document.
  std::shared_ptr<IDocument> GetDocument(int32_t documentID) const;
  // Hides the selection's outline, repainting where it was, or shows it again.
  void SetOutlineVisible(int32_t documentID, bool visible) const;

  TCropToolBase& FCropTool;
};
