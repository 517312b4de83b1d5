/*
 * Keeps a single edit at a time as plain members that derived tools extend through three virtual
 * methods. Handlers read the edit through the accessors and reach services either as references,
 * for direct calls, or as shared pointers, which a longer-lived object can copy to share
 * ownership.
 */
#pragma once
// The state of one text edit and the services the text tool's handlers reach through it: the
// document and mode of the open edit, the clicked point, the layer that was active before, and
// the settings. Start opens the edit, Apply and Cancel end it.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Clipboard.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.FontsManager.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/Velmira.Tools.Text.Settings.h"
#include "tools/Velmira.Tools.Text.Types.h"

#include <memory>

// The edit's fields are neither atomic nor locked, so starting, ending and reading an edit belong
// on one thread.
class TTextToolBase : public TBaseTool {
public:
  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};

  TTextToolBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                std::shared_ptr<IPreferences> preferences, std::shared_ptr<IUserInteraction> userInteraction,
                std::shared_ptr<ICheck> check, std::shared_ptr<IClipboard> clipboard,
                std::shared_ptr<ILocalization> localization, std::shared_ptr<ICommandFactory> commandFactory,
                std::shared_ptr<IFontsManager> fontsManager);

  // Overwrites the fields without looking at an edit already open, so that one must be ended
  // first. An override has to call this version, or the accessors keep their idle values.
  virtual void Start(int32_t documentID, TTextToolMode mode, TPoint startPos, int32_t originalLayerIndex);
  // Clears the edit's fields, so an override that needs the document, mode or original layer must
  // read them before calling this version.
  virtual void Apply(int32_t documentID);
  virtual void Cancel(int32_t documentID);
  // A separate step, because the base Apply and Cancel leave this flag as it is.
  void ResetToolInUse() { FToolInUse = false; }

  bool IsEditing() const { return FIsEditing; }
  // NoDocumentID outside an edit.
  int32_t EditDocumentID() const { return FDocumentID; }
  TTextToolMode Mode() const { return FMode; }
  // (0, 0) is both the idle value and a possible click, so only IsEditing tells the two apart.
  TPoint StartPos() const { return FStartPos; }
  int32_t OriginalLayerIndex() const { return FOriginalLayerIndex; }
  TTextToolSettings& Settings() { return FSettings; }
  const TTextToolSettings& Settings() const { return FSettings; }

  // Dereferences the pointer unchecked, so the tool must have been constructed with a service.
  IDocuments& Documents() const { return *FDocuments; }
  const std::shared_ptr<IDocuments>& DocumentsService() const { return FDocuments; }
  const std::shared_ptr<IMessenger>& Messenger() const { return FMessenger; }
  IUserInteraction& UserInteraction() const { return *FUserInteraction; }
  const std::shared_ptr<ICheck>& Check() const { return FCheck; }
  const std::shared_ptr<IClipboard>& Clipboard() const { return FClipboard; }
  const std::shared_ptr<ILocalization>& Localization() const { return FLocalization; }
  ICommandFactory& CommandFactory() const { return *FCommandFactory; }

protected:
  // These initial values match what Apply restores; change both together.
  int32_t FDocumentID = NoDocumentID;
  TTextToolMode FMode = TTextToolMode::Create;
  TPoint FStartPos{0, 0};
  bool FIsEditing = false;
  int32_t FOriginalLayerIndex = -1;
  TTextToolSettings FSettings;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IClipboard> FClipboard;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<IFontsManager> FFontsManager;
};
