#pragma once
// The hand tool: pans the document's view by dragging with the left button (or the middle one
// when the UseThirdMouseButton preference is on), and centres the document on request. It
// changes only the view.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "tools/Velmira.Tools.Base.h"

class THandTool : public TBaseTool, public IToolMouseEvents, public IHandTool {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences>;
  using TBaseTool::TBaseTool;

  TToolName Name() const override { return TToolName::Hand; }
  void Initialize() override { FLastMousePos = {}; }

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  // Scrolls by the pointer's way since the last event, in viewport pixels.
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t, const TToolMouseEventData&, TCustomCursor& cursor) override {
    cursor = TCustomCursor::HandTool;
  }

  void CenterDocument() override;

private:
  bool IsDragButton(TMouseButton button) const;

  TPoint FLastMousePos;
};

// Registers the hand tool for ITool under "THandTool" and for IHandTool, one instance.
void RegisterHandToolTypes();
