#pragma once
// The stamp tool, a clone stamp: left-button drags paint, with the brush engine's Clone
// method on the tool's stroke thread, pixels taken from the source that an Alt-click sets, in
// the same document or any other open one; Shift-drags resize the stamp. Each stroke starts
// sampling at the source point. Its brush is a fixed round brush shaped by seven settings.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.StampTool.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Painting.FixedBrushTool.h"
#include "tools/Velmira.Tools.Stamp.EventHandler.h"
#include "tools/Velmira.Tools.Stamp.PaintSettings.h"

#include <memory>

class TStampTool : public TFixedBrushTool<IStampTool, TStampToolSettings, TStampToolEventHandler> {
public:
  using Inject =
      TInject<IDocuments, IMessenger, TPaintCore, IQuickInfo, ILocalization, IUserInteraction, IPenTablet, IPreferences>;
  TStampTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
             std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IQuickInfo> quickInfo,
             std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction,
             std::shared_ptr<IPenTablet> penTablet, std::shared_ptr<IPreferences> preferences);
  // Ends the stroke thread before any part it uses goes.
  ~TStampTool() override;

  TToolName Name() const override { return TToolName::Stamp; }
  // The base options less dropping colours.
  TToolOptions GetOptions() const override;
  // Creates the stroke pipeline (this starts the stroke thread) and the outline.
  void Initialize() override;

  TStampToolProfile GetProfile() const override { return FSettings->GetProfile(); }
  // A changed profile or size rebuilds the outline.
  void SetProfile(TStampToolProfile value) override;
  void SetSize(uint16_t value) override;
  uint8_t GetJitter() const override { return FSettings->GetJitter(); }
  void SetJitter(uint8_t value) override { FSettings->SetJitter(value); }
  TPaintCoreCloneMode GetMode() const override { return FSettings->GetMode(); }
  void SetMode(TPaintCoreCloneMode value) override { FSettings->SetMode(value); }

  // Soft, 20, pressure on, 100, pressure on, no jitter, SourceAreaOnly; then the base reset.
  // The source stays.
  void Reset() override;

  TStampToolSource& Source() const { return *FSource; }

private:
  std::unique_ptr<TStampToolSource> FSource;
  std::unique_ptr<TStampToolPaintSettings> FPaintSettings;
  std::unique_ptr<TStampToolCrosshair> FCrosshair;
};

// Registers the stamp tool for ITool under "TStampTool", one instance.
void RegisterStampToolTypes();
