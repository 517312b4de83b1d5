#pragma once
// What the selection transform tool's parts share: the base tool's services and those of the
// transformation and its apply, the running transformation's document and the record of its
// values. Start, Apply and Cancel move that state; the tool decides what else they do.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/transform/Velmira.Tools.SelectionTransform.Selection.h"

#include <memory>

class TSelectionTransformToolBase : public TBaseTool {
public:
  TSelectionTransformToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                              std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                              std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                              std::shared_ptr<ICommandFactory> commandFactory, std::shared_ptr<ICheck> check,
                              std::shared_ptr<IProgress> progress);

  // In use on the document, the record reset.
  virtual void Start(int32_t documentID);
  // Idle again: record reset, no document, not in use.
  virtual void Apply(int32_t documentID);
  virtual void Cancel(int32_t documentID);

  // NoDocumentID while idle.
  int32_t DocumentID() const { return FDocumentID; }
  TSelectionTransformToolSelection& Selection() { return FSelection; }
  const TSelectionTransformToolSelection& Selection() const { return FSelection; }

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
  TSelectionTransformToolSelection FSelection;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;
};
