/*
 * Sets up and resets the wand tool and registers it with its recorded item and executor.
 */
#include "tools/magicwand/Velmira.Tools.MagicWand.h"

#include "tools/Velmira.Tools.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsExecutor.h"
#include "tools/magicwand/Velmira.Tools.MagicWand.Create.EventsItem.h"

TMagicWandTool::~TMagicWandTool() = default;

void TMagicWandTool::Initialize() {
  TMagicWandToolBase::Initialize();
  // The handler keeps a reference to this tool, so the tool has to outlive it.
  FEventHandler = std::make_unique<TMagicWandToolEventHandler>(*this);
}

void TMagicWandTool::Reset() {
  FSettings = TMagicWandToolSettings();
  // The defaults are in place before the base announces the reset, so listeners read the new
  // values.
  TBaseTool::Reset();
}

void RegisterMagicWandToolTypes() {
  RegisterTool<TMagicWandTool, IMagicWandTool>(QStringLiteral("TMagicWandTool"));
  RegisterMagicWandToolCreateEventsItem();
  RegisterMagicWandToolCreateEventsExecutorTypes();
}
