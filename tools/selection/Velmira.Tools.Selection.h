#pragma once
// The selection tool: a left-button drag on the canvas makes a rectangular or elliptical
// selection, combined with the present one by the mode the modifiers or the setting choose.
// The settings are kept in the session and edited by the option panel through ISelectionTool.

#include "core/Core.Container.h"
#include "tools/selection/Velmira.Tools.Selection.EventHandler.h"

#include <memory>

class TSelectionTool : public TSelectionToolBase, public ISelectionTool, public IToolReset {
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

  // Null before Initialize.
  TSelectionToolEventHandler* EventHandler() const { return static_cast<TSelectionToolEventHandler*>(FEventHandler.get()); }
};

// Registers the tool for ITool under "TSelectionTool" and for ISelectionTool, one instance, its
// recorded items and their executors.
void RegisterSelectionToolTypes();
