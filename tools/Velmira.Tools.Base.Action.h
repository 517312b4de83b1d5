#pragma once
// The work of a tool gesture as an action of the command factory on a worker, and the gesture's
// completion, which runs exactly once on the main thread on every path, so that what the
// gesture blocked always comes back: the completion the work hands back, or the fallback when
// the factory refused the action, or the work raised or handed back none. A work that raises
// still reaches the factory's error report.

#include "core/contracts/Velmira.Interfaces.Command.h"

#include <functional>

using TToolActionDone = std::function<void()>;
using TToolActionWork = std::function<TToolActionDone()>;

// Answers whether the factory took the action. Call on the main thread.
bool ExecuteToolAction(ICommandFactory& factory, TToolActionWork work, TToolActionDone fallback);
// The same with the factory's options for the action.
bool ExecuteToolAction(ICommandFactory& factory, TToolActionWork work, TToolActionDone fallback,
                       TCommandOptions options);
