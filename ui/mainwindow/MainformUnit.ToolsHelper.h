#pragma once
// The tools registry as the main window, the document frame, option panels and palettes use
// it: whether the active tool is busy, tools by their interface, popups at the mouse, and the
// temporary tool switches of the canvas.

#include "core/Core.Container.h"
#include "tools/Velmira.Tools.Lookup.h"
#include "ui/mainwindow/MainformUnit.ToolsHelper.BestTool.h"

#include <QString>

#include <map>
#include <memory>

class QMenu;

class TToolsHelper : public IToolsHelper, public TToolLookup {
public:
  using Inject = TInject<ITools, IPreferences>;
  TToolsHelper(std::shared_ptr<ITools> tools, std::shared_ptr<IPreferences> preferences);

  // Pops menu up at the mouse; nothing for no menu.
  void ShowPopup(QMenu* menu) const;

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
  std::shared_ptr<IPreferences> FPreferences;
  std::unique_ptr<TToolsHelperBestTool> FBestTool;
};

void RegisterToolsHelperTypes();
