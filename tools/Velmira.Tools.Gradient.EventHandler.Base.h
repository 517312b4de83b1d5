#pragma once
// The base of the gradient tool's sub-handlers: each owns one kind of press or key sequence,
// says beforehand whether it takes an event, and hears when an edit starts, is refreshed and
// ends.

#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.Gradient.Base.h"

#include <cstdint>
#include <memory>

class TDocumentData;
class TPixelLayer;

class TGradientToolEventHandlerBase {
public:
  explicit TGradientToolEventHandlerBase(TGradientToolBase& gradientTool) : FGradientTool(gradientTool) {}
  virtual ~TGradientToolEventHandlerBase() = default;
  TGradientToolEventHandlerBase(const TGradientToolEventHandlerBase&) = delete;
  TGradientToolEventHandlerBase& operator=(const TGradientToolEventHandlerBase&) = delete;

  virtual void EditingStarted(int32_t documentID) = 0;
  virtual void EditingUpdated(int32_t documentID) = 0;
  // apply: the edited gradient is to be committed, else dropped.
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
  TDocumentData* GetData(int32_t documentID) const;
  // The document's active layer; null without one.
  TPixelLayer* GetActiveLayer(int32_t documentID) const;
  // -1 without an active layer.
  int32_t GetActiveLayerIndex(int32_t documentID) const;
  // Whether the document's active layer is a pixel layer.
  bool HasPixelLayer(int32_t documentID) const;

  TGradientToolBase& FGradientTool;
};
