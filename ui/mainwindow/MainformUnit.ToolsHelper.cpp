/*
 * Picks the tool for a canvas mouse event and registers one shared helper under three types, so
 * its class, IToolsHelper and TToolLookup all resolve to the same object.
 */
#include "ui/mainwindow/MainformUnit.ToolsHelper.h"

#include "core/Core.TypesRegistry.h"
#include "tools/Velmira.Tools.h"

#include <QCursor>
#include <QMenu>

// The tools pointer is moved into the base class first, so FBestTool is built from the members,
// not from the emptied parameters.
TToolsHelper::TToolsHelper(std::shared_ptr<ITools> tools, std::shared_ptr<IPreferences> preferences)
    : TToolLookup(std::move(tools)), FPreferences(std::move(preferences)),
      FBestTool(std::make_unique<TToolsHelperBestTool>(FTools, FPreferences)) {}

void TToolsHelper::ShowPopup(QMenu* menu) const {
  if (menu)
    menu->popup(QCursor::pos());
}

std::shared_ptr<IToolMouseEvents> TToolsHelper::GetBestTool(const TToolMouseEventData& data) const {
  const TToolName best = FBestTool->GetTool(data);
  // Null when there is no such tool or it takes no mouse events; callers have to check.
  return std::dynamic_pointer_cast<IToolMouseEvents>(best != TToolName::Unknown ? FTools->GetTool(best)
                                                                                  : FTools->GetActive());
}

void RegisterToolsHelperTypes() {
  TTypesRegistry::Add<TToolsHelper, TToolsHelper>().AsSingleton();
  // The canvas asks the same helper through its contract.
  TTypesRegistry::Add(typeid(IToolsHelper), typeid(TToolsHelper), {}, [](TContainer& container) {
    return std::shared_ptr<void>(std::static_pointer_cast<IToolsHelper>(container.Resolve<TToolsHelper>()));
  });
  // The option frames reach the tools through the same helper.
  TTypesRegistry::Add(typeid(TToolLookup), typeid(TToolsHelper), {}, [](TContainer& container) {
    return std::shared_ptr<void>(std::static_pointer_cast<TToolLookup>(container.Resolve<TToolsHelper>()));
  });
}
