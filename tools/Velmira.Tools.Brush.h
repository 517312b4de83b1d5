#pragma once
// The brush tool: turns left-button drags on the canvas into strokes painted on the tool's
// stroke thread, or into resizing the brush or moving a mirror axis, and keeps the user
// interface consistent with the strokes being painted. Menus, palettes and document switching
// are blocked once for a burst of strokes and released when the last queued stroke has
// stopped; each stroke's changes are published when it stops; a document cannot close while a
// stroke is painted.

#include "core/Core.Container.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "core/contracts/Velmira.Interfaces.BrushTool.h"
#include "core/contracts/Velmira.Interfaces.PaintingTool.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "tools/Velmira.Tools.Brush.Base.h"
#include "tools/Velmira.Tools.Brush.EventHandler.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

class TBrushTool : public TBrushToolBase,
                   public IToolSession,
                   public IToolEvents,
                   public IToolMouseEvents,
                   public IToolViewerEvents,
                   public IToolDocumentEvents,
                   public IToolReset,
                   public IPaintingTool,
                   public IBrushTool {
public:
  using Inject = TInject<IDocuments, IMessenger, TPaintCore, IPreferences, IQuickInfo, ILocalization, IColors,
                         IPaintPresets, IUserInteraction, IPenTablet, IBrushHistory>;
  TBrushTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
             std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IPreferences> preferences,
             std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<ILocalization> localization,
             std::shared_ptr<IColors> colors, std::shared_ptr<IPaintPresets> presets,
             std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IPenTablet> penTablet,
             std::shared_ptr<IBrushHistory> brushHistory);
  // Unsubscribes, then ends the stroke thread before any part it uses goes.
  ~TBrushTool() override;

  TToolName Name() const override { return TToolName::Brush; }
  void Initialize() override;

  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;

  void Activated() override;
  void Deactivated() override;

  void MouseEnter(int32_t documentID) override;
  void MouseLeave(int32_t documentID) override;
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

  void ViewerResized(int32_t documentID) override { FOutline->Hide(documentID); }
  void ViewerScrolled(int32_t documentID) override { FOutline->Hide(documentID); }
  void ViewerScaled(int32_t documentID) override { FOutline->Hide(documentID); }
  void ViewerRotated(int32_t documentID) override { FOutline->Hide(documentID); }

  void DocumentClose(int32_t documentID, bool& canClose) override;
  void DocumentChanged(int32_t prevDocumentID, int32_t documentID) override;
  void DocumentUpdated(int32_t) override {}

  // Freehand painting, no mirror, then the base reset.
  void Reset() override;

  bool GetIsPainting() const override { return FIsPainting.load(); }

  TBrushToolPaintMode GetPaintMode() const override { return FSettings->GetPaintMode(); }
  void SetPaintMode(TBrushToolPaintMode value) override;
  TBrushToolMirrorMode GetMirrorMode() const override { return FSettings->GetMirrorMode(); }
  void SetMirrorMode(TBrushToolMirrorMode value) override;
  int32_t GetCloneSource() override { return FCloneSource->GetDocument(); }
  void SetCloneSource(int32_t documentID) override { FCloneSource->SetDocument(documentID); }

  // Where the drags draw their line preview and size circle; the canvas view sets it.
  void SetEventOverlays(TBrushToolEventOverlayFactory factory) { FEventOverlays = std::move(factory); }
  TBrushToolEventHandler& EventHandler() const { return *FEventHandler; }

private:
  // Clears what is still queued; the stroke being painted ends at the next point.
  void CancelPainting();
  // On the stroke thread, around every stroke.
  void OnProcessStartPoint();
  void OnProcessStopPoint();
  void OnMessage(const TMessageBase& message);

  TBrushToolEventOverlayFactory FEventOverlays;
  std::unique_ptr<TBrushToolEventHandler> FEventHandler;
  std::atomic<bool> FIsPainting{false};
  std::atomic<bool> FUserInterfaceBlocked{false};
  std::vector<std::pair<TMessageClass, int32_t>> FMessageSubscriptions;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  // What the stroke being painted changes, published when it ends.
  std::unique_ptr<TDocumentChangesScope> FStrokeChanges;
};

// Registers the brush tool for ITool under "TBrushTool", one instance.
void RegisterBrushToolTypes();
