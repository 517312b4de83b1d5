#pragma once
// The temporary tool switches of the canvas: for a mouse event it names the tool that takes
// the event instead of the active one (space to drag, Alt to pick a colour, Ctrl to move...).

#include "core/contracts/Velmira.Interfaces.Preferences.h"
#include "core/contracts/Velmira.Interfaces.Tools.h"
#include "core/contracts/Velmira.Interfaces.ToolsHelper.h"

#include <functional>
#include <memory>
#include <vector>


class TToolsHelperBestTool {
public:
  using TIsBestToolFunc = std::function<bool(const TToolMouseEventData& data)>;

  TToolsHelperBestTool(std::shared_ptr<ITools> tools, std::shared_ptr<IPreferences> preferences);

  // The first tool whose test takes the event (Dropper, RotateView, Hand, Zoom, Move); Unknown
  // when none does.
  TToolName GetTool(const TToolMouseEventData& data) const;
  // The active tool allows toolName while it is in use; false without an active tool.
  bool ActiveToolInUseSupportsBestTool(TBestToolName toolName) const;
  // The active tool is in use, or is a painting tool in the middle of a stroke.
  bool ToolInUseOrIsPainting() const;

private:
  bool ActiveSupports(TToolOption option) const;
  // The active tool offers option and is idle, or allows toolName while in use.
  bool Usable(TToolOption option, TBestToolName toolName) const;

  std::vector<std::pair<TToolName, TIsBestToolFunc>> FBestToolDecider;
  std::shared_ptr<ITools> FTools;
  std::shared_ptr<IPreferences> FPreferences;
};
