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

using TGradientToolInput = THandleEditInput;

class TGradientTool : public TGradientToolBase,
                      public IToolReset,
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
  void Start(const TRect& area) override { StartEdit(area); }
  void Update() override { UpdateEdit(); }
  void Apply() override { ApplyEdit(); }
  void Cancel() override { CancelEdit(); }
  uint8_t GetOpacity() const override { return FSettings.FOpacity; }
  // Values above 100 count as 100.
  void SetOpacity(uint8_t value) override;
  bool GetReverse() const override { return FSettings.FReverse; }
  void SetReverse(bool value) override { FSettings.FReverse = value; }
  bool GetInteractive() const override { return FSettings.FInteractive; }
  void SetInteractive(bool value) override { FSettings.FInteractive = value; }

  using TGradientToolBase::Apply;
  using THandleEditTool::Cancel;
  using THandleEditTool::Start;

  // Null before Initialize.
  TGradientToolEventHandler* EventHandler() const {
    return static_cast<TGradientToolEventHandler*>(HandleEditEventHandler());
  }

protected:
  // Refused while the last edit is still being committed.
  bool CanStartEdit() const override;
  // Blocks the interface and hides the ants, as a press would.
  void PrepareStartEdit(int32_t documentID) override;
  void SendStateChanged(bool editing) override;
};

// Registers the tool for ITool under "TGradientTool" and for IGradientTool, one instance, its
// recorded item and its executor.
void RegisterGradientToolTypes();
