#pragma once
// The base of the tools that edit a shape with handles before it is applied: a left-button
// drag makes the shape, which stays editable (its handles dragged, keys taken) until Enter, the
// popup menu or the option panel applies it or Escape and the same cancel it. While in use the
// tool's document cannot close, and the interface stays blocked except the option palette. The
// base keeps the services of the drag, the edit and the commit, the edit's state (its document,
// its area, whether a shape is edited) and routes the pointer and keys to its dispatcher; each
// tool adds its settings, its sub-handlers and its state message.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Colors.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.h"
#include "tools/Velmira.Tools.HandleEdit.EventHandler.h"

#include <QString>

#include <memory>

// The kind of input the tool is serving.
enum class THandleEditInput : uint8_t { None, Mouse, Keyboard };

class THandleEditTool : public TBaseTool,
                        public IToolDocumentEvents,
                        public IToolKeyboardEvents,
                        public IToolMouseEvents {
public:
  static constexpr TInteractions BlockedInteractions{TInteraction::MainMenu, TInteraction::Palettes,
                                                     TInteraction::DocumentSwitching};
  // The palette that stays usable while the interface is blocked: it applies and cancels.
  static inline const QString OptionsPalette = QStringLiteral("Palette.Options");

  THandleEditTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                  std::shared_ptr<IPreferences> preferences, std::shared_ptr<ILocalization> localization,
                  std::shared_ptr<IUserInteraction> userInteraction, std::shared_ptr<IQuickInfo> quickInfo,
                  std::shared_ptr<IColors> colors, std::shared_ptr<ICommandFactory> commandFactory,
                  std::shared_ptr<ICheck> check, std::shared_ptr<IProgress> progress);
  ~THandleEditTool() override;

  // The area of the document becomes the edited shape: the state, the sub-handlers, then the
  // state message.
  virtual void Start(int32_t documentID, const TRect& area);
  // The edited shape of the document is committed, or dropped: the state message, the
  // sub-handlers, then the state.
  virtual void Apply(int32_t documentID);
  virtual void Cancel(int32_t documentID);
  // The tool is no longer in use: the edit, or the drag that made none, has ended.
  void ResetToolInUse() { FToolInUse = false; }

  bool IsEditing() const { return FIsEditing; }
  // NoDocumentID while nothing is edited.
  int32_t EditDocumentID() const { return FDocumentID; }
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
  const std::shared_ptr<IProgress>& Progress() const { return FProgress; }

  // Refused while the tool is in use.
  void DocumentClose(int32_t documentID, bool& canClose) override;
  void DocumentChanged(int32_t, int32_t) override {}
  void DocumentUpdated(int32_t) override {}

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  // Keys act only while the tool is in use, and not during a drag.
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  THandleEditInput Input() const { return FInput; }

protected:
  // For the option panel: the active document's area becomes the edited shape, with the
  // interface blocked as for a drag; an error line and nothing else while the tool is in use,
  // while CanStartEdit says no, or without an active document.
  void StartEdit(const TRect& area);
  // The edited shape's settings changed from outside.
  void UpdateEdit();
  // An error line without an edit.
  void ApplyEdit();
  void CancelEdit();
  // Whether an edit may start from the option panel now; always by default.
  virtual bool CanStartEdit() const { return true; }
  // What a press would have done before an edit started from the option panel: blocks the
  // interface by default.
  virtual void PrepareStartEdit(int32_t documentID);
  virtual void SendStateChanged(bool editing) = 0;

  // Null before the tool set it up in Initialize.
  THandleEditEventHandler* HandleEditEventHandler() const { return FHandleEditEventHandler.get(); }
  void SetHandleEditEventHandler(std::unique_ptr<THandleEditEventHandler> handler) {
    FHandleEditEventHandler = std::move(handler);
  }

  int32_t FDocumentID = NoDocumentID;
  bool FIsEditing = false;
  TRect FEditArea;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<IColors> FColors;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<IProgress> FProgress;

private:
  void Stop(int32_t documentID, bool apply);

  THandleEditInput FInput = THandleEditInput::None;
  std::unique_ptr<THandleEditEventHandler> FHandleEditEventHandler;
};
