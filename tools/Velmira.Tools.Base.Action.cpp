/*
 * Runs a tool's work through the command factory and brings a normal end, an exception and a
 * refused start to one shared completion, which passes its callback to TMainThread::Synchronize.
 */
#include "tools/Velmira.Tools.Base.Action.h"

#include "core/Core.MainThread.h"

#include <atomic>
#include <memory>
#include <utility>

bool ExecuteToolAction(ICommandFactory& factory, TToolActionWork work, TToolActionDone fallback) {
  return ExecuteToolAction(factory, std::move(work), std::move(fallback), {});
}

bool ExecuteToolAction(ICommandFactory& factory, TToolActionWork work, TToolActionDone fallback,
                       TCommandOptions options) {
  // Set once a completion has started, so that a completion that raises is not followed by
  // the fallback.
  auto completed = std::make_shared<std::atomic<bool>>(false);
  const auto complete = [completed](const TToolActionDone& done) {
    TMainThread::Synchronize([&] {
      if (!completed->exchange(true) && done)
        done();
    });
  };
  // The work is moved into the closure, while fallback is copied, because the refused path below
  // still needs it.
  const bool started = factory.Execute(true, [work = std::move(work), fallback, complete] {
    TToolActionDone done;
    try {
      done = work();
    } catch (...) {
      complete(fallback);
      throw;
    }
    complete(done ? done : fallback);
  }, options);
  if (!started)
    complete(fallback);
  return started;
}
