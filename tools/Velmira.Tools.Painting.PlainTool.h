#pragma once
// The painting tools with a fixed brush of their own settings whose points go to the engine
// as they come (eraser, stamp): the stroke pipeline, the outline, the routing of the pointer
// to the tool's drag handlers, and the user interface kept consistent with the strokes being
// painted. Menus, palettes and document switching are blocked once for a burst of strokes and
// released when the last queued stroke has stopped; each stroke's changes are published when it
// stops; a document cannot close while a stroke is painted. A tool creates its settings, then calls InitializeStrokes; the stroke thread ends
// (ReleaseParts) before anything it uses goes.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PaintingTool.h"
#include "core/contracts/Velmira.Interfaces.PenTablet.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "document/Core.DocumentData.ChangesScope.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/Velmira.Tools.Painting.EventHandler.h"
#include "tools/Velmira.Tools.Painting.Outline.h"
#include "tools/Velmira.Tools.Painting.PlainInterpolator.h"
#include "tools/Velmira.Tools.Painting.Preferences.h"
#include "tools/Velmira.Tools.Painting.Repainter.h"

#include <atomic>
#include <memory>
#include <utility>
#include <vector>

class TPaintCore;

class TPaintingToolPlainTool : public TBaseTool,
                               public IPaintingTool,
                               public IToolDocumentEvents,
                               public IToolViewerEvents,
                               public IToolEvents,
                               public IToolMouseEvents,
                               public IToolSession {
public:
  TPaintingToolPlainTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                         std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IQuickInfo> quickInfo,
                         std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction,
                         std::shared_ptr<IPenTablet> penTablet, std::shared_ptr<IPreferences> preferences);
  // Unsubscribes; the derived tool has ended the stroke thread already.
  ~TPaintingToolPlainTool() override;
  TPaintingToolPlainTool(const TPaintingToolPlainTool&) = delete;
  TPaintingToolPlainTool& operator=(const TPaintingToolPlainTool&) = delete;

  IDocuments& Documents() const { return *FDocuments; }
  IMessenger& Messenger() const { return *FMessenger; }
  IQuickInfo& QuickInfo() const { return *FQuickInfo; }
  ILocalization& Localization() const { return *FLocalization; }
  IPenTablet& PenTablet() const { return *FPenTablet; }
  TPaintCore& PaintCore() const { return *FPaintCore; }
  TPaintingToolPlainPoints& Points() const { return *FPoints; }
  TPaintingToolPlainPointsProcessor& PointsProcessor() const { return *FPointsProcessor; }
  TPaintingToolOutline& Outline() const { return *FOutline; }
  TPaintingToolPreferences& ToolPreferences() const { return *FToolPreferences; }
  void DisableMarchingAnts(int32_t documentID) { SetMarchingAntsEnabled(documentID, false); }
  void EnableMarchingAnts(int32_t documentID) { SetMarchingAntsEnabled(documentID, true); }

  bool GetIsPainting() const override { return FIsPainting.load(); }

  void DocumentClose(int32_t, bool& canClose) override { canClose = !FIsPainting; }
  void DocumentChanged(int32_t prevDocumentID, int32_t documentID) override;
  void DocumentUpdated(int32_t) override {}

  void ViewerResized(int32_t documentID) override { FOutline->Hide(documentID); }
  void ViewerScrolled(int32_t documentID) override { FOutline->Hide(documentID); }
  void ViewerScaled(int32_t documentID) override { FOutline->Hide(documentID); }
  void ViewerRotated(int32_t documentID) override { FOutline->Hide(documentID); }

  void Activated() override;
  void Deactivated() override;

  void MouseEnter(int32_t documentID) override { FOutline->Show(documentID); }
  void MouseLeave(int32_t documentID) override { FOutline->Hide(documentID); }
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

  // False when the settings raised; values read before stay.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;

  // Where the drags draw their shapes; the canvas view sets it.
  void SetEventOverlays(TBrushToolEventOverlayFactory factory) { FEventOverlays = std::move(factory); }

protected:
  // The drag dispatcher of the tool.
  virtual TPaintingToolEventHandlerBase& Dispatcher() const = 0;
  virtual void LoadSettings(const TSessionValues& values) = 0;
  virtual void SaveSettings(TSessionValues& values) const = 0;

  // Creates the point list, repainter, processor (which starts the stroke thread), outline and
  // preferences, and connects the stroke callbacks and the preferences. paintSettings must
  // outlive the stroke thread.
  void InitializeStrokes(IBrushToolBrushVariant& paintSettings, const TPaintingToolStrokeRecorderFactory& recorders,
                         TPaintingToolOutlineSettings outlineSettings);
  // Ends the stroke thread; the tool calls it before its own parts go.
  void ReleaseParts() { FPointsProcessor.reset(); }

  TBrushToolEventOverlayFactory FEventOverlays;
  std::shared_ptr<TPaintCore> FPaintCore;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IPenTablet> FPenTablet;
  std::unique_ptr<TPaintingToolPlainPoints> FPoints;
  std::unique_ptr<TPaintingToolRepainter> FRepainter;
  std::unique_ptr<TPaintingToolPlainPointsProcessor> FPointsProcessor;
  std::unique_ptr<TPaintingToolOutline> FOutline;
  std::unique_ptr<TPaintingToolPreferences> FToolPreferences;

private:
  // Clears what is still queued; the stroke being painted ends at the next point.
  void CancelPainting();
  // On the stroke thread, around every stroke.
  void OnProcessStartPoint();
  void OnProcessStopPoint();

  std::atomic<bool> FIsPainting{false};
  std::atomic<bool> FUserInterfaceBlocked{false};
  std::vector<std::pair<TMessageClass, int32_t>> FMessageSubscriptions;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  // What the stroke being painted changes, published when it ends.
  std::unique_ptr<TDocumentChangesScope> FStrokeChanges;
};
