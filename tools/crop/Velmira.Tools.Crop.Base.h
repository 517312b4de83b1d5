#pragma once
// What the crop tool's parts share: the base tool's services and those of the drag, the
// pending crop and the crop itself, the settings, and the pending crop's state: its document,
// its rectangle and whether one is pending. Start, Apply and Cancel move that state; the tool
// decides what else they do.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/crop/Velmira.Tools.Crop.Settings.h"

#include <memory>

class TCropToolBase : public TBaseTool {
public:
  TCropToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                std::shared_ptr<ILocalization> localization, std::shared_ptr<IUserInteraction> userInteraction,
                std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IPreferences> preferences,
                std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                std::shared_ptr<IProgress> progress, std::shared_ptr<IColors> colors);

  // Settings back to their defaults.
  void Initialize() override { FSettings = TCropToolSettings(); }

  // A crop of area in the document becomes pending.
  virtual void Start(int32_t documentID, const TRect& area) = 0;
  // The pending crop of the document is made, or dropped.
  virtual void Apply(int32_t documentID) = 0;
  virtual void Cancel(int32_t documentID) = 0;
  // The tool is no longer in use: the pending crop, or the drag that made none, has ended.
  void ResetToolInUse() { FToolInUse = false; }

  bool IsEditing() const { return FIsEditing; }
  // NoDocumentID while no crop is pending.
  int32_t EditDocumentID() const { return FDocumentID; }
  const TRect& EditArea() const { return FEditArea; }
  void SetEditArea(const TRect& area) { FEditArea = area; }

  const std::shared_ptr<IDocuments>& Documents() const { return FDocuments; }
  const std::shared_ptr<IMessenger>& Messenger() const { return FMessenger; }
  const std::shared_ptr<ILocalization>& Localization() const { return FLocalization; }
  IUserInteraction& UserInteraction() const { return *FUserInteraction; }
  IQuickInfo& QuickInfo() const { return *FQuickInfo; }
  ICommandFactory& CommandFactory() const { return *FCommandFactory; }
  const std::shared_ptr<ICheck>& Check() const { return FCheck; }
  const std::shared_ptr<IProgress>& Progress() const { return FProgress; }
  IColors& Colors() const { return *FColors; }
  const TCropToolSettings& Settings() const { return FSettings; }

protected:
  int32_t FDocumentID = NoDocumentID;
  bool FIsEditing = false;
  TRect FEditArea;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<IColors> FColors;
  TCropToolSettings FSettings;
};
