/*
 * Replays a recorded wand click through the same Select that a live click uses, and registers the
 * executor by name.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsExecutor.h"

#include "core/Core.TypesRegistry.h"

void TMagicWandToolCreateEventsExecutor::Replay(TMagicWandToolCreate& work, int32_t documentID,
                                                const TMagicWandToolCreateEventsItem& item) {
  // The result is dropped: a refused click simply changes nothing.
  work.Select(documentID, item.Click(), false);
}

void RegisterMagicWandToolCreateEventsExecutorTypes() {
  TTypesRegistry::Add<IEventsExecutor, TMagicWandToolCreateEventsExecutor>(
      QStringLiteral("TMagicWandToolCreateEventsExecutor"));
}
