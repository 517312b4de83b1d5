#pragma once
// What the canvas needs of the main window's tools helper: which tool takes a press (a held
// key or button may lend the press to another tool for a moment, as the space bar lends it to
// the hand) and whether the active tool lets the view be dragged, zoomed or turned now.

#include "core/contracts/Velmira.Interfaces.Tools.h"

#include <cstdint>
#include <memory>

// The tools that may act in place of a busy tool; each is allowed by a while-in-use option.
enum class TBestToolName : uint8_t { Hand, Zoom, RotateView };

class IToolsHelper {
public:
  virtual ~IToolsHelper() = default;
  // False without an active tool; else whether it is in use or painting a stroke.
  virtual bool ToolInUseOrIsPainting() const = 0;
  // Whether the active tool's options allow the best tool while it is in use; false without one.
  virtual bool ActiveToolInUseSupportsBestTool(TBestToolName name) const = 0;
  // The tool the press goes to: the best tool for the data, else the active tool; null for none.
  virtual std::shared_ptr<IToolMouseEvents> GetBestToolMouseEvents(const TToolMouseEventData& data) const = 0;
};

// A view gesture may run: no tool is busy, or the busy tool allows the best tool.
inline bool CanUseBestTool(const IToolsHelper& helper, TBestToolName name) {
  return !helper.ToolInUseOrIsPainting() || helper.ActiveToolInUseSupportsBestTool(name);
}
