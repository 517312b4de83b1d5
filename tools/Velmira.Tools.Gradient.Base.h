#pragma once
// What the gradient tool's parts share beside the edit's: the gradient library and the
// settings. The edited area is the line: Left/Top its start, Right/Bottom its stop.

#include "core/contracts/Velmira.Interfaces.PresetLibraries.h"
#include "tools/Velmira.Tools.Gradient.Settings.h"
#include "tools/Velmira.Tools.HandleEdit.Tool.h"

#include <memory>

class TGradientToolBase : public THandleEditTool {
public:
  TGradientToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                    std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                    std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                    std::shared_ptr<IColors> colors, std::shared_ptr<ICommandFactory> commandFactory,
                    std::shared_ptr<ICheck> check, std::shared_ptr<IGradientLibrary> gradientLibrary,
                    std::shared_ptr<IProgress> progress);

  // Settings back to their defaults.
  void Initialize() override { FSettings = TGradientToolSettings(); }

  using THandleEditTool::Apply;
  // Draws the line area into the document at once, without an edit.
  void Apply(int32_t documentID, const TRect& area) {
    FDocumentID = documentID;
    FEditArea = area;
    Apply(documentID);
  }
  const std::shared_ptr<IGradientLibrary>& GradientLibrary() const { return FGradientLibrary; }
  const TGradientToolSettings& Settings() const { return FSettings; }

protected:
  std::shared_ptr<IGradientLibrary> FGradientLibrary;
  TGradientToolSettings FSettings;
};
