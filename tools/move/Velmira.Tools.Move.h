#pragma once
// The move tool: a left-button drag moves a guide, the selected pixels or a layer (the active
// one, or with auto-select the one under the pointer), and the arrow keys nudge the active
// layer. Each gesture is one history entry and one recorded event; at its end the palettes
// are told what changed. The settings are kept in the session and edited by the option panel
// through IMoveTool. Main thread.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.MoveTool.h"
#include "tools/move/Velmira.Tools.Move.EventHandler.h"

#include <memory>

// The kind of input the tool is serving.
enum class TMoveToolInput : uint8_t { None, Mouse, Keyboard };

class TMoveTool : public TMoveToolBase,
                  public IMoveTool,
                  public IToolSession,
                  public IToolEvents,
                  public IToolMouseEvents,
                  public IToolKeyboardEvents,
                  public IToolDocumentEvents,
                  public IToolLayerEvents,
                  public IToolReset {
public:
  using Inject =
      TInject<IDocuments, IMessenger, IUserInteraction, IQuickInfo, ILocalization, IPreferences, IColors>;
  TMoveTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
            std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
            std::shared_ptr<ILocalization> localization, std::shared_ptr<IPreferences> preferences,
            std::shared_ptr<IColors> colors);
  ~TMoveTool() override;

  TToolName Name() const override { return TToolName::Move; }
  // The settings, then the dispatcher.
  void Initialize() override;
  // The clock the layer repaints are paced by; takes effect at the next Initialize.
  void SetRepaintClock(TMoveToolMoveLayerRepainter::TNow now) { FRepaintClock = std::move(now); }

  // False when reading or writing raised.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;
  // AutoSelect None and ShowTransform off, then the reset message.
  void Reset() override;

  TMoveToolAutoSelect GetAutoSelect() const override { return FSettings.FAutoSelect; }
  void SetAutoSelect(TMoveToolAutoSelect value) override;
  bool GetShowTransform() const override { return FSettings.FShowTransform; }
  void SetShowTransform(bool value) override;

  void Activated() override;
  void Deactivated() override;
  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  // A press during another gesture is ignored; a right press arms the popup menu.
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  // A key sequence up to its first release nudges the active layer; keys during a drag are
  // ignored.
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;
  void DocumentClose(int32_t, bool&) override {}
  void DocumentChanged(int32_t prevDocumentID, int32_t newDocumentID) override;
  void DocumentUpdated(int32_t documentID) override;
  void LayerChanged(int32_t documentID, int32_t oldIndex, int32_t newIndex) override;

  TMoveToolInput Input() const { return FInput; }
  // Null before Initialize.
  TMoveToolEventHandler* EventHandler() const { return FEventHandler.get(); }

protected:
  // A setting changed its value.
  virtual void SettingsChanged();

private:
  void SetToolInUse(bool value);
  // Publishes what the gesture asks the palettes to show anew.
  void UpdateFrames(int32_t documentID, const TMoveToolEventHandlerUpdateInfo& updateInfo);

  TMoveToolInput FInput = TMoveToolInput::None;
  TMoveToolMoveLayerRepainter::TNow FRepaintClock;
  std::unique_ptr<TMoveToolEventHandler> FEventHandler;
};

// Registers the tool for ITool under "TMoveTool" and for IMoveTool, one instance, its recorded
// items and their executors.
void RegisterMoveToolTypes();
