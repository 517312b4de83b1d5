#pragma once
// The tools by their interface: "IBrushTool" names the Brush tool, "ILayerTransformTool" the
// LayerTransform tool, and so for every tool name. Option frames keep no reference to their
// tool and ask here each time they need it.

#include "core/base/Core.Exception.h"
#include "core/base/Core.TypeName.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <QString>

#include <map>
#include <memory>

// Raised for a type that is no tool interface.
class EToolInterfaceError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TToolLookup {
public:
  explicit TToolLookup(std::shared_ptr<ITools> tools);
  virtual ~TToolLookup() = default;

  // The tool whose interface I is, as I; null when the registry has no such tool or it lacks I.
  // Raises EToolInterfaceError "<I> is not a valid tool interface" for another type.
  template <class I>
  std::shared_ptr<I> GetTool() const {
    return GetToolByName<I>(ToolNameOf(TypeName<I>()));
  }
  // The named tool as I, or null.
  template <class I>
  std::shared_ptr<I> GetToolByName(TToolName name) const {
    return std::dynamic_pointer_cast<I>(FTools->GetTool(name));
  }
  // The active tool as I, or null (also when no tool is active).
  template <class I>
  std::shared_ptr<I> GetActiveTool() const {
    return std::dynamic_pointer_cast<I>(FTools->GetActive());
  }
  // The active tool's GetInUse; false without an active tool.
  bool ToolInUse() const;

protected:
  TToolName ToolNameOf(const QString& interfaceName) const;

  std::shared_ptr<ITools> FTools;

private:
  std::map<QString, TToolName> FToolNameMapping;
};
