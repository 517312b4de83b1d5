#pragma once
// The eraser tool: left-button drags erase colour, and impasto depth where the document has
// it, with the brush engine's Eraser method on the tool's stroke thread; Shift-drags resize the
// eraser. Its brush is a fixed round brush shaped by six settings.

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.EraserTool.h"
#include "paintcore/facade/Core.PaintCore.h"
#include "tools/Velmira.Tools.Eraser.EventHandler.h"
#include "tools/Velmira.Tools.Eraser.PaintSettings.h"
#include "tools/Velmira.Tools.Eraser.Settings.h"
#include "tools/Velmira.Tools.Painting.FixedBrushTool.h"

#include <memory>

class TEraserTool : public TFixedBrushTool<IEraserTool, TEraserToolSettings, TEraserToolEventHandler> {
public:
  using Inject = TInject<IDocuments, IMessenger, TPaintCore, IQuickInfo, ILocalization, IColors, IUserInteraction,
                         IPenTablet, IPreferences>;
  TEraserTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
              std::shared_ptr<TPaintCore> paintCore, std::shared_ptr<IQuickInfo> quickInfo,
              std::shared_ptr<ILocalization> localization, std::shared_ptr<IColors> colors,
              std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IPenTablet> penTablet,
              std::shared_ptr<IPreferences> preferences);
  // Ends the stroke thread before any part it uses goes.
  ~TEraserTool() override;

  TToolName Name() const override { return TToolName::Eraser; }
  // Creates the paint settings, the stroke pipeline (this starts the stroke thread) and the outline.
  void Initialize() override;

  TEraserToolProfile GetProfile() const override { return FSettings->GetProfile(); }
  // A changed profile or size rebuilds the outline.
  void SetProfile(TEraserToolProfile value) override;
  void SetSize(uint16_t value) override;
  bool GetImpasto() const override { return FSettings->GetImpasto(); }
  void SetImpasto(bool value) override { FSettings->SetImpasto(value); }

  // Soft, 20, pressure on, 100, pressure on, impasto on; then the base reset.
  void Reset() override;

private:
  std::shared_ptr<IColors> FColors;
  std::unique_ptr<TEraserToolPaintSettings> FPaintSettings;
};

// Registers the eraser tool for ITool under "TEraserTool", one instance.
void RegisterEraserToolTypes();
