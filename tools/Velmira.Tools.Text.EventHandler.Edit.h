#pragma once
// Runs the open edit: builds the renderer, caret and key handler of the edited layer and its
// overlay, feeds keys and clicks to them, renders the layer again after each change and
// refreshes the part of the canvas that changed. A click outside the layer applies on release,
// Escape cancels on release; a key pressed while Escape is held clears the pending cancel.

#include "tools/Velmira.Tools.Text.Editor.h"
#include "tools/Velmira.Tools.Text.EventHandler.Base.h"
#include "tools/Velmira.Tools.Text.KeyHandler.ChangedInfo.h"

#include <memory>

class ITextToolEditOverlay;
class TLayerTextRenderer;
class TTextLayer;
class TTextToolCaret;
class TTextToolKeyHandler;

enum class TEditTextToolMouseMode : uint8_t { None, Apply, SetCaret };

class TTextToolEventHandlerEdit : public TTextToolEventHandlerBase {
public:
  explicit TTextToolEventHandlerEdit(TTextToolBase& tool);
  ~TTextToolEventHandlerEdit() override;

  // Raises EInvalidOperation "Font engine must be initialized to edit text" without the font
  // engine, and EInvalidCast when the active layer is not a text layer.
  void EditingStarted(int32_t documentID) override;
  void EditingStopped(int32_t documentID, bool apply) override;
  bool CanHandleMouse(int32_t, const TToolMouseEventData&) override;
  bool CanHandleKeyboard(int32_t, const TToolKeyboardEventData&) override;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t, const TToolMouseEventData&) override {}
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  // The settings changed during the edit: into the layer when they differ.
  void Update();

  TTextLayer* Layer() const { return FLayer; }
  TTextToolCaret* Caret() const { return FCaret.get(); }
  TLayerTextRenderer* Renderer() const { return FRenderer.get(); }

private:
  void CreateOverlay(int32_t documentID);
  void RemoveOverlay();
  void ApplyChange(int32_t documentID, const TTextToolChangedInfo& info);
  TEditTextToolMouseMode MouseModeAt(const TToolMouseEventData& data) const;
  void LockCaret();
  void UnlockCaret();

  TTextToolEditor FEditor;
  std::unique_ptr<ITextToolEditOverlay> FOverlay;
  std::unique_ptr<TLayerTextRenderer> FRenderer;
  TTextLayer* FLayer = nullptr;
  std::unique_ptr<TTextToolCaret> FCaret;
  std::unique_ptr<TTextToolKeyHandler> FKeyHandler;
  bool FEscKeyPressed = false;
  TEditTextToolMouseMode FMouseMode = TEditTextToolMouseMode::None;
};
