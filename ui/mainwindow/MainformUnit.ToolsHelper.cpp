#include "ui/mainwindow/MainformUnit.ToolsHelper.h"

#include "core/Core.Format.h"
#include "core/Core.TypesRegistry.h"
#include "tools/Velmira.Tools.h"

#include <QCursor>
#include <QMenu>

TToolsHelper::TToolsHelper(std::shared_ptr<ITools> tools, std::shared_ptr<IPreferences> preferences)
    : FTools(std::move(tools)), FPreferences(std::move(preferences)),
      FBestTool(std::make_unique<TToolsHelperBestTool>(FTools, FPreferences)) {
  for (int32_t value = 0; value <= int32_t(TToolName::Stamp); ++value) {
    const TToolName name = TToolName(value);
    FToolNameMapping.emplace(QStringLiteral("I%1Tool").arg(ToolNameToString(name)), name);
  }
}

bool TToolsHelper::ToolInUse() const {
  const std::shared_ptr<ITool> active = FTools->GetActive();
  return active && active->GetInUse();
}

void TToolsHelper::ShowPopup(QMenu* menu) const {
  if (menu)
    menu->popup(QCursor::pos());
}

TToolName TToolsHelper::ToolNameOf(const QString& interfaceName) const {
  const auto found = FToolNameMapping.find(interfaceName);
  if (found == FToolNameMapping.end())
    throw EToolInterfaceError(Format("%s is not a valid tool interface", interfaceName));
  return found->second;
}

std::shared_ptr<IToolMouseEvents> TToolsHelper::GetBestTool(const TToolMouseEventData& data) const {
  const TToolName best = FBestTool->GetTool(data);
  return std::dynamic_pointer_cast<IToolMouseEvents>(best != TToolName::Unknown ? FTools->GetTool(best)
                                                                                  : FTools->GetActive());
}

void RegisterToolsHelperTypes() {
  TTypesRegistry::Add<TToolsHelper, TToolsHelper>().AsSingleton();
  // The canvas asks the same helper through its contract.
  TTypesRegistry::Add(typeid(IToolsHelper), typeid(TToolsHelper), {}, [](TContainer& container) {
    return std::shared_ptr<void>(std::static_pointer_cast<IToolsHelper>(container.Resolve<TToolsHelper>()));
  });
}
