#pragma once
// The tool registry: the one instance of every tool, the active tool, the switch between tools
// with their activation callbacks and a message, the active tool kept in the session, and the
// hand-over of presses from the move tool's transform box to the layer transform tool.
// Main thread only.

#include "core/Core.Container.h"
#include "core/Core.TypesRegistry.h"
#include "core/Velmira.ToolNames.h"
#include "core/contracts/Velmira.Interfaces.Messenger.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "tools/Velmira.Tools.LayerTransform.HandOver.h"

#include <QString>

#include <map>
#include <memory>
#include <vector>

// Raised when two registered tools answer the same name.
class EDuplicateToolError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TTools : public ITools {
public:
  using Inject = TInject<IMessenger, TAll<ITool>>;

  // Raises EDuplicateToolError for a second tool of one name, so that the registry is not made.
  TTools(std::shared_ptr<IMessenger> messenger, std::vector<std::shared_ptr<ITool>> tools);

  void Initialize() override;
  bool LoadFrom(const TSessionValues* values) override;
  bool SaveTo(TSessionValues* values) override;
  // Nothing for Unknown, the active tool or a name without a tool. A raising Deactivated
  // changes nothing; after a raising Activated the tool is active but nothing was announced.
  void SetActive(TToolName name) override;
  std::shared_ptr<ITool> GetActive() const override;
  std::shared_ptr<ITool> GetTool(TToolName name) const override;
  std::vector<std::shared_ptr<ITool>> GetTools() const override;

  // The session's key of the active tool.
  static inline const QString ActiveKey = QStringLiteral("Active");

private:
  void AddTools(const std::vector<std::shared_ptr<ITool>>& tools);
  std::shared_ptr<IToolEvents> GetToolEvents(TToolName name) const;

  std::map<TToolName, std::shared_ptr<ITool>> FTools;
  TToolName FActive = TToolName::Unknown;
  std::shared_ptr<IMessenger> FMessenger;
  // Presses on the move tool's transform box go on to the layer transform tool.
  std::unique_ptr<TLayerTransformHandOver> FHandOver;
};

// Registers the registry as the process's one ITools.
void RegisterToolsTypes();

// Registers TTool for ITool under name, one instance, and that same instance for each of the
// facets, so that the option panels and windows that take a facet reach the registry's tool.
template <class TTool, class... TFacets>
void RegisterTool(const QString& name) {
  TTypesRegistry::Add<ITool, TTool>(name).AsSingleton();
  const auto addFacet = [&name]<class TFacet>() {
    static_assert(std::is_base_of_v<TFacet, TTool>, "a tool registers only facets it offers");
    TTypesRegistry::Add(typeid(TFacet), typeid(TTool), QString(), [name](TContainer& container) -> std::shared_ptr<void> {
      const std::shared_ptr<TFacet> facet = std::dynamic_pointer_cast<TTool>(container.Resolve<ITool>(name));
      return facet;
    }).AsSingleton();
  };
  (addFacet.template operator()<TFacets>(), ...);
}
