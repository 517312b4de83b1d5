#pragma once
// The selection tool: a left-button drag on the canvas makes a rectangular or elliptical
// selection, combined with the present one by the mode the modifiers or the setting choose.
// The settings are kept in the session and edited by the option panel through ISelectionTool.

#include "core/Core.Container.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.h"

#include <memory>

// The kind of input the tool is serving.
enum class TSelectionToolInput : uint8_t { None, Mouse, Keyboard };

class TSelectionTool : public TSelectionToolBase,
                       public ISelectionTool,
                       public IToolSession,
                       public IToolMouseEvents,
                       public IToolKeyboardEvents,
                       public IToolReset {
public:
  using Inject = TInject<IDocuments, IMessenger, IQuickInfo, IUserInteraction, ICheck, ILocalization, IProgress,
                         ICommandFactory, IPreferences>;
  TSelectionTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                 std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IUserInteraction> userInteraction,
                 std::shared_ptr<ICheck> check, std::shared_ptr<ILocalization> localization,
                 std::shared_ptr<IProgress> progress, std::shared_ptr<ICommandFactory> commandFactory,
                 std::shared_ptr<IPreferences> preferences);
  ~TSelectionTool() override;

  TToolName Name() const override { return TToolName::Selection; }
  // The settings, then the dispatcher.
  void Initialize() override;

  // False when reading or writing raised.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;

  // Every setting to its default, then the reset message.
  void Reset() override;

  TZTKSelectionAddMode GetMode() const override { return FSettings.FMode; }
  void SetMode(TZTKSelectionAddMode value) override { FSettings.FMode = value; }
  TSelectionToolShape GetShape() const override { return FSettings.FShape; }
  void SetShape(TSelectionToolShape value) override { FSettings.FShape = value; }
  uint8_t GetFeather() const override { return FSettings.FFeather; }
  void SetFeather(uint8_t value) override { FSettings.FFeather = value; }
  bool GetAntiAlias() const override { return FSettings.FAntiAlias; }
  void SetAntiAlias(bool value) override { FSettings.FAntiAlias = value; }
  TSelectionToolStyle GetStyle() const override { return FSettings.FStyle; }
  void SetStyle(TSelectionToolStyle value) override { FSettings.FStyle = value; }
  TSize GetSize() const override { return FSettings.FSize; }
  void SetSize(TSize value) override { FSettings.FSize = value; }

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  // A key sequence nudges the selection's outline; keys during a drag are ignored.
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  TSelectionToolInput Input() const { return FInput; }
  // Null before Initialize.
  TSelectionToolEventHandler* EventHandler() const { return FEventHandler.get(); }

private:
  TSelectionToolInput FInput = TSelectionToolInput::None;
  std::unique_ptr<TSelectionToolEventHandler> FEventHandler;
};

// Registers the tool for ITool under "TSelectionTool" and for ISelectionTool, one instance, its
// recorded items and their executors.
void RegisterSelectionToolTypes();
