#pragma once
// The lasso tool: a left-button drag on the canvas draws a freehand outline, or clicks set the
// corners of a polygon, that becomes a selection combined with the present one by the mode the
// modifiers or the setting choose, feathered and optionally anti-aliased; a drag inside the
// selection moves its outline and the arrow keys nudge it. During a polygon Enter applies and
// Escape cancels it. A document cannot close while a gesture is in progress. The settings are
// kept in the session and edited by the option panel through ILassoTool.

#include "core/Core.Container.h"
#include "tools/lasso/Velmira.Tools.Lasso.EventHandler.h"

#include <memory>

using TLassoToolInput = TSelectionToolInput;

class TLassoTool : public TLassoToolBase, public ILassoTool, public IToolReset, public IToolDocumentEvents {
public:
  using Inject = TInject<IDocuments, IMessenger, IQuickInfo, IUserInteraction, ICheck, ILocalization, IProgress,
                         ICommandFactory, IPreferences>;
  using TLassoToolBase::TLassoToolBase;
  ~TLassoTool() override;

  TToolName Name() const override { return TToolName::Lasso; }
  // The settings, then the dispatcher.
  void Initialize() override;
  void ResetToolInUse() override;

  // Normal, Lasso, no feather and no anti-alias, then the reset message.
  void Reset() override;

  TZTKSelectionAddMode GetMode() const override { return FSettings.FMode; }
  void SetMode(TZTKSelectionAddMode value) override { FSettings.FMode = value; }
  TLassoToolShape GetShape() const override { return FSettings.FShape; }
  void SetShape(TLassoToolShape value) override { FSettings.FShape = value; }
  uint8_t GetFeather() const override { return FSettings.FFeather; }
  void SetFeather(uint8_t value) override { FSettings.FFeather = value; }
  bool GetAntiAlias() const override { return FSettings.FAntiAlias; }
  void SetAntiAlias(bool value) override { FSettings.FAntiAlias = value; }

  // A left press of an open gesture (a polygon between clicks) goes on to its sub-handler;
  // otherwise a press while input is open is ignored, and an idle right press arms the popup.
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  // The input stays open while the gesture does; a right press's release shows the popup.
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  // Idle, a nudge key starts a key move; during a press only its sub-handler may take a key.
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  // Refused while the tool is in use.
  void DocumentClose(int32_t, bool& canClose) override { canClose = !GetInUse(); }
  void DocumentChanged(int32_t, int32_t) override {}
  void DocumentUpdated(int32_t) override {}

  // Null before Initialize.
  TLassoToolEventHandler* EventHandler() const { return FLassoEventHandler.get(); }

private:
  std::unique_ptr<TLassoToolEventHandler> FLassoEventHandler;
  // A key pressed during a press was taken by the press's sub-handler.
  bool FMouseInputHandleKeyboard = false;
};

// Registers the tool for ITool under "TLassoTool" and for ILassoTool, one instance, its
// recorded item and its executor.
void RegisterLassoToolTypes();
