#pragma once
// What the gradient tool's parts share: the base tool's services and those of the drag, the
// edit and the fill, the settings, and the edit's state: its document, its line and whether a
// gradient is edited. Start, Apply and Cancel move that state; the tool decides what else they
// do.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/Velmira.Tools.Gradient.Settings.h"

#include <QString>

#include <memory>

class TGradientToolBase : public TBaseTool {
public:
  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};
  // The palette that stays usable while the interface is blocked: it applies and cancels.
  static inline const QString OptionsPalette = QStringLiteral("Palette.Options");

  TGradientToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                    std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                    std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                    std::shared_ptr<IColors> colors, std::shared_ptr<ICommandFactory> commandFactory,
                    std::shared_ptr<ICheck> check, std::shared_ptr<IGradientLibrary> gradientLibrary,
                    std::shared_ptr<IProgress> progress);

  // Settings back to their defaults.
  void Initialize() override { FSettings = TGradientToolSettings(); }

  // The line area of the document becomes the edited gradient.
  virtual void Start(int32_t documentID, const TRect& area) = 0;
  // The edited gradient of the document is committed, or dropped.
  virtual void Apply(int32_t documentID) = 0;
  virtual void Cancel(int32_t documentID) = 0;
  // Draws the line area into the document at once, without an edit.
  void Apply(int32_t documentID, const TRect& area) {
    FDocumentID = documentID;
    FEditArea = area;
    Apply(documentID);
  }
  // The tool is no longer in use: the edit, or the drag that made none, has ended.
  void ResetToolInUse() { FToolInUse = false; }

  bool IsEditing() const { return FIsEditing; }
  // NoDocumentID while nothing is edited.
  int32_t EditDocumentID() const { return FDocumentID; }
  // Left/Top the start, Right/Bottom the stop, document pixels.
  const TRect& EditArea() const { return FEditArea; }
  void SetEditArea(const TRect& area) { FEditArea = area; }

  const std::shared_ptr<IDocuments>& Documents() const { return FDocuments; }
  const std::shared_ptr<IMessenger>& Messenger() const { return FMessenger; }
  const std::shared_ptr<ILocalization>& Localization() const { return FLocalization; }
  IUserInteraction& UserInteraction() const { return *FUserInteraction; }
  IQuickInfo& QuickInfo() const { return *FQuickInfo; }
  IColors& Colors() const { return *FColors; }
  ICommandFactory& CommandFactory() const { return *FCommandFactory; }
  const std::shared_ptr<ICheck>& Check() const { return FCheck; }
  const std::shared_ptr<IGradientLibrary>& GradientLibrary() const { return FGradientLibrary; }
  const std::shared_ptr<IProgress>& Progress() const { return FProgress; }
  const TGradientToolSettings& Settings() const { return FSettings; }

protected:
  int32_t FDocumentID = NoDocumentID;
  bool FIsEditing = false;
  TRect FEditArea;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
  std::shared_ptr<IProgress> FProgress;
  TGradientToolSettings FSettings;
};
