#pragma once
// The crop tool: a left-button drag on the canvas makes a pending crop, which the user adjusts
// with its handles, moves and nudges, and then applies (Enter, the popup menu or the option
// panel) or cancels (Escape and the same). While one is pending the tool stays in use, its
// document cannot close, and the view may pan and zoom but not turn. The settings are kept in
// the session and edited by the option panel through ICropTool.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.CropTool.h"
#include "tools/crop/Velmira.Tools.Crop.EventHandler.h"

#include <memory>

using TCropToolInput = THandleEditInput;

class TCropTool : public TCropToolBase,
                  public IToolReset,
                  public ICropTool,
                  public IToolSession {
public:
  using Inject = TInject<IDocuments, IMessenger, ILocalization, IUserInteraction, IQuickInfo, IPreferences,
                         ICommandFactory, ICheck, IProgress, IColors>;
  TCropTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
            std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction,
            std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IPreferences> preferences,
            std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
            std::shared_ptr<IProgress> progress, std::shared_ptr<IColors> colors);
  ~TCropTool() override;

  TToolName Name() const override { return TToolName::Crop; }
  // The settings, then the dispatcher.
  void Initialize() override;
  // The base tool's, without the view turn and with drag and zoom while in use (0xCF).
  TToolOptions GetOptions() const override;

  // False when reading or writing raised.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;
  // Ratio off, 100 % by 100 %, the shield on, then the reset message.
  void Reset() override;

  // The active document's crop of area becomes pending, with the interface blocked as for a
  // drag; an error line and nothing else while a crop is pending or being dragged, or without
  // an active document.
  void Start(const TRect& area) override { StartEdit(area); }
  void Apply() override { ApplyEdit(); }
  void Cancel() override { CancelEdit(); }
  bool GetRatio() const override { return FSettings.FRatio; }
  void SetRatio(bool value) override { FSettings.FRatio = value; }
  TSize GetSize() const override { return FSettings.FSize; }
  void SetSize(TSize value) override { FSettings.FSize = value; }
  bool GetShield() const override { return FSettings.FShield; }
  void SetShield(bool value) override { FSettings.FShield = value; }

  using THandleEditTool::Apply;
  using THandleEditTool::Cancel;
  using THandleEditTool::Start;

  // Null before Initialize.
  TCropToolEventHandler* EventHandler() const {
    return static_cast<TCropToolEventHandler*>(HandleEditEventHandler());
  }

protected:
  void SendStateChanged(bool editing) override;
};

// Registers the tool for ITool under "TCropTool" and for ICropTool, one instance, its recorded
// item and its executor.
void RegisterCropToolTypes();
