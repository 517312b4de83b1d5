#pragma once
// The magic wand tool: a click on the canvas selects the pixels whose colour is close to the
// colours under it, connected to it or anywhere, of the active layer or of all layers, combined
// with the present selection by the mode the modifiers or the setting choose; a drag inside the
// selection moves its outline and the arrow keys nudge it. The settings are kept in the session
// and edited by the option panel through IMagicWandTool.

#include "core/Core.Container.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.EventHandler.h"

#include <memory>

using TMagicWandToolInput = TSelectionToolInput;

class TMagicWandTool : public TMagicWandToolBase, public IMagicWandTool, public IToolReset {
public:
  using Inject = TInject<IDocuments, IMessenger, IQuickInfo, IUserInteraction, ICheck, ILocalization, IProgress,
                         ICommandFactory, IPreferences>;
  using TMagicWandToolBase::TMagicWandToolBase;
  ~TMagicWandTool() override;

  TToolName Name() const override { return TToolName::MagicWand; }
  // The settings, then the dispatcher.
  void Initialize() override;

  // Every setting to its default, then the reset message.
  void Reset() override;

  TZTKSelectionAddMode GetMode() const override { return FSettings.FMode; }
  void SetMode(TZTKSelectionAddMode value) override { FSettings.FMode = value; }
  uint8_t GetTolerance() const override { return FSettings.FTolerance; }
  void SetTolerance(uint8_t value) override { FSettings.FTolerance = value; }
  bool GetAntiAlias() const override { return FSettings.FAntiAlias; }
  void SetAntiAlias(bool value) override { FSettings.FAntiAlias = value; }
  bool GetContiguous() const override { return FSettings.FContiguous; }
  void SetContiguous(bool value) override { FSettings.FContiguous = value; }
  bool GetAllLayer() const override { return FSettings.FAllLayer; }
  void SetAllLayer(bool value) override { FSettings.FAllLayer = value; }
  TMagicWandToolSampleSize GetSampleSize() const override { return FSettings.FSampleSize; }
  void SetSampleSize(TMagicWandToolSampleSize value) override { FSettings.FSampleSize = value; }

  // Null before Initialize.
  TMagicWandToolEventHandler* EventHandler() const {
    return static_cast<TMagicWandToolEventHandler*>(FEventHandler.get());
  }
};

// Registers the tool for ITool under "TMagicWandTool" and for IMagicWandTool, one instance, its
// recorded item and its executor.
void RegisterMagicWandToolTypes();
