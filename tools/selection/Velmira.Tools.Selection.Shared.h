#pragma once
// What the selection, magic wand and lasso tools share: the services of their work (quick
// info, blocking of the interface, checks, translations, progress and the command factory that
// runs the work), the mode setting that their outline moves look at, the input they serve (a
// press, or a key sequence, is handed to the dispatcher from start to end; other input
// meanwhile is ignored), the session's try and catch, and the start and end of a gesture that
// makes or clears a selection.

#include "core/contracts/Velmira.Interfaces.Check.h"
#include "core/contracts/Velmira.Interfaces.Command.h"
#include "core/contracts/Velmira.Interfaces.Localization.h"
#include "core/contracts/Velmira.Interfaces.Progress.h"
#include "core/contracts/Velmira.Interfaces.QuickInfo.h"
#include "core/contracts/Velmira.Interfaces.UserInteraction.h"
#include "tools/Velmira.Tools.Base.Action.h"
#include "tools/Velmira.Tools.Base.h"
#include "engine/ZTK.Selection.h"
#include "tools/selection/Velmira.Tools.Selection.Move.h"

#include <cstdint>
#include <memory>

// The kind of input a tool is serving.
enum class TSelectionToolInput : uint8_t { None, Mouse, Keyboard };

class TSelectionToolWarning;
class TSelectionToolsEventHandler;

class TSelectionToolsBase : public TBaseTool, public IToolSession, public IToolMouseEvents, public IToolKeyboardEvents {
public:
  static constexpr TInteractions BlockedInteractions = TSelectionToolMoveSelection::BlockedInteractions;

  TSelectionToolsBase(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                      std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IUserInteraction> userInteraction,
                      std::shared_ptr<ICheck> check, std::shared_ptr<ILocalization> localization,
                      std::shared_ptr<IProgress> progress, std::shared_ptr<ICommandFactory> commandFactory,
                      std::shared_ptr<IPreferences> preferences);
  ~TSelectionToolsBase() override;

  // How a new area combines with the selection when no modifier chooses.
  virtual TZTKSelectionAddMode ModeSetting() const = 0;

  const std::shared_ptr<IDocuments>& Documents() const { return FDocuments; }
  const std::shared_ptr<IMessenger>& Messenger() const { return FMessenger; }
  IQuickInfo& QuickInfo() const { return *FQuickInfo; }
  IUserInteraction& UserInteraction() const { return *FUserInteraction; }
  const std::shared_ptr<ICheck>& Check() const { return FCheck; }
  const std::shared_ptr<ILocalization>& Localization() const { return FLocalization; }
  const std::shared_ptr<IProgress>& Progress() const { return FProgress; }
  ICommandFactory& CommandFactory() const { return *FCommandFactory; }
  // A mover of the selection's outline with the tool's services.
  std::unique_ptr<TSelectionToolMoveSelection> NewMoveSelection() const;

  // False when reading or writing raised.
  bool LoadSession(const TSessionValues& values) override;
  bool SaveSession(TSessionValues& values) override;

  void MouseEnter(int32_t) override {}
  void MouseLeave(int32_t) override {}
  void MouseDown(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseMove(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseUp(int32_t documentID, const TToolMouseEventData& data) override;
  void MouseCursor(int32_t documentID, const TToolMouseEventData& data, TCustomCursor& cursor) override;
  // A key sequence nudges the selection's outline; keys during a drag are ignored.
  void KeyboardDown(int32_t documentID, const TToolKeyboardEventData& data) override;
  void KeyboardUp(int32_t documentID, const TToolKeyboardEventData& data) override;

  TSelectionToolInput Input() const { return FInput; }

  // A press that makes a selection in mode: the menu, palettes and document switching are
  // blocked, the ants stop and, in Normal mode, the outline that will be replaced hides.
  void BeginSelecting(int32_t documentID, TZTKSelectionAddMode mode);
  // On the main thread, at the end of that gesture: the outline in view again, the ants and
  // the interface back; with warn after a left press, the warning of an empty or faint
  // selection (selected: the work made one).
  void EndSelecting(TSelectionToolWarning& warning, int32_t documentID, TMouseButton button, TZTKSelectionAddMode mode,
                    bool selected, bool warn);
  // A click that clears the selection: the command "Deselect" on a worker, then done; the
  // fallback when the factory refuses or the command raises.
  void ExecuteDeselect(int32_t documentID, TToolActionDone done, TToolActionDone fallback);

protected:
  virtual void LoadSettings(const TSessionValues& values) = 0;
  virtual void SaveSettings(TSessionValues& values) const = 0;

  std::shared_ptr<IQuickInfo> FQuickInfo;
  std::shared_ptr<IUserInteraction> FUserInteraction;
  std::shared_ptr<ICheck> FCheck;
  std::shared_ptr<ILocalization> FLocalization;
  std::shared_ptr<IProgress> FProgress;
  std::shared_ptr<ICommandFactory> FCommandFactory;
  // Made by the tool's Initialize.
  std::unique_ptr<TSelectionToolsEventHandler> FEventHandler;
  TSelectionToolInput FInput = TSelectionToolInput::None;
};

// The cursor of mode among four in the order Normal, Add, Subtract, Cut that start at normal.
TCustomCursor AddModeCursor(TZTKSelectionAddMode mode, TCustomCursor normal);
