#pragma once
// The tools registry as the main window, the document frame, option panels and palettes use
// it: whether the active tool is busy, tools by their interface, popups at the mouse, and the
// temporary tool switches of the canvas.

#include "core/Core.Container.h"
#include "core/base/Core.Exception.h"
#include "core/base/Core.TypeName.h"
#include "ui/mainwindow/MainformUnit.ToolsHelper.BestTool.h"

#include <QString>

#include <map>
#include <memory>

class QMenu;

// Raised for a type that is no tool interface.
class EToolInterfaceError : public EVelmiraError {
public:
  using EVelmiraError::EVelmiraError;
};

class TToolsHelper : public IToolsHelper {
public:
  using Inject = TInject<ITools, IPreferences>;
  TToolsHelper(std::shared_ptr<ITools> tools, std::shared_ptr<IPreferences> preferences);

  // The active tool's GetInUse; false without an active tool.
  bool ToolInUse() const;
  // Pops menu up at the mouse; nothing for no menu.
  void ShowPopup(QMenu* menu) const;

  // The tool whose interface I is ("IBrushTool" is the Brush tool's), as I; null when the
  // registry has no such tool or it lacks I. Raises EToolInterfaceError for another type.
  template <class I>
  std::shared_ptr<I> GetTool() const {
    return std::dynamic_pointer_cast<I>(FTools->GetTool(ToolNameOf(TypeName<I>())));
  }
  // The active tool as I, or null.
  template <class I>
  std::shared_ptr<I> GetActiveTool() const {
    return std::dynamic_pointer_cast<I>(FTools->GetActive());
  }
  // The tool that takes a canvas mouse event: the best tool when one applies, else the active.
  std::shared_ptr<IToolMouseEvents> GetBestTool(const TToolMouseEventData& data) const;

  TToolsHelperBestTool& BestTool() { return *FBestTool; }

  bool ToolInUseOrIsPainting() const override { return FBestTool->ToolInUseOrIsPainting(); }
  bool ActiveToolInUseSupportsBestTool(TBestToolName name) const override {
    return FBestTool->ActiveToolInUseSupportsBestTool(name);
  }
  std::shared_ptr<IToolMouseEvents> GetBestToolMouseEvents(const TToolMouseEventData& data) const override {
    return GetBestTool(data);
  }

private:
  TToolName ToolNameOf(const QString& interfaceName) const;

  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IPreferences> FPreferences;
  std::unique_ptr<TToolsHelperBestTool> FBestTool;
  std::map<QString, TToolName> FToolNameMapping;
};

void RegisterToolsHelperTypes();
