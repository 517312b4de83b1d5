#pragma once
// The zoom tool: a left click zooms one step around the clicked point (Shift, or Alt with Ctrl,
// turns the direction round), a drag in the zoom-in direction zooms to the dragged area, and
// the zoom commands of the windows and panels set the active document's scale. Every change
// shows the new scale in the quick-info box.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.ViewTools.h"
#include "tools/Velmira.Tools.Zoom.EventHandler.h"

#include <memory>

class TZoomTool : public TZoomToolBase, public IZoomTool, public IToolReset, public IToolMouseEvents, public IToolSession {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences, IQuickInfo, ILocalization, IUserInteraction>;
  TZoomTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
            std::shared_ptr<IPreferences> preferences, std::shared_ptr<IQuickInfo> quickInfo,
            std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction);

  TToolName Name() const override { return TToolName::Zoom; }
  void Initialize() override;

  // False on a failure.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;

  // Zoom in, then the base reset.
  void Reset() override;

  TZoomToolDirection GetDirection() const override { return FSettings.GetDirection(); }
  void SetDirection(TZoomToolDirection value) override { FSettings.SetDirection(value); }
  void ActualPixels() override;
  void FitOnScreen() override;
  void PrintSize() override;
  void ZoomTo(float scale) override;
  void ZoomIn(TPoint scrollPos) override { Step(TZoomToolDirection::ZoomIn, &scrollPos); }
  void ZoomOut(TPoint scrollPos) override { Step(TZoomToolDirection::ZoomOut, &scrollPos); }
  void ZoomIn() override { Step(TZoomToolDirection::ZoomIn, nullptr); }
  void ZoomOut() override { Step(TZoomToolDirection::ZoomOut, nullptr); }

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

  TZoomToolHelper& Helper() { return FHelper; }

private:
  // The active document when the tool is idle, else null.
  std::shared_ptr<IDocument> IdleActiveDocument() const;
  // Centres the document, announces it, repaints it and shows its scale.
  void CenterAndShow(IDocument& document);
  void Step(TZoomToolDirection direction, const TPoint* scrollPos);

  TZoomToolHelper FHelper{*this};
  std::unique_ptr<TZoomToolEventHandler> FEventHandler;
};

// Registers the zoom tool for ITool under "TZoomTool" and for IZoomTool, one instance.
void RegisterZoomToolTypes();
