/*
 * Ties the selection tool together: it passes the services down to the base classes, creates the
 * dispatcher, restores default settings and registers the types. Construction alone does not make
 * the tool ready for input, since the dispatcher comes from Initialize.
 */
#include "tools/selection/Velmira.Tools.Selection.h"

#include "tools/Velmira.Tools.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Create.EventsItem.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsExecutor.h"
#include "tools/selection/Velmira.Tools.Selection.Move.EventsItem.h"

#include <utility>

TSelectionTool::TSelectionTool(std::shared_ptr<IDocuments> documents, std::shared_ptr<IMessenger> messenger,
                               std::shared_ptr<IQuickInfo> quickInfo, std::shared_ptr<IUserInteraction> userInteraction,
                               std::shared_ptr<ICheck> check, std::shared_ptr<ILocalization> localization,
                               std::shared_ptr<IProgress> progress, std::shared_ptr<ICommandFactory> commandFactory,
                               std::shared_ptr<IPreferences> preferences)
    : TSelectionToolBase(std::move(documents), std::move(messenger), std::move(quickInfo), std::move(userInteraction),
                         std::move(check), std::move(localization), std::move(progress), std::move(commandFactory),
                         std::move(preferences)) {}

TSelectionTool::~TSelectionTool() = default;

void TSelectionTool::Initialize() {
  TSelectionToolBase::Initialize();
  // The inherited mouse and keyboard methods call through this pointer.
  FEventHandler = std::make_unique<TSelectionToolEventHandler>(*this);
}

void TSelectionTool::Reset() {
  // Replaced before the base class resets, so whatever runs there already finds the defaults, such
  // as a rectangle with feather 0 and a size of 100 x 100.
  FSettings = TSelectionToolSettings();
  TBaseTool::Reset();
}

// Registers the tool and then, for creating and for moving a selection, the event item and its
// executor types. The move item is the kind that TSelectionToolMoveSelection::StopMoving adds to a
// document's events.
void RegisterSelectionToolTypes() {
  RegisterTool<TSelectionTool, ISelectionTool>(QStringLiteral("TSelectionTool"));
  RegisterSelectionToolCreateEventsItem();
  RegisterSelectionToolCreateEventsExecutorTypes();
  RegisterSelectionToolMoveEventsItem();
  RegisterSelectionToolMoveEventsExecutorTypes();
}
