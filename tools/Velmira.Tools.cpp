/*
 * Keeps the tools in a map by name and moves the active role between them. The constructor fills
 * the map, Initialize prepares every tool and then activates the brush, and a loaded session may
 * switch again. All switches go through SetActive, which calls the two tools' callbacks and then
 * sends the message.
 */
#include "tools/Velmira.Tools.h"

#include "core/Core.TypesRegistry.h"

TTools::TTools(std::shared_ptr<IMessenger> messenger, std::vector<std::shared_ptr<ITool>> tools)
    : FMessenger(std::move(messenger)) {
  AddTools(tools);
  FHandOver = std::make_unique<TLayerTransformHandOver>(FMessenger, *this);
}

void TTools::AddTools(const std::vector<std::shared_ptr<ITool>>& tools) {
  for (const std::shared_ptr<ITool>& tool : tools) {
    const TToolName name = tool->Name();
    if (!FTools.emplace(name, tool).second)
      throw EDuplicateToolError(QStringLiteral("A tool named %1 is registered twice").arg(ToolNameToString(name)));
  }
}

void TTools::Initialize() {
  // The map is ordered by name, Unknown (never a key) to Stamp.
  for (const auto& [name, tool] : FTools)
    tool->Initialize();
  SetActive(TToolName::Brush);
}

bool TTools::LoadFrom(const TSessionValues* values) {
  if (!values)
    return false;
  try {
    // A session without the key leaves the active tool as it is and still counts as loaded.
    const auto found = values->find(ActiveKey);
    if (found != values->end())
      SetActive(StringToToolName(found->second, FActive));
  } catch (...) {
    return false;
  }
  return true;
}

bool TTools::SaveTo(TSessionValues* values) {
  if (!values)
    return false;
  try {
    (*values)[ActiveKey] = ToolNameToString(FActive);
  } catch (...) {
    return false;
  }
  return true;
}

void TTools::SetActive(TToolName name) {
  if (name == FActive || name == TToolName::Unknown || !FTools.contains(name))
    return;
  const TToolName old = FActive;
  // Null on the first switch, from Unknown, as no tool has that name.
  if (std::shared_ptr<IToolEvents> events = GetToolEvents(old))
    events->Deactivated();
  // Changed between the two callbacks: Deactivated still finds the old tool active, Activated
  // already finds the new one.
  FActive = name;
  if (std::shared_ptr<IToolEvents> events = GetToolEvents(name))
    events->Activated();
  FMessenger->SendMessage(this, std::make_unique<TToolsActiveChangedMessage>(old, name));
}

std::shared_ptr<ITool> TTools::GetActive() const { return GetTool(FActive); }

std::shared_ptr<ITool> TTools::GetTool(TToolName name) const {
  const auto found = FTools.find(name);
  // Unknown is never a key, so GetActive gives null until a tool has been activated.
  return found != FTools.end() ? found->second : nullptr;
}

std::vector<std::shared_ptr<ITool>> TTools::GetTools() const {
  std::vector<std::shared_ptr<ITool>> tools;
  tools.reserve(FTools.size());
  for (const auto& [name, tool] : FTools)
    tools.push_back(tool);
  return tools;
}

std::shared_ptr<IToolEvents> TTools::GetToolEvents(TToolName name) const { return ToolFacet<IToolEvents>(GetTool(name)); }

void RegisterToolsTypes() { TTypesRegistry::Add<ITools, TTools>().AsSingleton(); }
