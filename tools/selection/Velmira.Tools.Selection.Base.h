#pragma once
// What the selection tool's parts share: the base tool's services, the quick info, the
// blocking of the user interface, the checks, translations and progress of its work, the
// command factory that runs the work, and the tool's settings.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/selection/Velmira.Tools.Selection.Move.h"
#include "tools/selection/Velmira.Tools.Selection.Settings.h"

#include <memory>

class TSelectionToolBase : public TBaseTool {
public:
  TSelectionToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                     std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IUserInteraction> userInteraction,
                     std::shared_ptr<ICheck> check, std::shared_ptr<ILocalization> localization,
                     std::shared_ptr<IProgress> progress, std::shared_ptr<ICommandFactory> commandFactory,
                     std::shared_ptr<IPreferences> preferences);

  // Settings back to their defaults.
  void Initialize() override { FSettings = TSelectionToolSettings(); }

  const std::shared_ptr<IDocuments>& Documents() const { return FDocuments; }
  const std::shared_ptr<IMessenger>& Messenger() const { return FMessenger; }
  IQuickInfo& QuickInfo() const { return *FQuickInfo; }
  IUserInteraction& UserInteraction() const { return *FUserInteraction; }
  const std::shared_ptr<ICheck>& Check() const { return FCheck; }
  const std::shared_ptr<ILocalization>& Localization() const { return FLocalization; }
  const std::shared_ptr<IProgress>& Progress() const { return FProgress; }
  ICommandFactory& CommandFactory() const { return *FCommandFactory; }
  TSelectionToolSettings& Settings() { return FSettings; }
  // A mover of the selection's outline with the tool's services.
  std::unique_ptr<TSelectionToolMoveSelection> NewMoveSelection() const {
    return std::make_unique<TSelectionToolMoveSelection>(TSelectionToolMoveServices{
        FDocuments, FUserInteraction, FQuickInfo, FLocalization, FPreferences, FMessenger});
  }
  const TSelectionToolSettings& Settings() const { return FSettings; }

protected:
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  TSelectionToolSettings FSettings;
};
