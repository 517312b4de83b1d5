#pragma once
// What the layer transform tool's parts share: the base tool's services and those of the
// transformation and its apply, and the running transformation's state: its document, its
// layer and its mode. Start, Apply and Cancel move that state; the tool decides what else they
// do.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.LayerTransformTool.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"

#include <memory>

class TPixelLayer;

class TLayerTransformToolBase : public TBaseTool {
public:
  TLayerTransformToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                          std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                          std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                          std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                          std::shared_ptr<IProgress> progress);

  // In use, on the layer at layerIndex of the document, in mode.
  virtual void Start(int32_t documentID, int32_t layerIndex, TLayerTransformToolMode mode);
  // Idle again: no layer, mode Free, no document, not in use.
  virtual void Apply(int32_t documentID);
  virtual void Cancel(int32_t documentID);

  // NoDocumentID while idle.
  int32_t DocumentID() const { return FDocumentID; }
  TPixelLayer* Layer() const { return FLayer; }
  TLayerTransformToolMode Mode() const { return FMode; }

  const std::shared_ptr<IDocuments>& Documents() const { return FDocuments; }
  const std::shared_ptr<IMessenger>& Messenger() const { return FMessenger; }
  const std::shared_ptr<IPreferences>& Preferences() const { return FPreferences; }
  const std::shared_ptr<ILocalization>& Localization() const { return FLocalization; }
  IUserInteraction& UserInteraction() const { return *FUserInteraction; }
  IQuickInfo& QuickInfo() const { return *FQuickInfo; }
  ICommandFactory& CommandFactory() const { return *FCommandFactory; }
  const std::shared_ptr<ICheck>& Check() const { return FCheck; }
  const std::shared_ptr<IProgress>& Progress() const { return FProgress; }

protected:
  void Stop();

  int32_t FDocumentID = NoDocumentID;
  TPixelLayer* FLayer = nullptr;
  TLayerTransformToolMode FMode = TLayerTransformToolMode::Free;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
};
