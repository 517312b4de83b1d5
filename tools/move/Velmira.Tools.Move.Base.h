#pragma once
// What the move tool's parts share: the base tool's services, the interface blocking, the
// quick info and translations of its work, and the tool's settings.

#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/move/Velmira.Tools.Move.Services.h"
#include "tools/move/Velmira.Tools.Move.Settings.h"

#include <memory>

class TMoveToolBase : public TBaseTool {
public:
  TMoveToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                std::shared_ptr<ILocalization> localization, std::shared_ptr<IPreferences> preferences,
                std::shared_ptr<IColors> colors);

  // Settings back to their defaults.
  void Initialize() override { FSettings = TMoveToolSettings(); }

  // The services for the tool's work classes.
  TMoveToolServices Services() const {
    return {FDocuments, FUserInteraction, FQuickInfo, FLocalization, FPreferences, FMessenger};
  }
  const std::shared_ptr<IDocuments>& Documents() const { return FDocuments; }
  const std::shared_ptr<IMessenger>& Messenger() const { return FMessenger; }
  const TMoveToolSettings& Settings() const { return FSettings; }
  // The painter's colours: the background colour clears the area lifted pixels leave.
  const std::shared_ptr<IColors>& Colors() const { return FColors; }

protected:
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IColors> FColors;
  TMoveToolSettings FSettings;
};
