#pragma once
// The paint bucket: a left click fills the area around the clicked point of the active pixel
// layer, chosen by colour tolerance, connected or anywhere, through the selection, with the
// foreground colour, the background colour or the active gradient. From the press until the
// fill has ended the main menu, the palettes and document switching are blocked and the
// marching ants are off; the fill runs on a worker of the command factory. Kept in the session
// as "PaintBucket.Content", "PaintBucket.Opacity", "PaintBucket.Tolerance" and
// "PaintBucket.Contiguous".

#include "core/Core.Container.h"
#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PaintBucketTool.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/Velmira.Tools.PaintBucket.Fill.h"
#include "tools/Velmira.Tools.PaintBucket.Settings.h"

#include <memory>

class TPaintBucketTool : public TBaseTool,
                         public IPaintBucketTool,
                         public IToolReset,
                         public IToolMouseEvents,
                         public IToolSession {
public:
  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};

  using Inject = TInject<IDocuments, IMessenger, IPreferences, IUserInteraction, IColors, ICommandFactory, ICheck,
                         IGradientLibrary, IProgress, ILocalization>;
  TPaintBucketTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                   std::shared_ptr<IPreferences> preferences, std::shared_ptr<IUserInteraction> userInteraction,
                   std::shared_ptr<IColors> colors, std::shared_ptr<ICommandFactory> commandFactory,
                   std::shared_ptr<ICheck> check, std::shared_ptr<IGradientLibrary> gradientLibrary,
                   std::shared_ptr<IProgress> progress, std::shared_ptr<ILocalization> localization);

  TToolName Name() const override { return TToolName::PaintBucket; }
  // The fill engine and the settings with their defaults.
  void Initialize() override;

  TPaintBucketToolContent GetContent() const override { return FSettings.FContent; }
  void SetContent(TPaintBucketToolContent value) override { FSettings.FContent = value; }
  uint8_t GetOpacity() const override { return FSettings.FOpacity; }
  void SetOpacity(uint8_t value) override { FSettings.FOpacity = value; }
  uint8_t GetTolerance() const override { return FSettings.FTolerance; }
  void SetTolerance(uint8_t value) override { FSettings.FTolerance = value; }
  bool GetContiguous() const override { return FSettings.FContiguous; }
  void SetContiguous(bool value) override { FSettings.FContiguous = value; }

  // Every setting to its default, then the reset message.
  void Reset() override;

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t, const TToolMouseEventData&) override {}
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  // No where the active layer is missing or not a pixel layer.
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;

  // False on a failure.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;

  // The document point of the press; (0, 0) while idle.
  TPoint StartPos() const { return FStartPos; }

private:
  // Hands the fill to the command factory when the click is accepted; runs the completion at
  // once otherwise. The completion runs on the main thread on every path.
  void CheckAndFill(int32_t documentID);
  // What the fill paints, from the settings and the colours as they are now.
  TPaintBucketFillRequest Request(int32_t layerIndex, TPoint pos) const;

  std::shared_ptr<TPaintBucketToolFill> FFiller;
  TPaintBucketToolSettings FSettings;
  TPoint FStartPos;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ILocalization> FLocalization;
};

// Registers the tool for ITool under "TPaintBucketTool" and for IPaintBucketTool, one instance,
// its recorded item and its executor.
void RegisterPaintBucketToolTypes();
