#pragma once
// The gradient tool: a left-button drag on an active pixel layer draws a line along which the
// active gradient of the library fills the layer. With Interactive on the line stays editable
// with a handle at each end and a live preview in the layer, until Enter, the popup menu or the
// option panel applies it or Escape and the same cancel it; with Interactive off the gradient
// is drawn at the release. While in use the tool's document cannot close. The settings are
// kept in the session and edited by the option panel through IGradientTool.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.GradientTool.h"
#include "tools/Velmira.Tools.Gradient.EventHandler.h"

#include <memory>

// The kind of input the tool is serving.
enum class TGradientToolInput : uint8_t { None, Mouse, Keyboard };

class TGradientTool : public TGradientToolBase,
                      public IToolReset,
                      public IToolDocumentEvents,
                      public IToolKeyboardEvents,
                      public IToolMouseEvents,
                      public IGradientTool,
                      public IToolSession {
public:
  using Inject = TInject<IDocuments, IMessenger, IPreferences, ILocalization, IUserInteraction, IQuickInfo, IColors,
                         ICommandFactory, ICheck, IGradientLibrary, IProgress>;
  TGradientTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                std::shared_ptr<IColors> colors, std::shared_ptr<ICommandFactory> commandFactory,
                std::shared_ptr<ICheck> check, std::shared_ptr<IGradientLibrary> gradientLibrary,
                std::shared_ptr<IProgress> progress);
  ~TGradientTool() override;

  TToolName Name() const override { return TToolName::Gradient; }
  // The settings, then the dispatcher.
  void Initialize() override;

  // False when reading or writing raised.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;
  // 100 %, not reversed, interactive, then the reset message.
  void Reset() override;

  // The active document's line area becomes the edited gradient, with the interface blocked as
  // for a drag; an error line and nothing else while the tool is in use or the last edit is
  // still being committed, or without an active document.
  void Start(const TRect& area) override;
  void Update() override;
  void Apply() override;
  void Cancel() override;
  uint8_t GetOpacity() const override { return FSettings.FOpacity; }
  // Values above 100 count as 100.
  void SetOpacity(uint8_t value) override;
  bool GetReverse() const override { return FSettings.FReverse; }
  void SetReverse(bool value) override { FSettings.FReverse = value; }
  bool GetInteractive() const override { return FSettings.FInteractive; }
  void SetInteractive(bool value) override { FSettings.FInteractive = value; }

  using TGradientToolBase::Apply;
  void Start(int32_t documentID, const TRect& area) override;
  void Apply(int32_t documentID) override;
  void Cancel(int32_t documentID) override;

  // Refused while the tool is in use.
  void DocumentClose(int32_t documentID, bool& canClose) override;
  void DocumentChanged(int32_t, int32_t) override {}
  void DocumentUpdated(int32_t) override {}

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  // Keys act only on an edited gradient, and not during a drag.
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  TGradientToolInput Input() const { return FInput; }
  // Null before Initialize.
  TGradientToolEventHandler* EventHandler() const { return FEventHandler.get(); }

private:
  // Ends the edit: the message, the dispatcher, then the state.
  void Stop(int32_t documentID, bool apply);

  TGradientToolInput FInput = TGradientToolInput::None;
  std::unique_ptr<TGradientToolEventHandler> FEventHandler;
};

// Registers the tool for ITool under "TGradientTool" and for IGradientTool, one instance, its
// recorded item and its executor.
void RegisterGradientToolTypes();
