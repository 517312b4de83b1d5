#pragma once
// The perspective grid tool: shows and hides the active document's perspective grid, drags its
// two points and three lines, and gives a grid that carries no values of its own the tool's
// line settings (kept in the session). The grid is in edit mode while the tool is active on
// its document. Every change is one undo step "Perspective Grid tool", and each change set is
// published when its operation ends.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.PerspectiveGridTool.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/Velmira.Tools.PerspectiveGrid.EventHandler.h"
#include "tools/Velmira.Tools.PerspectiveGrid.Settings.h"

#include <functional>
#include <memory>

class TDocumentChangesScope;

class TPerspectiveGridTool : public TBaseTool,
                             public IToolEvents,
                             public IToolSession,
                             public IToolMouseEvents,
                             public IToolDocumentEvents,
                             public IPerspectiveGridTool {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences, IUserInteraction, IQuickInfo, ILocalization>;
  TPerspectiveGridTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                       std::shared_ptr<IPreferences> preferences, std::shared_ptr<IUserInteraction> userInteraction,
                       std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<ILocalization> localization);
  ~TPerspectiveGridTool() override;

  TToolName Name() const override { return TToolName::PerspectiveGrid; }
  void Initialize() override;

  // False on a failure.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;

  void Activated() override;
  void Deactivated() override;

  void DocumentClose(int32_t, bool&) override {}
  void DocumentChanged(int32_t prevDocumentID, int32_t newDocumentID) override;
  void DocumentUpdated(int32_t documentID) override { ReadSettings(documentID); }

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

  void Reset() override;
  bool GetVisible() override;
  void SetVisible(bool value) override;
  bool GetHorzVisible() const override { return FSettings->FHorzVisible; }
  TColorRGB8 GetHorzColor() const override { return FSettings->FHorzColor; }
  bool GetVertVisible() const override { return FSettings->FVertVisible; }
  TColorRGB8 GetVertColor() const override { return FSettings->FVertColor; }
  uint16_t GetSpacing() const override { return FSettings->FSpacing; }
  void SetHorzVisible(bool value) override;
  void SetHorzColor(TColorRGB8 value) override;
  void SetVertVisible(bool value) override;
  void SetVertColor(TColorRGB8 value) override;
  void SetSpacing(uint16_t value, bool mergeUndo) override;

  TPerspectiveGridToolEventHandler& EventHandler() { return *FEventHandler; }
  TPerspectiveGridToolSettings& Settings() { return *FSettings; }

  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};

private:
  void SetEditMode(int32_t documentID, bool value);
  void SetPerspectiveVisible(int32_t documentID, bool value);
  void SetModified(int32_t documentID);
  // Gives a visible grid the settings when forced or when it has none of its own.
  void ApplySettings(int32_t documentID, bool force, bool repaint, bool addHistory);
  // A grid with values of its own hands them to the settings.
  void ReadSettings(int32_t documentID);
  // Runs change on the active document inside one published change set.
  void ChangeActive(const std::function<void(int32_t documentID)>& change);
  void Repaint(int32_t documentID);

  std::unique_ptr<TPerspectiveGridToolEventHandler> FEventHandler;
  std::unique_ptr<TPerspectiveGridToolSettings> FSettings;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<ILocalization> FLocalization;
  // The changes of the drag in progress.
  std::unique_ptr<TDocumentChangesScope> FDragChanges;
};

// Registers the tool for ITool under "TPerspectiveGridTool" and for IPerspectiveGridTool, one
// instance.
void RegisterPerspectiveGridToolTypes();
