#pragma once
// What the zoom tool's parts share: the base tool's services, the quick info, the translations,
// the blocking of the user interface and the tool's settings.

#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/Velmira.Tools.Zoom.Settings.h"

#include <memory>

class TZoomToolBase : public TBaseTool {
public:
  TZoomToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                std::shared_ptr<IPreferences> preferences, std::shared_ptr<IQuickInfo> quickInfo,
                std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction);

  // Settings back to their defaults.
  void Initialize() override { FSettings = TZoomToolSettings(); }

  IDocuments& Documents() const { return *FDocuments; }
  IQuickInfo& QuickInfo() const { return *FQuickInfo; }
  ILocalization& Localization() const { return *FLocalization; }
  IUserInteraction& UserInteraction() const { return *FUserInteraction; }
  TZoomToolSettings& Settings() { return FSettings; }
  const TZoomToolSettings& Settings() const { return FSettings; }

protected:
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  TZoomToolSettings FSettings;
};
