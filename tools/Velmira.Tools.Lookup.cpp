/*
 * Finds a tool's name from its interface name, through a map filled once in the constructor, and
 * tells whether the active tool is in use.
 */
#include "tools/Velmira.Tools.Lookup.h"

#include "core/Core.Format.h"
#include "tools/Velmira.Tools.h"

TToolLookup::TToolLookup(std::shared_ptr<ITools> tools) : FTools(std::move(tools)) {
  // Covers the values from 0 to Stamp without gaps; a name placed after Stamp in the enumeration
  // would not be found by ToolNameOf.
  for (int32_t value = 0; value <= int32_t(TToolName::Stamp); ++value) {
    const TToolName name = TToolName(value);
    FToolNameMapping.emplace(QStringLiteral("I%1Tool").arg(ToolNameToString(name)), name);
  }
}

bool TToolLookup::ToolInUse() const {
  const std::shared_ptr<ITool> active = FTools->GetActive();
  return active && active->GetInUse();
}

TToolName TToolLookup::ToolNameOf(const QString& interfaceName) const {
  const auto found = FToolNameMapping.find(interfaceName);
  if (found == FToolNameMapping.end())
    throw EToolInterfaceError(Format("%s is not a valid tool interface", interfaceName));
  return found->second;
}
